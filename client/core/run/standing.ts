// Where everyone stands: the seats (human, boss, rivals), net worth, turf chains and the run's peak.
import { toRaw } from 'vue';
import { computeNetWorth } from '../economy/netWorth';
import { computeTurfChains, getTurfChainMultiplier } from '../economy/turfChains';
import type { GameState } from '../state/GameState';
import type { ClientPlayer } from '../state/types';
import { BOSS_ID } from './data/acts';
import { metaBonuses } from './derived';
import type { RunRecord } from './types';

export function getLocalPlayer(state: GameState): ClientPlayer | undefined {
  return state.players.find((p) => !p.isBot) ?? state.players[0];
}

export function getBossPlayer(state: GameState): ClientPlayer | undefined {
  return state.players.find((p) => p.id === BOSS_ID) ?? state.players.find((p) => p.isBot && !p.isGhost);
}

export function getRivalPlayers(state: GameState): ClientPlayer[] {
  return state.players.filter((p) => p.isBot);
}

export function getSideRivals(state: GameState): ClientPlayer[] {
  const boss = getBossPlayer(state);
  return state.players.filter((p) => p.isBot && p !== boss);
}

export function computePlayerNetWorth(run: RunRecord, state: GameState, playerId: string): number {
  const player = state.getPlayer(playerId);
  if (!player) return 0;
  const human = getLocalPlayer(state);
  // Read-only walks over the raw records: going through the reactive proxies costs several times more.
  return computeNetWorth(toRaw(state.board), toRaw(player), {
    humanId: human && !human.isBot ? human.id : undefined,
    headlineId: run.activeHeadline?.id ?? null,
    turfChainBonusAdd: metaBonuses(run).turfChainBonusAdd,
    evolvedMonumentsBySpaceId: run.evolvedMonumentsBySpaceId,
  });
}

export function humanNetWorth(run: RunRecord, state: GameState): number {
  const human = getLocalPlayer(state);
  return human ? computePlayerNetWorth(run, state, human.id) : 0;
}

export function playerTurfChains(state: GameState, playerId: string) {
  return computeTurfChains(toRaw(state.board), playerId);
}

export function turfChainMultiplier(run: RunRecord, size: number): number {
  return getTurfChainMultiplier(size, {
    headlineId: run.activeHeadline?.id ?? null, turfChainBonusAdd: metaBonuses(run).turfChainBonusAdd,
  });
}

export function refreshTurfChains(run: RunRecord, state: GameState): void {
  const human = getLocalPlayer(state);
  const chains = human ? computeTurfChains(toRaw(state.board), human.id) : { sizeBySpaceId: {}, edges: [] };
  // Replaced only when they changed: the board view redraws its chain lines on every replacement.
  if (sameChains(toRaw(run.turfChainSizeBySpaceId), chains.sizeBySpaceId)) return;
  run.turfChainSizeBySpaceId = chains.sizeBySpaceId;
  run.turfChainEdges = chains.edges;
}

export function raisePeak(run: RunRecord, value: number): void {
  if (value > run.peakNetWorth) {
    run.peakNetWorth = value;
    run.meta.recordPeakNetWorth?.(value);
  }
}

function sameChains(a: Record<string, number>, b: Record<string, number>): boolean {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((k) => a[k] === b[k]);
}
