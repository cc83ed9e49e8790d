// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils';
import { SEAL_KINDS } from '../../core/run/data/decks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { calendarDay, dailyRun } from '../../core/run/daily';
import { STARTER_DECKS } from '../../core/run';
import { createRunCardInstance } from '../../core/run/runCards';
import type { RunHistoryEntry } from '../../platform/history/RunHistory';
import BlackMarketModal from '../../ui/dialogs/modals/BlackMarketModal.vue';
import DeckViewerModal from '../../ui/dialogs/modals/DeckViewerModal.vue';
import QuickFeedbackModal from '../../ui/dialogs/modals/QuickFeedbackModal.vue';
import RoguelikeOutcomeModal from '../../ui/dialogs/modals/RoguelikeOutcomeModal.vue';
import RunHistoryModal from '../../ui/dialogs/modals/RunHistoryModal.vue';
import RunSetupModal from '../../ui/dialogs/modals/RunSetupModal.vue';
import { deckFan } from '../../ui/dialogs/parts/cards';
import { feedbackBody } from '../../ui/dialogs/parts/feedback';
import { FEEDBACK_STORAGE_KEY } from '../../platform/feedback/feedbackNotes';
import { chartPoints, historyTotals } from '../../ui/dialogs/parts/historyStats';
import { composeShareText } from '../../ui/dialogs/parts/share';
import { confirmDialog } from '../../ui/input/dialogFocus';
import { game, makeTable } from './fixture';

const key = (k: string) => window.dispatchEvent(new KeyboardEvent('keydown', { key: k }));

describe('RunSetupModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  it('fans majors, then golden and prank seals, distinct ids first', () => {
    expect(deckFan(['cups_2', 'cups_3', 'wands_4', 'cups_2'], {})).toEqual(['cups_2', 'cups_3', 'wands_4']);
    expect(deckFan(['cups_2', 'cups_2', 'wands_4'], {})).toEqual(['cups_2', 'wands_4', 'cups_2']);
    expect(deckFan(['cups_2', 'wands_4', 'fool', 'cups_9'], { cups_9: 'golden_2x', wands_4: 'banana' })).toEqual(['fool', 'cups_9', 'wands_4']);
  });

  it('pages decks cyclically, steps ascension within the unlocked range and deals the choice with a seed', async () => {
    const t = makeTable();
    const start = vi.spyOn(t.run, 'startNewRun').mockResolvedValue(undefined);
    const g = game(t, { highestAscensionUnlocked: 1, deckClears: { golden_midas_deck: 2 }, savedRun: null });
    const w = mount(RunSetupModal, { props: { game: g }, attachTo: document.body });
    key('ArrowLeft');
    await flushPromises();
    expect(w.get('[data-deck]').attributes('data-deck')).toBe(STARTER_DECKS.at(-1)!.id);
    expect(w.text()).toContain('Cleared ×2');
    key('ArrowRight');
    await flushPromises();
    expect(w.get('[data-deck]').attributes('data-deck')).toBe('wall_st_standard');
    expect(w.text()).toContain('A0 · Standard Party');
    const [down, up] = w.findAll('.rs__asc button');
    expect(down!.attributes('disabled')).toBeDefined();
    await up!.trigger('click');
    expect(w.text()).toContain('A1 · Deep Pockets');
    expect(up!.attributes('disabled')).toBeDefined();
    expect(w.find('[data-action="resume"]').exists()).toBe(false);
    await w.get('[data-opt="campaign"]').trigger('click');
    await w.get('input').setValue('  MO ON 7 ');
    await w.get('[data-heat-id="short_acts"]').trigger('click');
    await w.get('[data-heat-id="dear_shop"]').trigger('click');
    expect(w.get('[data-heat-total]').text()).toContain('Heat 5');
    await w.get('[data-action="deal"]').trigger('click');
    await flushPromises();
    expect(start).toHaveBeenCalledWith(t.state, {
      deckId: 'wall_st_standard', campaignMode: 'demo_3', playstyleMode: 'tactician', tableMode: 'party_4', ascensionLevel: 1, seed: 'MOON7',
      heat: ['dear_shop', 'short_acts'],
    });
    expect(g.ui!.showRunSetup).toBe(false);
  });

  it('deals the day\'s daily run once: its seed, deck and heat, then the button stays off for the day', async () => {
    const t = makeTable();
    const start = vi.spyOn(t.run, 'startNewRun').mockResolvedValue(undefined);
    const daily = dailyRun(calendarDay(new Date()));
    const first = mount(RunSetupModal, { props: { game: game(t, { highestAscensionUnlocked: 1, savedRun: null }) }, attachTo: document.body });
    const button = first.get('[data-action="daily"]');
    expect(button.text()).toContain(daily.day);
    await button.trigger('click');
    await flushPromises();
    expect(start).toHaveBeenCalledWith(t.state, expect.objectContaining({
      seed: daily.seed, deckId: daily.deckId, heat: daily.heat, dailyDate: daily.day, campaignMode: 'demo_3',
    }));
    first.unmount();
    const again = mount(RunSetupModal, { props: { game: game(t, { highestAscensionUnlocked: 1, savedRun: null }) }, attachTo: document.body });
    expect(again.get('[data-action="daily"]').attributes('disabled')).toBeDefined();
    await again.get('[data-action="daily"]').trigger('click');
    expect(start).toHaveBeenCalledTimes(1);
    again.unmount();
  });

  it('offers resuming the saved act and stays open with its buttons back when the start fails', async () => {
    const t = makeTable();
    vi.spyOn(t.run, 'startNewRun').mockRejectedValue(new Error('boom'));
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const g = game(t, { highestAscensionUnlocked: 0, deckClears: {}, savedRun: { actIndex: 2 } as never });
    g.ui!.showRunSetup = true;
    const w = mount(RunSetupModal, { props: { game: g }, attachTo: document.body });
    expect(w.get('[data-action="resume"]').text()).toBe('Resume Act 3');
    expect(w.find('.rs__asc').exists()).toBe(false);
    await w.get('[data-action="deal"]').trigger('click');
    await flushPromises();
    expect(g.ui!.showRunSetup).toBe(true);
    expect(w.get('[data-action="deal"]').attributes('disabled')).toBeUndefined();
  });
});

describe('RoguelikeOutcomeModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });
  const settlement = { actNumber: 2, cityNameZh: '时代广场', cityNameEn: 'Times Sq.', netWorth: 20_000, quotaTarget: 8500, turnsLeft: 0, bossName: 'x' };

  it('settles an act: boss knock-out badge, bounty rows and the way to the black market', async () => {
    const t = makeTable();
    Object.assign(t.run, { active: true, phase: 'act_victory', lastSettlement: { ...settlement, reason: 'boss_ko', bonusCash: 1500, speedBonusCash: 0, dustAwarded: 36 } });
    const open = vi.spyOn(t.run, 'openBlackMarket').mockReturnValue(true);
    const w = mount(RoguelikeOutcomeModal, { props: { game: game(t) }, attachTo: document.body });
    expect(w.text()).toContain('RIVAL BANKRUPTED');
    expect(w.text()).toContain('Times Sq.');
    expect(w.text()).not.toContain('Turns Left Bonus');
    expect(w.text()).toContain('$2,000'); // cash in hand
    await w.get('[data-action="black-market"]').trigger('click');
    expect(open).toHaveBeenCalledWith(t.state);
  });

  it('ends a run: the larger peak, dust, seed replay and the ways onward', async () => {
    const t = makeTable();
    Object.assign(t.run, { active: true, phase: 'run_defeat', peakNetWorth: 12_000, seed: 'MOON42', starterDeckId: 'prank_syndicate', ascensionLevel: 2,
      lastSettlement: { ...settlement, reason: 'out_of_turns', bonusCash: 0, speedBonusCash: 0, dustAwarded: 74 } });
    const start = vi.spyOn(t.run, 'startNewRun').mockResolvedValue(undefined);
    const g = game(t);
    const w = mount(RoguelikeOutcomeModal, { props: { game: g }, attachTo: document.body });
    expect(w.get('[data-figure="peak"]').text()).toBe('$20,000');
    expect(w.get('[data-figure="dust"]').text()).toContain('+74');
    expect(w.get('[data-figure="seed"]').text()).toBe('MOON42');
    expect(w.find('[data-action="endless"]').exists()).toBe(false);
    await w.get('[data-action="replay-seed"]').trigger('click');
    await flushPromises();
    expect(start).toHaveBeenLastCalledWith(t.state, expect.objectContaining({ deckId: 'prank_syndicate', ascensionLevel: 2, seed: 'MOON42' }));
    await w.get('[data-action="play-again"]').trigger('click');
    await flushPromises();
    expect(start.mock.calls.at(-1)![1]).toEqual({ deckId: 'prank_syndicate', campaignMode: 'world_tour_8', ascensionLevel: 2 });
    await w.get('[data-action="decks"]').trigger('click');
    await w.get('[data-action="talents"]').trigger('click');
    await w.get('[data-action="feedback"]').trigger('click');
    expect([g.ui!.showRunSetup, g.ui!.showTreeOfLife, g.ui!.showQuickFeedback, g.ui!.quickFeedbackEntry]).toEqual([true, true, true, 'outcome']);
  });

  it('composes the share text in English and Chinese parts', () => {
    expect(composeShareText({ victory: false, actNumber: 3, peak: '$1.23M', signsTwisted: 2 }))
      .toMatch(/^🃏 Reached Act 3! Hit \$1\.23M Net Worth in Velmora & twisted 2 street signs!\n\n/);
    expect(composeShareText({ victory: true, actNumber: 8, peak: '$9M', signsTwisted: 0 })).not.toContain('street signs');
  });
});

describe('BlackMarketModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  function shop() {
    const t = makeTable({ p1: 5000, b1: 100 });
    Object.assign(t.run, {
      active: true, phase: 'shop', relics: ['a', 'b', 'c', 'd', 'e'], freeShopRerollsRemaining: 0,
      shopRelics: [{ relic: 'x', sold: false }, { relic: 'y', sold: true }],
      shopCards: [{ offerId: 'o1', card: createRunCardInstance('cups_3'), price: 180, sold: false }],
      runDeck: [createRunCardInstance('fool'), createRunCardInstance('cups_2')],
    });
    return t;
  }

  it('marks full slots and sold offers, and sends each control to its run-store call', async () => {
    const t = shop();
    const calls = {
      buyCard: vi.spyOn(t.run, 'buyCard').mockReturnValue(true),
      reroll: vi.spyOn(t.run, 'rerollShop').mockReturnValue(true),
      seal: vi.spyOn(t.run, 'enchantCardInDeck').mockReturnValue(true),
      burn: vi.spyOn(t.run, 'destroyCardInDeck').mockReturnValue(true),
      next: vi.spyOn(t.run, 'proceedToNextAct').mockReturnValue(new Promise(() => undefined)), // still travelling
    };
    const w = mount(BlackMarketModal, { props: { game: game(t) }, attachTo: document.body });
    expect(w.get('[data-relic="x"]').text()).toContain('FULL');
    expect(w.get('[data-relic="y"]').text()).toContain('SOLD');
    await w.get('[data-offer="o1"]').trigger('click');
    expect(calls.buyCard).toHaveBeenCalledWith(t.state, 'o1');
    await w.get('[data-action="reroll"]').trigger('click');
    expect(calls.reroll).toHaveBeenCalledWith(t.state);
    expect(w.get('[data-toast]').text()).toBe('Restocked');
    await w.get('[data-service="seal"]').trigger('click');
    expect(w.find('[data-action="reroll"]').exists()).toBe(false);
    // Every seal the run knows is offered, the detour cone among them.
    expect(w.findAll('[data-seal]').map((e) => e.attributes('data-seal'))).toEqual(SEAL_KINDS.map((k) => k.id));
    expect(w.get('[data-seal="detour"]').text()).toContain('Detour');
    await w.get('[data-seal="irs"]').trigger('click');
    await w.get('[data-deck-card="cups_2"]').trigger('click');
    expect(calls.seal).toHaveBeenCalledWith(t.state, t.run.runDeck[1]!.id, 'irs');
    await w.get('[data-service="burn"]').trigger('click');
    await w.get('[data-deck-card="fool"]').trigger('click');
    expect(calls.burn).toHaveBeenCalledWith(t.state, t.run.runDeck[0]!.id);
    await w.get('[data-action="next-act"]').trigger('click');
    await w.get('[data-action="next-act"]').trigger('click');
    expect(calls.next).toHaveBeenCalledTimes(1);
  });

  it('lists only minor cards to promote', async () => {
    const t = shop();
    vi.spyOn(t.run, 'metaBonuses', 'get').mockReturnValue({ ...t.run.metaBonuses, arcanaAwakeningUnlocked: true });
    const w = mount(BlackMarketModal, { props: { game: game(t) }, attachTo: document.body });
    await w.get('[data-service="promote"]').trigger('click');
    expect(w.findAll('[data-deck-card]').map((e) => e.attributes('data-deck-card'))).toEqual(['cups_2']);
  });
});

describe('DeckViewerModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  it('counts sealed cards with affixes, orders hand, draw, played, and closes on D', async () => {
    const t = makeTable();
    const deck = ['fool', 'cups_2', 'wands_3', 'swords_4'].map((id) => createRunCardInstance(id));
    deck[1]!.prankAffix = 'banana';
    deck[2]!.goldenSeal = true;
    const me = t.state.getPlayer('p1')!;
    Object.assign(me, { hand: [deck[3]], deck: [deck[0], deck[2]], discardPile: [deck[1]] });
    Object.assign(t.run, { active: true, runDeck: deck });
    const g = game(t);
    g.ui!.showDeckViewer = true;
    const w = mount(DeckViewerModal, { props: { game: g }, attachTo: document.body });
    expect(w.get('[data-figure="piles"]').text()).toBe('Hand 1 · Draw 2 · Played 1');
    expect(w.get('[data-filter="sealed"]').text()).toContain('2');
    expect(w.findAll('[data-location]').map((e) => e.attributes('data-location'))).toEqual(['hand', 'draw', 'draw', 'played']);
    expect(w.findAll('[data-card]').map((e) => e.attributes('data-card'))).toEqual(['swords_4', 'wands_3', 'fool', 'cups_2']);
    key('d');
    expect(g.ui!.showDeckViewer).toBe(false);
  });
});

describe('RunHistoryModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });
  const entry = (over: Partial<RunHistoryEntry>): RunHistoryEntry => ({
    seed: 'S1', deckId: 'wall_st_standard', campaignMode: 'world_tour_8', ascensionLevel: 0, actsCleared: 1, won: false,
    peakNetWorth: 5000, dust: 42, relics: [], date: Date.UTC(2026, 11, 1), ...over,
  });

  it('totals runs, wins and the best peak per deck, charts the last runs and replays a seed', async () => {
    const entries = [entry({}), entry({ won: true, peakNetWorth: 2_000_000, seed: 'WIN' }), entry({ deckId: 'prank_syndicate', peakNetWorth: 9000, seed: null })];
    expect(historyTotals(entries)).toEqual({ runs: 3, wins: 1, bestPeakByDeck: [{ deckId: 'wall_st_standard', peak: 2_000_000 }, { deckId: 'prank_syndicate', peak: 9000 }] });
    const pts = chartPoints(entries, 100, 50);
    expect(pts.map((p) => p.x)).toEqual([0, 50, 100]);
    expect(pts[1]!.y).toBe(0); // highest peak at the top
    expect(pts[0]!.y).toBe(50);

    const t = makeTable();
    const start = vi.spyOn(t.run, 'startNewRun').mockResolvedValue(undefined);
    const g = { ...game(t), history: { entries } };
    g.ui!.showRunHistory = true;
    const w = mount(RunHistoryModal, { props: { game: g }, attachTo: document.body });
    expect(w.get('[data-figure="runs"]').text()).toBe('3');
    expect(w.findAll('[data-history-row]')).toHaveLength(3);
    expect(w.findAll('[data-action="replay"]')).toHaveLength(2);
    await w.findAll('[data-action="replay"]')[0]!.trigger('click'); // newest first: the "WIN" run
    await flushPromises();
    expect(start).toHaveBeenCalledWith(t.state, { deckId: 'wall_st_standard', campaignMode: 'world_tour_8', ascensionLevel: 0, seed: 'WIN' });
    expect(g.ui!.showRunHistory).toBe(false);
  });
});

describe('pad confirm without a focus', () => {
  afterEach(() => { document.body.innerHTML = ''; vi.restoreAllMocks(); });
  const settlement = { actNumber: 2, cityNameZh: '时代广场', cityNameEn: 'Times Sq.', netWorth: 20_000, quotaTarget: 8500, turnsLeft: 0, bossName: 'x' };

  it('plays again after a lost run and closes the browsing dialogs, never a stray last button', async () => {
    // The pad only reaches buttons with a size on screen.
    vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ width: 40, height: 30 } as DOMRect);
    const t = makeTable();
    Object.assign(t.run, { active: true, phase: 'run_defeat', peakNetWorth: 12_000, seed: 'MOON42', starterDeckId: 'prank_syndicate',
      lastSettlement: { ...settlement, reason: 'out_of_turns', bonusCash: 0, speedBonusCash: 0, dustAwarded: 74 } });
    const start = vi.spyOn(t.run, 'startNewRun').mockResolvedValue(undefined);
    const g = game(t);
    const outcome = mount(RoguelikeOutcomeModal, { props: { game: g }, attachTo: document.body });
    expect(confirmDialog(outcome.element as HTMLElement)).toBe(true);
    await flushPromises();
    expect(start).toHaveBeenCalledTimes(1);
    expect(g.ui!.showQuickFeedback).toBe(false);
    outcome.unmount();

    g.ui!.showRunHistory = true;
    const history = mount(RunHistoryModal, { props: { game: { ...g, history: { entries: [{ seed: 'S1', deckId: 'wall_st_standard',
      campaignMode: 'world_tour_8', ascensionLevel: 0, actsCleared: 1, won: false, peakNetWorth: 5000, dust: 42, relics: [], date: 0 }] } } },
    attachTo: document.body });
    confirmDialog(history.element as HTMLElement);
    await flushPromises();
    expect(g.ui!.showRunHistory).toBe(false);
    expect(start).toHaveBeenCalledTimes(1);
  });
});

describe('QuickFeedbackModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  it('builds the note, keeps it in this browser without any request and offers it to copy', async () => {
    const body = feedbackBody({ userId: 'p1', nickname: ' ', rating: 9, tags: ['fun', 'bug'], comment: ' hi ', source: 'outcome', act: 3, turn: 12 });
    expect(body).toEqual({ user_id: 'p1', rating: 5, tags: ['好玩 (Fun)', '有 Bug (Found a bug)'], comment: 'hi', source: 'outcome_act3_t12', channel_source: 'desktop' });

    localStorage.removeItem(FEEDBACK_STORAGE_KEY);
    const requests: unknown[] = [];
    vi.stubGlobal('fetch', async (url: unknown) => { requests.push(url); throw new Error('offline'); });
    const t = makeTable();
    const w = mount(QuickFeedbackModal, { props: { game: game(t), entry: 'menu' }, attachTo: document.body });
    await w.get('[data-star="2"]').trigger('click');
    expect(w.text()).toContain('Rough edges');
    await w.get('textarea').setValue('the shop was confusing');
    await w.get('[data-action="send"]').trigger('click');
    await flushPromises();
    expect(requests).toEqual([]);
    expect(w.get('[data-saved-where]').text()).toBe("Saved on this computer: this browser's local storage");
    expect(JSON.parse(w.get('[data-note-text]').element.getAttribute('value') ?? (w.get('[data-note-text]').element as HTMLTextAreaElement).value))
      .toMatchObject({ rating: 2, comment: 'the shop was confusing' });
    const saved = JSON.parse(localStorage.getItem(FEEDBACK_STORAGE_KEY)!);
    expect(saved).toHaveLength(1);
    expect(saved[0]).toMatchObject({ rating: 2, comment: 'the shop was confusing', source: 'menu_act1_t0' });
    vi.unstubAllGlobals();
  });
});
