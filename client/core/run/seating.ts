// Seats and the boss's landmarks at an act launch.
import type { Space } from '../board/types';
import { recomputeProperties } from '../engine/merge';
import { relicBonus, relicShieldCap } from '../relics/passives';
import type { GameState } from '../state/GameState';
import { createSeat } from '../state/PlayerStore';
import type { CardInstance, ClientPlayer } from '../state/types';
import { type ActDefinition, BOSS_ID } from './data/acts';
import type { AscensionTier } from './data/ascension';
import { SIDE_RIVALS } from './data/rivals';
import { copyCard, createRunCardInstance, shuffleInPlace } from './runCards';

const BOSS_DECK = ['wands_2', 'wands_3', 'wands_4', 'cups_3', 'pentacles_4', 'swords_3'];
const RIVAL_PLAIN_CARDS = ['pentacles_3', 'swords_4', 'wands_4', 'cups_2'];
const SIDE_RIVAL_SHIELDS = 1;

export interface SeatingInput {
  act: ActDefinition;
  tier: AscensionTier;
  cash: number;
  actIndex: number;
  tableMode: 'party_4' | 'duel_1v1';
  humanName: string;
  /** Shields the human starts the first act with (deck + meta). */
  firstActShields: number;
  hasRelic(id: string): boolean;
  runDeck: readonly CardInstance[];
  random: () => number;
  pickText(zh: string, en: string): string;
}

export function buildSeats(state: GameState, input: SeatingInput): ClientPlayer[] {
  const { act, tier, random } = input;
  const startId = state.board.find((s) => s.type === 'start')?.id ?? state.board[0]?.id ?? 'start';
  const has = (id: string) => input.hasRelic(id);
  const humanShields = (input.actIndex === 0 ? input.firstActShields : 1) + relicBonus(has, 'actShields');
  const human = createSeat({
    id: 'p1', name: input.humanName, isBot: false, modelId: 0, money: Math.round(input.cash), position: startId,
  });
  human.shields = Math.min(relicShieldCap(has), humanShields);
  human.deck = shuffleInPlace(input.runDeck.map(copyCard), random);

  let bossModel = act.boss.modelId;
  if (bossModel === human.modelId) bossModel = (bossModel + 1) % 4;
  const boss = createSeat({
    id: BOSS_ID, name: input.pickText(act.boss.nameZh, act.boss.nameEn), isBot: true, modelId: bossModel,
    money: Math.round(act.boss.cash * tier.bossCashMult), position: startId,
  });
  boss.shields = Math.min(6, act.boss.shields + tier.extraBossShields);
  boss.deck = shuffleInPlace(BOSS_DECK.map((id) => createRunCardInstance(id)), random);
  const seats = [human, boss];

  if (input.tableMode === 'party_4') {
    const freeModels = [0, 1, 2, 3].filter((m) => m !== human.modelId && m !== bossModel);
    const t = (2 * input.actIndex) % SIDE_RIVALS.length;
    [t, (t + 1) % SIDE_RIVALS.length].forEach((r, i) => {
      const rival = SIDE_RIVALS[r]!;
      const seat = createSeat({
        id: `${rival.id}_act${act.actNumber}`, name: input.pickText(rival.nameZh, rival.nameEn), isBot: true,
        modelId: freeModels[i] ?? i + 2,
        money: Math.max(600, Math.round(act.boss.cash * rival.cashRatio * tier.bossCashMult)), position: startId,
      });
      seat.shields = SIDE_RIVAL_SHIELDS;
      const cards = [createRunCardInstance('wands_2', rival.seal), createRunCardInstance('cups_3', rival.seal),
        ...RIVAL_PLAIN_CARDS.map((id) => createRunCardInstance(id))];
      seat.deck = shuffleInPlace(cards, random);
      seats.push(seat);
    });
  }
  return seats;
}

/** The boss starts as the only stakeholder of evenly spread landmarks. */
export function placeBossLandmarks(state: GameState, act: ActDefinition, tier: AscensionTier): void {
  const n = act.preOwnedLandmarks + tier.extraBossLandmarks;
  if (n <= 0) return;
  const properties = state.board.filter((s) => s.type === 'property');
  if (properties.length === 0) return;
  const stride = Math.max(1, Math.floor(properties.length / (n + 1)));
  const level = Math.min(5, act.landmarkLevel ?? Math.min(3, act.actNumber));
  for (let k = 1; k <= n; k++) {
    const space: Space | undefined = properties[k * stride];
    if (!space) break;
    const pool = Math.max(250, space.price * Math.max(1, act.actNumber));
    space.level = level;
    space.investmentPool = pool;
    space.investorShares = { [BOSS_ID]: pool };
    space.ownerId = null;
    space.isGiantLandmark = level >= 4 || space.isInherentGiantLandmark === true;
  }
  recomputeProperties(state);
}
