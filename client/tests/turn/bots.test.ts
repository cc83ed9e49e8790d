import { afterEach, describe, expect, it, vi } from 'vitest';
import type { EngineLike } from '../../core/engine/types';
import type { PendingAction } from '../../core/state/types';
import { normalizeEarlyTurnInvestmentAction } from '../../core/turn/BotController';
import { botSeat, firstProperty, headlessTable, humanSeat, recordResolvers, type Harness } from './fixtures';

let harness: Harness | null = null;

afterEach(() => {
  harness?.driver.dispose();
  harness = null;
  vi.restoreAllMocks();
});

async function botTable(money = 1500): Promise<Harness> {
  harness = await headlessTable([botSeat('bot_1', money), humanSeat('p1'), botSeat('bot_2', 1500, 2)]);
  return harness;
}

function replaceEngineMethod(h: Harness, name: keyof EngineLike, fn: (...args: never[]) => unknown): void {
  const real = h.state.engine!;
  const wrapped = {} as Record<string, unknown>;
  for (const key of ['set_board', 'set_game_data', 'get_game_data', 'set_game_mode', 'send_command',
    'compute_bot_turn', 'compute_bot_pending_action', 'free'] as const) {
    wrapped[key] = (...args: unknown[]) => (real[key] as (...a: unknown[]) => unknown).apply(real, args);
  }
  wrapped[name] = fn;
  h.state.engine = wrapped as unknown as EngineLike;
}

/** One interaction of each kind, owed by `bot_1` on the first property of the board. */
function interactions(h: Harness): Record<string, PendingAction> {
  const space = firstProperty(h.state);
  const here = h.state.getSpace(h.state.getPlayer('bot_1')!.position)!;
  const next = here.nextNodes[0]!;
  return {
    buyPropertyDialog: { type: 'buyPropertyDialog', space, spaceId: space.id, amount: space.price },
    upgradePropertyDialog: { type: 'upgradePropertyDialog', space, spaceId: space.id, amount: 100 },
    landmarkDispute: { type: 'landmarkDispute', space, spaceId: space.id, amount: 400 },
    investmentDialog: {
      type: 'investmentDialog', space, spaceId: space.id, amount: 200, investAmount: 200, redeemAmount: 0,
      playerShares: 0, totalShares: 0, coInvestorCount: 0,
    },
    selectTarget: { type: 'selectTarget', cardId: 'magician', targetType: 'player', effectOnTarget: null, multiplier: 1, continuationActions: [] },
    playEvent: { type: 'playEvent', cardId: 'moon', eventType: 'tarot' },
    spaceEventDialog: {
      type: 'spaceEventDialog', space, spaceId: space.id,
      event: { title: 't', description: 'd', rewardMoney: 0 },
    },
    chooseDirection: {
      type: 'chooseDirection', spaceId: here.id, amount: 2, multiplier: 1, isBackwards: false,
      availablePaths: [[next]], continuationActions: [],
    },
  };
}

async function answer(h: Harness, action: PendingAction): Promise<PendingAction> {
  h.state.setPlayerPendingAction('bot_1', action, true);
  const stored = h.state.getPlayerPendingAction('bot_1')!;
  await h.driver.flow.bots.handlePendingAction(h.state, stored);
  return stored;
}

describe('fallback answers when the engine gives none', () => {
  const expected: Record<string, { fn: string; args: (h: Harness) => unknown[] }> = {
    buyPropertyDialog: { fn: 'resolvePendingAction', args: () => [false, undefined] },
    upgradePropertyDialog: { fn: 'resolvePendingAction', args: () => [false, undefined] },
    landmarkDispute: { fn: 'resolvePendingAction', args: () => [false, undefined] },
    investmentDialog: { fn: 'resolvePendingAction', args: () => [false, undefined] },
    selectTarget: { fn: 'resolveTarget', args: () => ['p1'] },
    playEvent: { fn: 'resolveEvent', args: () => [1] },
    spaceEventDialog: { fn: 'resolveSpaceEvent', args: () => [] },
    chooseDirection: { fn: 'resolvePathSelection', args: () => [0] },
  };

  for (const failure of ['throws', 'answers nothing'] as const) {
    it(`answers every interaction kind with its fixed choice when the engine ${failure}`, async () => {
      const h = await botTable(500);
      h.state.currentTurnCount = 3;
      replaceEngineMethod(h, 'compute_bot_pending_action', () => {
        if (failure === 'throws') throw '[BotAI] compute_bot_pending_action: boom';
        return undefined;
      });
      for (const [kind, action] of Object.entries(interactions(h))) {
        const calls = recordResolvers(h.state);
        const stored = await answer(h, action);
        expect(calls.map((c) => c.fn), kind).toEqual([expected[kind]!.fn]);
        expect(calls[0]!.args, kind).toEqual(expected[kind]!.args(h));
        expect(calls[0]!.action).toBe(stored);
      }
      const warning = failure === 'throws'
        ? '[BotAI] compute_bot_pending_action failed for bot_1, using deterministic fallback:'
        : '[BotAI] compute_bot_pending_action returned nothing (engine busy or error). Resolving with safe fallback.';
      expect(h.log.messages('warn')).toContain(warning);
      // The answer counts as the bot's action: its turn ended once the first answer settled.
      expect(h.driver.queue.history.some((a) => a.description === 'Turn Transition')).toBe(true);
    });
  }

  it('picks a priced property for a space target and the bot itself when nobody else is solvent', async () => {
    const h = await botTable();
    replaceEngineMethod(h, 'compute_bot_pending_action', () => { throw 'down'; });
    const calls = recordResolvers(h.state);
    await answer(h, { type: 'selectTarget', cardId: 'chariot', targetType: 'Space', effectOnTarget: null, multiplier: 1 });
    expect(calls[0]!.args).toEqual([firstProperty(h.state).id]);
    for (const p of h.state.players) if (p.id !== 'bot_1') p.isBankrupt = true;
    await answer(h, { type: 'selectTarget', cardId: 'hermit', targetType: 'player', effectOnTarget: { type: 'Teleport' }, multiplier: 1 });
    expect(calls[1]!.args).toEqual([firstProperty(h.state).id]);
    await answer(h, { type: 'selectTarget', cardId: 'lovers', targetType: 'player', effectOnTarget: null, multiplier: 1 });
    expect(calls[2]!.args).toEqual(['bot_1']);
  });
});

describe('engine decisions', () => {
  it('turns an engine "skip" into "invest" early in the act when the bot can afford it', async () => {
    const h = await botTable(500);
    h.state.currentTurnCount = 3;
    const space = firstProperty(h.state);
    replaceEngineMethod(h, 'compute_bot_pending_action', () => ({ ResolveInvestment: { space_id: space.id, action: 'skip' } }));
    const calls = recordResolvers(h.state);
    await answer(h, interactions(h).investmentDialog!);
    expect(calls[0]).toMatchObject({ fn: 'resolvePendingAction', args: [true, { investmentAction: 'invest' }] });

    h.state.currentTurnCount = 7;
    await answer(h, interactions(h).investmentDialog!);
    expect(calls[1]).toMatchObject({ fn: 'resolvePendingAction', args: [false, { investmentAction: 'skip' }] });
  });

  it.each([
    ['skip', 3, 500, 200, 'invest'],
    ['skip', 6, 100, 50, 'invest'],
    ['skip', 3, 99, 50, 'skip'],
    ['skip', 3, 199, 200, 'skip'],
    ['skip', 7, 5000, 200, 'skip'],
    ['skip', 0, 5000, 200, 'skip'],
    ['redeem', 2, 5000, 200, 'redeem'],
  ])('normalizeEarlyTurnInvestmentAction(%s, round %i, money %i, cost %i) → %s', (action, round, money, cost, out) => {
    expect(normalizeEarlyTurnInvestmentAction(action, round, money, cost)).toBe(out);
  });

  it('declines and clears on an EndTurn answer, and answers each interaction only once per round', async () => {
    const h = await botTable();
    let asked = 0;
    replaceEngineMethod(h, 'compute_bot_pending_action', () => { asked += 1; return 'EndTurn'; });
    const calls = recordResolvers(h.state, false);
    const stored = await answer(h, interactions(h).playEvent!);
    expect(calls.map((c) => [c.fn, c.args[0]])).toEqual([['resolvePendingAction', false]]);
    expect(h.state.getPlayerPendingAction('bot_1')).toBeNull();

    h.state.setPlayerPendingAction('bot_1', stored, true);
    await h.driver.flow.bots.handlePendingAction(h.state, h.state.getPlayerPendingAction('bot_1')!);
    expect(asked).toBe(1);
    h.state.currentTurnCount += 1;
    await h.driver.flow.bots.handlePendingAction(h.state, h.state.getPlayerPendingAction('bot_1')!);
    expect(asked).toBe(2);
  });

  it('drops an answer nobody could take so the turn can go on', async () => {
    const h = await botTable();
    replaceEngineMethod(h, 'compute_bot_pending_action', () => { throw 'down'; });
    // No interaction system installed: the resolvers do nothing.
    await answer(h, interactions(h).buyPropertyDialog!);
    expect(h.state.getPlayerPendingAction('bot_1')).toBeNull();
    expect(h.log.has('[BotAI] buyPropertyDialog of bot_1 stayed open after answering; clearing it.')).toBe(true);
  });
});

describe('the real engine\'s decisions', () => {
  it('answers every interaction kind through compute_bot_pending_action', async () => {
    const h = await botTable(100000);
    h.state.currentTurnCount = 9;
    const calls = recordResolvers(h.state);
    const sent: string[] = [];
    const send = h.driver.flow.bridge.dispatchWasmCommand.bind(h.driver.flow.bridge);
    vi.spyOn(h.driver.flow.bridge, 'dispatchWasmCommand').mockImplementation((s, id, command) => {
      sent.push(typeof command === 'string' ? command : Object.keys(command)[0]!);
      return send(s, id, command);
    });
    const all = interactions(h);
    const expectations: Array<[string, (c: typeof calls) => void]> = [
      ['buyPropertyDialog', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolvePendingAction', args: [true, undefined] })],
      ['upgradePropertyDialog', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolvePendingAction', args: [true, undefined] })],
      ['landmarkDispute', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolvePendingAction', args: [true, undefined] })],
      ['investmentDialog', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolvePendingAction', args: [true, { investmentAction: 'invest' }] })],
      ['selectTarget', (c) => expect(['p1', 'bot_2']).toContain(c.at(-1)!.args[0])],
      ['playEvent', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolveEvent', args: [1] })],
      ['spaceEventDialog', (c) => expect(c.at(-1)).toMatchObject({ fn: 'resolveSpaceEvent' })],
    ];
    for (const [kind, check] of expectations) {
      const before = calls.length;
      await answer(h, all[kind]!);
      expect(calls.length, kind).toBe(before + 1);
      check(calls);
    }
    // A fork goes back to the engine unchanged as ResolvePath.
    await answer(h, all.chooseDirection!);
    // (a turn that ends meanwhile sends its countdown, which is no answer)
    expect(sent.filter((c) => c !== 'EndTurnCountdown')).toEqual(['ResolvePath']);
    expect(h.log.messages('warn').filter((m) => m.startsWith('[BotAI]'))).toEqual([]);
  });
});
