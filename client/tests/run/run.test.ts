import { afterEach, describe, expect, it, vi } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import { getSpacePosition } from '../../core/board/topologies';
import {
  computeMetaBonuses, createRoguelikeRunState, getActDefinition, type RoguelikeRunStore, type RunMetaPort,
} from '../../core/run';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { createInertActionQueue } from '../../core/state/inertActionQueue';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import { computeLandingPreview } from '../../core/run/landingPreview';
import { human as seat, makeTable } from '../state/fixtures';
import { createDefaultBoard } from '../../core/board/boardFactory';
import { ensureEngineInitialized } from '../../core/engine';
import type { CommandResult, EngineQuote } from '../../core/engine/types';
import { sanitizePlayersForWasm } from '../../core/engine/sanitize';
import { CardCatalog } from '../../core/state/CardCatalog';
import { buildPlayCommand } from '../../core/turn/TurnSystem';

afterEach(() => vi.restoreAllMocks());

function lcg(seed: number): () => number {
  let s = seed >>> 0;
  return () => { s = (Math.imul(1664525, s) + 1013904223) >>> 0; return s / 4294967296; };
}

function makeState(): GameState {
  return new GameState({
    boardStore: new BoardStore(), actionQueue: createInertActionQueue(), timers: new NamedTimerRegistry(),
    rng: new DeterministicRngSource(),
  });
}

function recordingMeta(extra: Partial<RunMetaPort> = {}) {
  const calls: Array<[string, unknown[]]> = [];
  const rec = (name: string) => (...args: unknown[]) => { calls.push([name, args]); };
  const meta: RunMetaPort = {
    unlockAchievement: rec('unlock'), grantDust: rec('dust'), recordBossBankrupted: rec('ko'),
    recordRunVictory: rec('victory'), deleteSavedRun: rec('deleteSaved'), saveRunSnapshot: rec('save'),
    ...extra,
  };
  return { meta, calls, names: () => calls.map((c) => c[0]) };
}

async function started(options: Parameters<RoguelikeRunStore['startNewRun']>[1] = {}, meta: RunMetaPort = {}) {
  const state = makeState();
  const run = createRoguelikeRunState({ meta, random: lcg(7) });
  await run.startNewRun(state, options);
  return { state, run };
}

describe('starting a run and launching act 1', () => {
  it('seats the standard act 1: 12 turns, quota 3000, boss with 1800 and 1 shield, human with 1500 and 1 shield', async () => {
    const { state, run } = await started();
    expect(run.phase).toBe('playing');
    expect(run.turnsRemaining).toBe(12);
    expect(run.quotaTarget).toBe(3000);
    expect(state.maxTurns).toBe(22);
    expect(state.isGameStarted).toBe(true);
    expect(state.currentTopologyId).toBe('lower-manhattan');
    const [human, boss] = state.players;
    expect(human).toMatchObject({ id: 'p1', isBot: false, money: 1500, shields: 1, position: 'start', netWorth: 1500 });
    expect(boss).toMatchObject({ id: 'b1', isBot: true, money: 1800, shields: 1, modelId: 1 });
    expect(human!.hand).toHaveLength(5);
    expect(human!.hand.length + human!.deck.length).toBe(78);
    expect(boss!.hand).toHaveLength(3);
    expect(run.runDeck.find((c) => c.cardId === 'chariot')?.goldenSeal).toBe(true);
    expect(run.runDeck.find((c) => c.cardId === 'cups_4')?.prankAffix).toBe('affair');
    expect(state.logs[0]!.params.msg).toBe('🃏 Act 1/8 [Wall St. Loop] Begins! Target: $3,000 vs 💼 Rookie Mogul · Chad');
  });

  it('adds the meta starting-shield bonus in act 1', async () => {
    const bonuses = computeMetaBonuses([0, 0, 0, 0, 0, 0, 0, 0, 0, 3]);
    const { state } = await started({}, { metaBonuses: () => bonuses });
    expect(state.players[0]).toMatchObject({ shields: 3, money: 1500 + 800 });
  });

  it('seats two side rivals with their own ids, free models and signature seals at a party table, none in a duel', async () => {
    const party = await started({ tableMode: 'party_4' });
    const ids = party.state.players.map((p) => p.id);
    expect(ids).toEqual(['p1', 'b1', 'rival_benny_act1', 'rival_kevin_act1']);
    expect(new Set(party.state.players.map((p) => p.modelId)).size).toBe(4);
    const benny = party.state.players[2]!;
    expect(benny.money).toBe(Math.max(600, Math.round(1800 * 0.72)));
    expect(benny.shields).toBe(1);
    const bennyCards = [...benny.hand, ...benny.deck];
    expect(bennyCards.filter((c) => c.prankAffix === 'banana').map((c) => c.cardId).sort()).toEqual(['cups_3', 'wands_2']);
    expect(bennyCards).toHaveLength(6);

    const duel = await started({ tableMode: 'duel_1v1' });
    expect(duel.state.players.map((p) => p.id)).toEqual(['p1', 'b1']);
  });

  it('gives the boss its pre-owned landmarks as the only stakeholder (act 2, ascension 3: two of them)', async () => {
    const { state, run } = await started({ ascensionLevel: 3 });
    await run.launchAct(state, 1, 2000);
    const boss = state.getPlayer('b1')!;
    expect(boss.money).toBe(Math.round(3600 * 1.25));
    const held = state.board.filter((s) => s.investorShares?.b1);
    expect(held).toHaveLength(2);
    const props = state.board.filter((s) => s.type === 'property');
    const stride = Math.floor(props.length / 3);
    expect(held.map((s) => s.id)).toEqual([props[stride]!.id, props[2 * stride]!.id]);
    for (const s of held) {
      expect(s).toMatchObject({ level: 2, ownerId: null, investmentPool: Math.max(250, s.price * 2) });
      expect(s.investorShares).toEqual({ b1: s.investmentPool });
    }
    expect(boss.properties.sort()).toEqual(held.map((s) => s.id).sort());
    expect(run.quotaTarget).toBe(Math.round(8500 * 1.15));
    expect(state.players[0]!.shields).toBe(1);
  });

  it.each([
    [0, [], 12], [5, [], 11], [5, ['time_turner_watch'], 14], [8, [], 17 - 1],
  ])('ascension %i with relics %o gives the right turns', async (asc, relics, turns) => {
    const { state, run } = await started({ ascensionLevel: asc });
    run.relics = relics as string[];
    await run.launchAct(state, asc === 8 ? 6 : 0, 1500);
    expect(run.turnsRemaining).toBe(turns);
  });

  it('moves on to the next act with at least 1500 cash; later acts start the human with one shield (+2 with the lawyer)', async () => {
    const { state, run } = await started();
    state.players[0]!.money = 3000;
    run.settleAct(state, 'quota_met');
    expect(run.phase).toBe('act_victory');
    await run.proceedToNextAct(state);
    expect(run.phase).toBe('playing');
    expect(run.actIndex).toBe(1);
    expect(state.currentTopologyId).toBe('midtown-manhattan');
    expect(state.cameraSmoothPos).toEqual(getSpacePosition('start', 'midtown-manhattan'));
    expect(state.players[0]).toMatchObject({ money: 3350 + 12 * 80, shields: 1 });
    expect(run.turnsRemaining).toBe(14);
    run.relics = ['tax_haven_lawyer'];
    await run.launchAct(state, 2, 100);
    expect(state.players[0]).toMatchObject({ money: 100, shields: 3 });
  });

  it('scales endless acts from the table', () => {
    const act = getActDefinition(8);
    expect(act).toMatchObject({ actNumber: 9, isEndless: true, turns: 14, quota: 4650000 });
    expect(act.boss.cash).toBe(432000);
    expect(act.cityNameEn).toBe('∞ Endless · Wall St. Loop');
  });

  it('sizes the hand by playstyle and deck', async () => {
    expect((await started({ playstyleMode: 'tactician' })).run.targetHandSize).toBe(5);
    const blitz = await started({ playstyleMode: 'blitz' });
    expect(blitz.run.targetHandSize).toBe(3);
    expect(blitz.run.turnSpeed).toBe(2);
    expect(blitz.run.discardsRemaining).toBe(1);
    expect((await started({ deckId: 'major_arcana_oracle' })).run.targetHandSize).toBe(6);
    expect((await started({ deckId: 'arcana_minimalist' })).run.runDeck).toHaveLength(66);
  });
});

describe('hands', () => {
  it('reshuffles the discard pile into an empty deck, then falls back on the run deck minus the hand', async () => {
    const { state, run } = await started();
    const human = state.players[0]!;
    const float = vi.fn();
    state.delegates.floatText = float;
    human.discardPile = human.deck.splice(0, 2);
    human.deck = [];
    human.hand = human.hand.slice(0, 2);
    run.drawCardsToHand(human, 4, state);
    expect(human.hand).toHaveLength(4);
    expect(float).toHaveBeenCalledWith('♻️ Deck Reshuffled!', { playerId: 'p1' });

    human.deck = [];
    human.discardPile = [];
    run.drawCardsToHand(human, 7, state);
    expect(human.hand).toHaveLength(7);
    expect(new Set(human.hand.map((c) => c.id)).size).toBe(7);
    expect(human.deck).toHaveLength(78 - 7);
  });

  it('stops silently when the run deck is used up', async () => {
    const { state, run } = await started();
    const human = state.players[0]!;
    run.runDeck = run.runDeck.slice(0, 2);
    human.hand = [];
    human.deck = [];
    human.discardPile = [];
    run.drawCardsToHand(human, 5, state);
    expect(human.hand).toHaveLength(2);
  });

  it('refreshes seals from the run deck as cards are drawn', async () => {
    const { state, run } = await started();
    const human = state.players[0]!;
    const top = human.deck.at(-1)!;
    run.runDeck.find((c) => c.id === top.id)!.prankAffix = 'irs';
    human.hand.pop();
    run.drawCardsToHand(human, 5, state);
    expect(human.hand.at(-1)).toMatchObject({ id: top.id, prankAffix: 'irs' });
  });

  it('discards the chosen cards while discards remain and draws back up', async () => {
    const { state, run } = await started({}, recordingMeta().meta);
    const human = state.players[0]!;
    const chosen = human.hand.slice(0, 2).map((c) => c.id);
    expect(run.discardCardsFromHand(state, chosen)).toBe(true);
    expect(human.hand).toHaveLength(5);
    expect(human.discardPile.map((c) => c.id)).toEqual(chosen);
    expect(run.discardsRemaining).toBe(2);
    expect(run.discardCardsFromHand(state, ['nope'])).toBe(false);
    run.discardsRemaining = 0;
    expect(run.discardCardsFromHand(state, [human.hand[0]!.id])).toBe(false);
  });
});

describe('fate nudges', () => {
  it('refuses a nudge with none left and uses one when consumed', async () => {
    const { run } = await started();
    expect(run.setPendingStepDelta(1)).toBe(false);
    expect(run.setPendingStepDelta(0)).toBe(true);
    run.fateNudgesRemaining = 1;
    expect(run.setPendingStepDelta(-1)).toBe(true);
    expect(run.consumePendingStepDelta()).toBe(-1);
    expect(run.fateNudgesRemaining).toBe(0);
    expect(run.pendingStepDelta).toBe(0);
    expect(run.consumePendingStepDelta()).toBe(0);
  });
});

describe('landing preview', () => {
  // The preview is the engine's quote of the very play: for every fixed-stride card from every space, upright
  // and reversed, it names the path and the stop the play then takes (or the fork it stops at, or for a jump
  // over a fork every stop it can reach).
  it('lands where the engine then walks every fixed-stride card on the first board, or stops at the fork it meets', async () => {
    const board = createDefaultBoard('lower-manhattan');
    const t = makeTable([seat('p1', 5000)], () => board);
    t.state.boardStore.initBoard();
    const engine = (await ensureEngineInitialized(t.state))!;
    const cards = CardCatalog.getAllCardDefinitions().filter((c) => {
      const effects = JSON.stringify(c.casualMode?.effects.length ? c.casualMode.effects : c.rankedMode.effects);
      return /"(Walk|Jump|Backwards)"/.test(effects) && !/Teleport|Swap|Chance|Fly|Random/.test(effects);
    });
    expect(cards.length).toBeGreaterThan(20);
    const wrong: string[] = [];
    for (const from of board) {
      for (const def of cards) {
        for (const reversed of [false, true]) {
          const player = t.state.players[0]!;
          Object.assign(player, { position: from.id, visualPosition: from.id, previousPosition: null });
          player.hand = [{ ...def, id: `inst_${def.cardId}_0_1_1` }];
          const command = buildPlayCommand(player.hand[0]!.id, 0, reversed);
          const quote = engine.quote_command!(sanitizePlayersForWasm(t.state.players), 'p1', command) as EngineQuote;
          const preview = computeLandingPreview({ board, player, quote }, player.hand[0]!, reversed, 0)!;
          const res = engine.send_command(sanitizePlayersForWasm(t.state.players), 'p1', command) as CommandResult;
          const walked = res.path ?? [];
          const landed = res.players?.find((p) => p.id === 'p1')?.position;
          const atFork = res.pendingAction?.type === 'chooseDirection';
          // A jump draws its branch at a fork: the preview names every stop it can reach instead.
          const ok = preview.isRandom && preview.reachable.length > 1
            ? preview.reachable.includes(landed!)
            : preview.stopsAtFork === atFork && preview.targetId === landed && walked.every((id, i) => preview.path[i] === id);
          if (!ok) wrong.push(`${def.cardId}${reversed ? ' reversed' : ''} from ${from.id}: ${preview.path.join('>')} vs ${walked.join('>')}`);
        }
      }
    }
    expect(wrong.slice(0, 5)).toEqual([]);
  });

  it('has no preview without the engine, and labels a reversed and a nudged play', async () => {
    const board = createDefaultBoard('lower-manhattan');
    const t = makeTable([seat('p1', 5000)], () => board);
    t.state.boardStore.initBoard();
    const player = t.state.players[0]!;
    player.hand = [{ ...CardCatalog.getCardDefinition('swords_3')!, id: 'inst_swords_3_0_1_1' }];
    const card = player.hand[0]!;
    expect(computeLandingPreview({ board, player, quote: null }, card, false, 0)).toBeNull();
    const engine = (await ensureEngineInitialized(t.state))!;
    const preview = (reversed: boolean, delta: number) => {
      const quote = engine.quote_command!(sanitizePlayersForWasm(t.state.players), 'p1', buildPlayCommand(card.id, delta, reversed)) as EngineQuote;
      return computeLandingPreview({ board, player, quote }, card, reversed, delta)!;
    };
    expect(preview(true, 0)).toMatchObject({ isBackwards: true, exact: true });
    expect(preview(true, 0).summary).toContain('🔮 Reversed Mischief · Back ×1.35');
    const nudged = preview(false, -1);
    expect(nudged.summary.startsWith('🧭-1 · ')).toBe(true);
    expect(nudged.steps).toBe(2);
  });

  // The pass fee is the engine's own figure (a visitor without a stake pays max(level, 1) × max(base rent, 20),
  // or a tenth of the pool when more, at most 1,500), not an estimate of the client's.
  it('reads the owner of the target, with the fee the engine charges for passing', async () => {
    const board = createDefaultBoard('lower-manhattan');
    const t = makeTable([seat('p1', 5000)], () => board);
    t.state.boardStore.initBoard();
    const engine = (await ensureEngineInitialized(t.state))!;
    const byId = new Map(t.state.board.map((s) => [s.id, s]));
    const from = t.state.board.find((s) => s.nextNodes.length === 1 && byId.get(s.nextNodes[0]!)?.type === 'property')!;
    const target = byId.get(from.nextNodes[0]!)!;
    const player = t.state.players[0]!;
    Object.assign(player, { position: from.id, visualPosition: from.id, previousPosition: null });
    player.hand = [{ ...CardCatalog.getCardDefinition('swords_1')!, id: 'inst_swords_1_0_1_1' }];
    const preview = () => {
      engine.set_board(t.state.board);
      const quote = engine.quote_command!(sanitizePlayersForWasm(t.state.players), 'p1',
        { PlayCard: { card_id: player.hand[0]!.id, multiplier: 1 } }) as EngineQuote;
      return computeLandingPreview({ board: t.state.board, player, quote }, player.hand[0]!, false, 0)!;
    };
    expect(preview()).toMatchObject({ ownerStatus: 'free', targetId: target.id, exact: true });
    expect(preview().summary).toBe(`🏛️ Claim Turf · ${Math.max(100, target.price)}`);
    target.investorShares = { b1: 400 };
    target.investmentPool = 400;
    const base = Math.max(1, target.level) * Math.max(target.baseRent, 20);
    expect(preview()).toMatchObject({ ownerStatus: 'boss', estimatedToll: Math.min(1500, Math.max(base, 40)) });
    target.investmentPool = 20000;
    expect(preview().summary).toBe('⚠️ Rival Turf · Pass fee -1,500');
    target.investorShares = { p1: 10 };
    expect(preview().summary).toBe('⬆️ Your Turf · Upgrade');
  });

  it('shows the spaces a teleport may reach instead of guessing one', async () => {
    const board = createDefaultBoard('lower-manhattan');
    const t = makeTable([seat('p1', 5000)], () => board);
    t.state.boardStore.initBoard();
    const engine = (await ensureEngineInitialized(t.state))!;
    const player = t.state.players[0]!;
    player.hand = [{ ...CardCatalog.getCardDefinition('star')!, id: 'inst_star_0_1_1' }];
    const quote = engine.quote_command!(sanitizePlayersForWasm(t.state.players), 'p1',
      { PlayCard: { card_id: player.hand[0]!.id, multiplier: 1 } }) as EngineQuote;
    const p = computeLandingPreview({ board: t.state.board, player, quote }, player.hand[0]!, false, 0)!;
    expect(p.isRandom).toBe(true);
    expect(p.reachable.length).toBeGreaterThan(1);
    expect(p.summary).toBe(`🎲 ${p.reachable.length} possible stops`);
    expect(p.summary).not.toContain('Crossroads Fork');
  });
});

describe('win and loss checks', () => {
  it('settles out of turns at the human turn start, or quota met when reached', async () => {
    const lost = await started();
    lost.run.turnsRemaining = 0;
    expect(lost.run.onHumanTurnStart(lost.state)).toBe(true);
    expect(lost.run.lastSettlement).toMatchObject({ reason: 'out_of_turns', bonusCash: 0, speedBonusCash: 0 });
    expect(lost.run.phase).toBe('run_defeat');

    const won = await started();
    won.run.turnsRemaining = 0;
    won.state.players[0]!.money = 3000;
    expect(won.run.onHumanTurnStart(won.state)).toBe(true);
    expect(won.run.lastSettlement).toMatchObject({ reason: 'quota_met', bonusCash: 350, netWorth: 3000 });
    expect(won.run.phase).toBe('act_victory');
    expect(won.state.players[0]!.money).toBe(3350);

    const going = await started();
    expect(going.run.onHumanTurnStart(going.state)).toBe(false);
    expect(going.run.phase).toBe('playing');
  });

  it('knocks the boss out only after a card of the act', async () => {
    const { state, run } = await started();
    state.getPlayer('b1')!.money = 0;
    run.updatePeakAndCheckVictory(state);
    expect(run.phase).toBe('playing');
    run.onCardPlayed(state, state.players[0]!, state.players[0]!.hand[0]!, false, ['start']);
    expect(run.turnsRemaining).toBe(11);
    expect(run.cardsPlayedThisAct).toBe(1);
    expect(run.lastSettlement?.reason).toBe('boss_ko');
  });

  it('a KO in act 2 with 6 turns left pays 1100 + 6 × 80 × 2 = 2060 and unlocks the speed runner', async () => {
    const rec = recordingMeta();
    const { state, run } = await started({}, rec.meta);
    await run.launchAct(state, 1, 2000);
    run.turnsRemaining = 6;
    run.cardsPlayedThisAct = 3;
    const s = run.settleAct(state, 'boss_ko')!;
    expect(s.bonusCash + s.speedBonusCash).toBe(2060);
    expect(rec.names()).toEqual(expect.arrayContaining(['ko', 'unlock', 'dust', 'save']));
    expect(rec.calls.filter((c) => c[0] === 'unlock').map((c) => c[1][0])).toEqual(['first_act_clear', 'speed_runner']);
    expect(rec.calls.find((c) => c[0] === 'dust')![1][0]).toBe(36);
    expect(run.bossesBankrupted).toBe(1);
    expect(run.settleAct(state, 'quota_met')).toBeNull();
  });

  it('winning act 3 of the short campaign ends the run in victory', async () => {
    const rec = recordingMeta();
    const { state, run } = await started({ campaignMode: 'demo_3' }, rec.meta);
    await run.launchAct(state, 2, 5000);
    state.players[0]!.money = 30000;
    expect(run.cashOutActEarly(state)).toBe(true);
    expect(run.phase).toBe('run_victory');
    expect(rec.names()).toEqual(expect.arrayContaining(['victory', 'deleteSaved']));
    expect(run.lastRunDustAwarded).toBeGreaterThanOrEqual(40);
  });

  it('checks at a settle point: nothing while the human still has a move or prompt queued', async () => {
    const { state, run } = await started();
    run.turnsRemaining = 0;
    state.actionQueue.push({ type: 'RESOLVE_SPACE', playerId: 'p1', description: 'x' });
    expect(run.onLocalActionSettled(state)).toBe(false);
    state.actionQueue.clear();
    state.hasActedThisTurn = true;
    expect(run.onLocalActionSettled(state)).toBe(false);
    state.currentTurnIndex = 1;
    expect(run.onLocalActionSettled(state)).toBe(true);
    expect(run.lastSettlement?.reason).toBe('out_of_turns');
  });
});
