// The run's course: a new run, each act's launch on its own board, the next act and endless mode.
import { markRaw, toRaw } from 'vue';
import { getSpacePosition } from '../board/topologies';
import { syncBoardToEngine } from '../engine';
import { GameLifecycle } from '../state/GameLifecycle';
import type { GameState } from '../state/GameState';
import { gameRulesStore } from '../state/gameRulesStore';
import { cancelBotWork, getTurnFlow } from '../turn/TurnFlow';
import { type ActDefinition, ACTS, getActDefinition } from './data/acts';
import { clampAscension } from './data/ascension';
import { DEFAULT_DECK_ID, getStarterDeck, type SealKind } from './data/decks';
import { normalizeHeatIds } from './data/heat';
import { PLAYSTYLES } from './data/rivals';
import {
  forgetMeta, hasRelic, heatRules, hooksOf, maxDiscardsPerAct, metaBonuses, quotaTarget, rulesTier, starterDeckSpec,
  targetHandSize, textsOf, totalActs,
} from './derived';
import { BOT_HAND, drawCardsToHand } from './hand';
import { heatTurns } from './heatRules';
import { clearActFields, resetRunFields } from './record';
import { createRunCardInstance } from './runCards';
import { journalInput } from './runJournal';
import { markJournalBase, persistMidRunSnapshot } from './saves';
import { buildSeats, placeBossLandmarks } from './seating';
import { newRunSeed, normalizeSeed } from './seed';
import { openShop } from './shopActions';
import { getBossPlayer, getLocalPlayer, getRivalPlayers, humanNetWorth, raisePeak, refreshTurfChains } from './standing';
import { seedEngine, seedRun, reseedStreams } from './streams';
import { formatRunMoney } from './texts';
import type { RunHandle, StartRunOptions } from './types';
import { relicBonus } from '../relics/passives';

const MIN_START_CASH = 600;

export async function startNewRun(run: RunHandle, state: GameState, options: StartRunOptions = {}): Promise<void> {
  state.timers.clearAll();
  cancelBotWork(state);
  forgetMeta(run);
  seedRun(run, state, normalizeSeed(options.seed) ?? newRunSeed());
  const deck = getStarterDeck(options.deckId ?? DEFAULT_DECK_ID);
  run.starterDeckId = deck.id;
  run.playstyleMode = options.playstyleMode ?? run.playstyleMode ?? 'tactician';
  if (!PLAYSTYLES[run.playstyleMode]) run.playstyleMode = 'tactician';
  run.tableMode = options.tableMode ?? 'party_4';
  run.turnSpeed = run.playstyleMode === 'blitz' ? 2 : 1;
  run.campaignMode = options.campaignMode ?? 'world_tour_8';
  run.ascensionLevel = clampAscension(options.ascensionLevel ?? 0);
  run.heatModifiers = normalizeHeatIds(options.heat ?? []);
  run.dailyDate = options.dailyDate ?? null;
  run.isEndlessMode = false;
  const meta = metaBonuses(run);
  const startCash = Math.max(MIN_START_CASH, deck.cash + rulesTier(run).startCashDelta + meta.startingCashBonus);

  resetRunFields(run);
  const raw = toRaw(run);
  raw.journal = markRaw([]);
  raw.journalFrom = 0;
  raw.journalBase = null;
  run.resumeNotice = null;
  run.active = true;
  run.phase = 'playing';
  run.actIndex = 0;
  run.totalCardsPlayed = 0;
  run.pranksTriggeredTotal = 0;
  run.sealsImbuedTotal = 0;
  run.cardsDestroyedThisRun = 0;
  run.reversedCardsPlayedTotal = 0;
  run.totalShopRerolls = 0;
  run.bossesBankrupted = 0;
  run.peakNetWorth = startCash;
  run.relics = [...deck.relics];
  if (meta.startingFreeRelicTier !== 'none' && run.relics.length < meta.maxRelicSlots) {
    const free = hooksOf(state).drawFreeRelic?.(run, meta.startingFreeRelicTier);
    if (free && !run.relics.includes(free)) run.relics.push(free);
  }
  run.discardsRemaining = maxDiscardsPerAct(run);
  run.fateNudgesRemaining = meta.fateNudgesPerAct;
  run.freeShopRerollsRemaining = meta.freeShopRerollsPerAct;
  clearActFields(run);
  run.lastSettlement = null;
  run.lastRunDustAwarded = 0;
  run.shopRerollCount = 0;
  run.meta.recordRunStart?.();
  for (const relic of run.relics) run.meta.recordDiscovered?.('relic', relic);

  const token = ++raw.startToken;
  await gameRulesStore.initialize();
  if (raw.startToken !== token) return;
  run.runDeck = deck.cards.map((id) => createRunCardInstance(id, deck.seals[id] as SealKind | undefined));
  await launchAct(run, state, 0, startCash);
}

export async function launchAct(run: RunHandle, state: GameState, index: number, cash: number, persist = true,
  headlineId: string | null = null): Promise<void> {
  const actIndex = run.isEndlessMode ? Math.max(0, Math.floor(index)) : Math.min(totalActs(run) - 1, Math.max(0, Math.floor(index)));
  run.actIndex = actIndex;
  const act = getActDefinition(actIndex);
  const tier = rulesTier(run);
  const hooks = hooksOf(state);
  run.meta.recordActReached?.(act.actNumber);

  forgetMeta(run);
  reseedStreams(run, state, `act/${actIndex}`);
  const previous = run.activeHeadline?.id ?? null;
  run.activeHeadline = hooks.pickHeadline?.(run, previous, headlineId) ?? null;

  run.turnsRemaining = heatTurns(Math.max(8, act.turns - tier.turnPenalty + relicBonus((id) => hasRelic(run, id), 'actTurns')),
    heatRules(run));
  run.discardsRemaining = maxDiscardsPerAct(run);
  run.fateNudgesRemaining = metaBonuses(run).fateNudgesPerAct;
  clearActFields(run);
  hooks.resetActModifiers?.(run);
  run.phase = 'playing';
  run.lastSettlement = null;

  cancelBotWork(state);
  state.resetForActLaunch(run.turnsRemaining + 10);
  state.gameMode = 'casual';
  state.cameraFollowPlayer = true;
  state.isGameStarted = false;
  const epoch = state.sessionEpoch;

  // Builds the board, lets the board view draw once, loads the engine and hands it board and mode.
  const flow = getTurnFlow(state);
  const ready = await GameLifecycle.initBoard(state, act.topologyId, flow?.bridge, flow?.awaitFirstFrame);
  if (!state.isCurrentSession(epoch)) return;
  if (!ready) {
    // No engine: the act still gets its board, so the screens show it (plays are refused later).
    state.currentTopologyId = act.topologyId;
    if (state.board.length === 0) state.boardStore.initBoard(act.topologyId);
    state.cameraSmoothPos = getSpacePosition('start', act.topologyId);
  }
  // The engine may have been created just now: its generators start from this act's label too.
  seedEngine(run, state, `act/${actIndex}`);

  state.players = buildSeats(state, {
    act, tier, cash, actIndex, tableMode: run.tableMode,
    humanName: run.meta.profileName?.() || textsOf(state).defaultHumanName(),
    firstActShields: starterDeckSpec(run).shields + metaBonuses(run).startingShieldBonus,
    hasRelic: (id) => hasRelic(run, id), runDeck: run.runDeck, random: run.random,
    pickText: hooks.pickText ?? ((_zh: string, en: string) => en),
  });
  placeBossLandmarks(state, act, tier);
  const bossCash = heatRules(run).bossCashMult;
  const boss = getBossPlayer(state);
  if (bossCash !== 1 && boss) boss.money = Math.round(boss.money * bossCash);

  const human = getLocalPlayer(state)!;
  drawCardsToHand(run, human, targetHandSize(run), state);
  for (const bot of getRivalPlayers(state)) drawCardsToHand(run, bot, BOT_HAND, state);

  state.isGameStarted = true;
  syncBoardToEngine(state);
  refreshTurfChains(run, state);
  const goalShare = heatRules(run).earnedGoalShare;
  run.actGoalBaseline = goalShare > 0 ? Math.round(humanNetWorth(run, state) * goalShare) : 0;
  hooks.initSurrealWorldForAct?.(state, run, act);
  raisePeak(run, humanNetWorth(run, state));
  run.meta.recordPeakNetWorth?.(run.peakNetWorth);
  markJournalBase(run, state, false);
  if (persist) persistMidRunSnapshot(run, state, false);

  flow?.turns.startPlayerTurn();
  logActStart(run, state, act);
  state.sync();
}

function logActStart(run: RunHandle, state: GameState, act: ActDefinition): void {
  const t = textsOf(state);
  const quota = formatRunMoney(quotaTarget(run));
  let msg = act.isEndless
    ? t.endlessActBegins(act.actNumber, act.cityNameZh, act.cityNameEn, quota, act.boss.nameZh, act.boss.nameEn)
    : t.actBegins(act.actNumber, totalActs(run), act.cityNameZh, act.cityNameEn, quota, act.boss.nameZh, act.boss.nameEn);
  const h = run.activeHeadline;
  if (h) msg += ` · 📰${h.icon ?? ''}${h.shortEn ?? h.id}`;
  state.addLog('log_system', { msg });
}

/** From the shop (or straight from an act victory): the next act on its own board. False otherwise. */
export function proceedToNextAct(run: RunHandle, state: GameState): Promise<boolean> {
  if (!run.active || (run.phase !== 'shop' && run.phase !== 'act_victory')) return Promise.resolve(false);
  return journalInput(run, state, { k: 'next' }, async () => {
    const human = getLocalPlayer(state);
    await launchAct(run, state, run.actIndex + 1, Math.max(1500, Math.round((human?.money ?? 0) * heatRules(run).carryCashMult)));
    return true;
  });
}

/** After a run victory: endless mode, and the shop before endless act 9. */
export function enterEndlessMode(run: RunHandle, state: GameState): boolean {
  if (!run.active || run.phase !== 'run_victory') return false;
  return journalInput(run, state, { k: 'endless' }, () => {
    run.isEndlessMode = true;
    run.actIndex = Math.max(run.actIndex, ACTS.length - 1);
    openShop(run, state);
    return true;
  });
}
