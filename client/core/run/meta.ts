// What the run reads from and reports to the permanent progression (kept elsewhere).

export type FreeRelicTier = 'none' | 'any' | 'rare_plus';

export interface MetaBonuses {
  startingCashBonus: number;
  startingShieldBonus: number;
  majorArcanaWeightBonus: number;
  freeShopRerollsPerAct: number;
  shopDiscountMult: number;
  monumentEvolutionUnlocked: boolean;
  monumentPowerMult: number;
  arcanaAwakeningUnlocked: boolean;
  arcanaAwakeningCostMult: number;
  arcanaAwakeningGoldenChance: number;
  prankPowerMult: number;
  turfChainBonusAdd: number;
  reversedPolarityMult: number;
  extraDiscardsPerAct: number;
  fateNudgesPerAct: number;
  maxRelicSlots: number;
  startingFreeRelicTier: FreeRelicTier;
  globalCashPayoutMult: number;
  arcanaDustYieldMult: number;
  extraShopCardOffer: number;
  flushComboBonusMult: number;
  extraHandSize: number;
  clearBonusMult: number;
  relicPowerGlobalMult: number;
  completedWonderEras: number[];
  totalTreeRanks: number;
  totalWondersBuilt: number;
}

const MAX_RANKS = [2, 3, 3, 3, 3, 3, 3, 2, 3, 3];

function at<T>(list: readonly T[], i: number): T {
  return list[Math.min(list.length - 1, Math.max(0, i))]!;
}

/**
 * The bonuses from tree ranks r1..r10 (index 0 = r1) and, per wonder era, the list of wonders built
 * (only the first five of an era count).
 */
export function computeMetaBonuses(treeRanks: readonly number[] = [], wondersBuiltByEra: readonly boolean[][] = []): MetaBonuses {
  const r = MAX_RANKS.map((max, i) => Math.min(max, Math.max(0, Math.floor(Number(treeRanks[i]) || 0))));
  const w = [0, 1, 2, 3].map((e) => (wondersBuiltByEra[e] ?? []).slice(0, 5).filter(Boolean).length);
  const [r1, r2, r3, r4, r5, r6, r7, r8, r9, r10] = r as [number, number, number, number, number, number, number, number, number, number];
  const [w1, w2, w3, w4] = w as [number, number, number, number];
  return {
    startingCashBonus: at([0, 250, 500, 800], r10),
    startingShieldBonus: at([0, 0, 1, 2], r10),
    majorArcanaWeightBonus: at([0, 0.25, 0.5, 0.8], r9),
    freeShopRerollsPerAct: at([0, 1, 2], r8),
    shopDiscountMult: at([1, 0.9, 0.82], r8),
    monumentEvolutionUnlocked: r7 >= 1,
    monumentPowerMult: at([1, 1, 1.35, 1.75], r7),
    arcanaAwakeningUnlocked: r6 >= 1,
    arcanaAwakeningCostMult: at([1, 1, 0.7, 0.6], r6),
    arcanaAwakeningGoldenChance: at([0, 0, 0.5, 1], r6),
    prankPowerMult: at([1, 1.18, 1.36, 1.55], r5),
    turfChainBonusAdd: at([0, 0.15, 0.3, 0.5], r4),
    reversedPolarityMult: at([1.35, 1.5, 1.65, 1.85], r3),
    extraDiscardsPerAct: r3 >= 2 ? 1 : 0,
    fateNudgesPerAct: r2,
    maxRelicSlots: r1 >= 1 ? 6 : 5,
    startingFreeRelicTier: r1 >= 2 ? 'rare_plus' : r1 === 1 ? 'any' : 'none',
    globalCashPayoutMult: 1 + 0.02 * w1 + (w1 >= 5 ? 0.12 : 0),
    arcanaDustYieldMult: 1 + 0.06 * w2,
    extraShopCardOffer: w2 >= 5 ? 1 : 0,
    flushComboBonusMult: 1 + 0.05 * w3,
    extraHandSize: w3 >= 5 ? 1 : 0,
    clearBonusMult: 1 + 0.06 * w4,
    relicPowerGlobalMult: w4 >= 5 ? 1.15 : 1,
    completedWonderEras: w.map((n, i) => (n >= 5 ? i + 1 : 0)).filter((n) => n > 0),
    totalTreeRanks: r.reduce((a, b) => a + b, 0),
    totalWondersBuilt: w.reduce((a, b) => a + b, 0),
  };
}

/**
 * The permanent progression as the run sees it: the bonuses it reads and the events it reports. The
 * platform keeps the stored record behind it; every entry is optional (a run without one plays with no
 * bonuses and reports nowhere).
 */
export interface MetaStore {
  metaBonuses?(): MetaBonuses;
  profileName?(): string | null;
  recordRunStart?(): void;
  recordDiscovered?(kind: 'relic' | 'card', id: string): void;
  recordActReached?(actNumber: number): void;
  recordPeakNetWorth?(value: number): void;
  recordActCleared?(actNumber: number, cityNameEn: string): void;
  recordBossBankrupted?(): void;
  unlockAchievement?(id: string): void;
  grantDust?(amount: number): void;
  recordRunVictory?(deckId: string, ascensionLevel: number, campaignMode: string): void;
  /** A run won with heat on: the deck's highest heat won (kept beside the records above). */
  recordHeatVictory?(deckId: string, heat: number): void;
  /** Snapshot storage through the meta store (used when the run has no `RunSaveStore` of its own). */
  saveRunSnapshot?(snapshot: unknown): void;
  deleteSavedRun?(): void;
  loadSavedRun?(): unknown;
}

/** Older name of `MetaStore`. */
export type RunMetaPort = MetaStore;
