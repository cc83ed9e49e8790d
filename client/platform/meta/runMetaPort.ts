// Connects the run to the stored progression: the meta events go to the meta store, the mid-run
// snapshot to its slot, and every finished run to the run history.
import { computeMetaBonuses, type MetaBonuses } from '../../core/run/meta';
import { getActDefinition } from '../../core/run/data/acts';
import type { RunHistory } from '../history/RunHistory';
import type { RoguelikeMeta } from './RoguelikeMeta';
import { isValidRunRecord, type MidRunRecord } from './runSave';

/** What is read from the run when it ends (the run store satisfies it). */
export interface FinishedRunView {
  phase: string;
  starterDeckId: string;
  campaignMode: string;
  ascensionLevel: number;
  actIndex: number;
  peakNetWorth: number;
  lastRunDustAwarded: number;
  relics: readonly string[];
  seed?: string | null;
  heat?: number;
  heatModifiers?: readonly string[];
  dailyDate?: string | null;
  /** The run as a file (setup and every decision), kept with the history entry for export. */
  runFile?(): object;
}

export function metaBonusesOf(meta: Pick<RoguelikeMeta, 'treeOfLifeRanks' | 'worldWonders'>): MetaBonuses {
  const ranks = Array.from({ length: 10 }, (_, i) => meta.treeOfLifeRanks[String(i + 1)] ?? 0);
  const wonders = ['1', '2', '3', '4'].map((era) => (meta.worldWonders[era] ?? []).map((f) => f === 1));
  return computeMetaBonuses(ranks, wonders);
}

/** The meta events the run reports and the bonuses it reads. */
export interface PlatformMetaPort {
  metaBonuses(): MetaBonuses;
  profileName(): string | null;
  recordRunStart(): void;
  recordDiscovered(kind: 'relic' | 'card', id: string): void;
  recordActReached(actNumber: number): void;
  recordPeakNetWorth(value: number): void;
  recordActCleared(actNumber: number, cityNameEn: string): void;
  recordBossBankrupted(): void;
  unlockAchievement(id: string): void;
  grantDust(amount: number): void;
  recordRunVictory(deckId: string, ascensionLevel: number, campaignMode: string): void;
}

export function createRunMetaPort(meta: RoguelikeMeta, profileName: () => string | null = () => null): PlatformMetaPort {
  const topologyOf = (actNumber: number) => getActDefinition(Math.max(0, actNumber - 1)).topologyId;
  return {
    metaBonuses: () => metaBonusesOf(meta),
    profileName,
    recordRunStart: () => meta.recordRunStarted(),
    recordDiscovered: (kind, id) => (kind === 'relic' ? meta.recordRelicDiscovered(id) : meta.recordCardDiscovered(id)),
    recordActReached: (actNumber) => meta.recordActReached(actNumber, topologyOf(actNumber), false),
    recordPeakNetWorth: (value) => meta.recordPeakNetWorth(value),
    recordActCleared: (actNumber) => meta.recordActReached(actNumber, topologyOf(actNumber), true),
    recordBossBankrupted: () => meta.recordBossBankrupted(),
    unlockAchievement: (id) => { meta.unlockAchievement(id); },
    grantDust: (amount) => { meta.grantArcanaDust(amount, false); },
    recordRunVictory: (deckId, ascension, campaign) => meta.recordRunVictory(deckId, ascension, campaign),
  };
}

export interface RunSlotOptions {
  run?: () => FinishedRunView | null;
  history?: RunHistory | null;
  now?: () => number;
}

/** The mid-run slot as the run stores its snapshot. */
export interface PlatformRunSlot {
  load(): MidRunRecord | null;
  save(snapshot: object): void;
  /** Empties the slot; when the run has just ended, its figures go to the history. */
  clear(): void;
  /**
   * Keeps a run saved in an earlier session (locally or in the host copy still being merged): the
   * next snapshot, the freshly dealt run's first act launch, is dropped when such a run exists, so it
   * stays available to resume until the player makes progress in the new run.
   */
  protectSavedRun(): void;
}

export function createRunSlot(meta: RoguelikeMeta, options: RunSlotOptions = {}): PlatformRunSlot {
  const now = options.now ?? Date.now;
  let armed = false;
  let merged = false;
  let held: MidRunRecord | null = null;
  // The run may report its end through both of its save paths; the history takes it once.
  let lastRecorded = '';
  void meta.cloudMerged.then(() => {
    merged = true;
    if (!held) return;
    // The fresh deal's snapshot waited for the host copy: keep that copy's run when there is one.
    if (!meta.savedRun) meta.saveMidRun(held);
    held = null;
  });
  return {
    load: () => (meta.savedRun ? (JSON.parse(JSON.stringify(meta.savedRun)) as MidRunRecord) : null),
    save(snapshot) {
      if (!isValidRunRecord(snapshot)) return;
      if (armed) {
        armed = false;
        if (meta.savedRun) return;
        if (!merged) {
          held = snapshot;
          return;
        }
      }
      held = null;
      meta.saveMidRun(snapshot);
    },
    clear() {
      armed = false;
      held = null;
      meta.clearSavedRun();
      const run = options.run?.();
      if (!run || (run.phase !== 'run_victory' && run.phase !== 'run_defeat')) return;
      const key = [run.seed, run.phase, run.starterDeckId, run.actIndex, run.peakNetWorth, run.lastRunDustAwarded].join('|');
      if (key === lastRecorded) return;
      lastRecorded = key;
      const won = run.phase === 'run_victory';
      meta.lastRunDustEarned = run.lastRunDustAwarded;
      options.history?.append({
        seed: run.seed ?? null, deckId: run.starterDeckId, campaignMode: run.campaignMode,
        ascensionLevel: run.ascensionLevel, actsCleared: won ? run.actIndex + 1 : run.actIndex, won,
        peakNetWorth: Math.round(run.peakNetWorth), dust: run.lastRunDustAwarded, relics: [...run.relics], date: now(),
        ...(run.heat ? { heat: run.heat, heatModifiers: [...(run.heatModifiers ?? [])] } : {}),
        ...(run.dailyDate ? { daily: run.dailyDate } : {}),
        ...(run.runFile ? { replay: run.runFile() as unknown as Record<string, unknown> } : {}),
      });
    },
    protectSavedRun() {
      armed = true;
    },
  };
}
