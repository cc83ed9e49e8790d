// The plain record written by the autosave.
import type { Space } from '../board/types';
import type { ClientPlayer, LogEntry, PendingAction, VisualEvent } from './types';

export interface GameSnapshot {
  isGameStarted: boolean;
  board: Space[];
  players: ClientPlayer[];
  currentTurnIndex: number;
  currentTurnCount: number;
  logs: LogEntry[];
  pendingAction: PendingAction | null;
  pendingActionsByPlayer: Record<string, PendingAction>;
  visualEvents: VisualEvent[];
  prngSeed: number;
  gameMode: string;
  currentTopologyId: string;
  energyCountdown: number;
  isGameOver: boolean;
  leaderboard: unknown[];
  turnEndTime: number;
  showSeasonSettlement: boolean;
  currentEra: number;
  seasonCount: number;
  lastSettledSeason: number;
  activeCoopEvents: unknown[];
}
