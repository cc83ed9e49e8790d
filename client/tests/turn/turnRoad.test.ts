import { afterEach, describe, expect, it, vi } from 'vitest';
import type { GameCommand } from '../../core/engine/types';
import { InteractionSystem, installInteractionSystem } from '../../core/interaction';
import type { QueuedAction } from '../../core/queue/types';
import type { RunEvents } from '../../core/hooks';
import { setTurnHooks } from '../../core/turn/hooks';
import { botSeat, card, describeTable, headlessTable, humanSeat, type Harness } from './fixtures';

let harness: Harness | null = null;

afterEach(() => {
  harness?.driver.dispose();
  harness = null;
  vi.restoreAllMocks();
});

function commandName(command: GameCommand): string {
  return typeof command === 'string' ? command : Object.keys(command)[0]!;
}

/** Records the commands sent to the engine, per player. */
function recordCommands(h: Harness): Array<{ playerId: string; name: string; command: GameCommand }> {
  const sent: Array<{ playerId: string; name: string; command: GameCommand }> = [];
  const bridge = h.driver.flow.bridge;
  const send = bridge.dispatchWasmCommand.bind(bridge);
  vi.spyOn(bridge, 'dispatchWasmCommand').mockImplementation((state, playerId, command) => {
    sent.push({ playerId, name: commandName(command), command });
    return send(state, playerId, command);
  });
  return sent;
}

async function fourSeats(): Promise<Harness> {
  harness = await headlessTable([humanSeat('p1'), botSeat('bot_1'), botSeat('bot_2', 1500, 2), botSeat('bot_3', 1500, 3)]);
  return harness;
}

describe('the road of one turn', () => {
  it('plays a card, animates the move, resolves the landing, ends the turn by itself and starts the next seat', async () => {
    const h = await fourSeats();
    const { state, driver } = h;
    const p1 = state.getPlayer('p1')!;
    p1.hand = [card('wands_2'), card('cups_3'), card('swords_4')];
    p1.deck = [card('pentacles_2'), card('wands_5')];
    const sent = recordCommands(h);
    const moves: QueuedAction[] = [];
    driver.queue.onHopWait((_id, action) => { if (action) moves.push(action); });
    // Answer any landing dialog by leaving it (the interaction system is tested on its own).
    const prompts: string[] = [];

    driver.startTurn();
    expect(await driver.waitForHuman()).toBe(true);
    expect(driver.awaitingHuman()).toBe('card');
    expect(state.phase).toBe('WAITING_FOR_INPUT');

    const played = p1.hand[0]!;
    const playing = state.playMovementCard('p1', played.id, 1, false, false, false) as Promise<boolean>;
    // The engine walked the token; the queue will carry the drawn token along the path.
    const move = driver.queue.history.find((a) => a.type === 'MOVE')!;
    const path = (move.payload as { path: string[] }).path;
    expect(sent[0]).toEqual({ playerId: 'p1', name: 'PlayCard', command: { PlayCard: { card_id: played.id, multiplier: 1 } } });
    expect(path).toHaveLength(3);
    expect(path[0]).toBe('start');
    expect(p1.position).toBe(path[2]);
    expect(p1.visualPosition).toBe('start');
    expect(state.hasActedThisTurn).toBe(true);
    expect(p1.discardPile.map((c) => c.id)).toContain(played.id);
    expect(p1.hand.some((c) => c.id === played.id)).toBe(false);
    expect(p1.hand).toHaveLength(3);
    expect(state.logs[0]).toEqual({ key: 'log_card_used', params: { player: 'P1', card: played.name_en } });
    expect(await playing).toBe(true);
    expect(await state.playMovementCard('p1', p1.hand[0]!.id)).toBe(false);

    await driver.runUntil(() => {
      const prompt = driver.awaitingHuman() === 'prompt' ? state.pendingAction : null;
      if (prompt) {
        prompts.push(prompt.type);
        state.setPlayerPendingAction('p1', null);
      }
      return state.currentPlayer?.id !== 'p1';
    });
    expect(moves[0]?.playerId).toBe('p1');
    expect(driver.hopsAnswered).toBeGreaterThan(0);
    expect(p1.visualPosition).toBe(p1.position);
    expect(sent[1]).toEqual({ playerId: 'p1', name: 'ResolveSpace',
      command: { ResolveSpace: { space_id: path[2], ignore_rent: false, multiplier: 1 } } });
    const types = driver.queue.history.map((a) => a.type);
    expect(types.indexOf('RESOLVE_SPACE')).toBeGreaterThan(types.indexOf('MOVE'));
    expect(driver.queue.history.some((a) => a.description === 'Turn Transition')).toBe(true);
    expect(h.log.messages('info').some((m) => m.startsWith('[GameState] checkAutoEndTurn → endCurrentTurn for P1 (T1/'))).toBe(true);
    expect(state.currentPlayer?.id).toBe('bot_1');
    expect(prompts.length).toBeLessThanOrEqual(1);
  });

  it('goes round the table: every bot plays through the engine and the human gets the next round', async () => {
    const h = await fourSeats();
    const { state, driver } = h;
    installInteractionSystem(state, new InteractionSystem());
    const sent = recordCommands(h);
    driver.startTurn();
    for (let round = 1; round <= 3; round++) {
      expect(await driver.waitForHuman(), describeTable(h)).toBe(true);
      expect(state.currentTurnCount).toBe(round);
      await answerHuman(h);
    }
    const botPlays = sent.filter((s) => s.playerId.startsWith('bot_') && s.name === 'PlayCard');
    expect(new Set(botPlays.map((s) => s.playerId))).toEqual(new Set(['bot_1', 'bot_2', 'bot_3']));
    expect(state.players.every((p) => p.money >= 0)).toBe(true);
    expect(h.log.messages('error')).toEqual([]);
  });
});

/** The scripted human: plays its first card, accepts what it can afford, takes the first fork and target. */
async function answerHuman(h: Harness): Promise<void> {
  const { state, driver } = h;
  const p1 = state.getPlayer('p1')!;
  expect(await state.playMovementCard('p1', p1.hand[0]!.id)).toBe(true);
  await driver.runUntil(() => {
    if (driver.awaitingHuman() === 'prompt') void answerPrompt(h);
    return state.currentPlayer?.id !== 'p1';
  });
}

async function answerPrompt(h: Harness): Promise<void> {
  const { state } = h;
  const action = state.pendingAction;
  if (!action || action._resolving) return;
  action._resolving = true;
  switch (action.type) {
    case 'chooseDirection': await state.resolvePathSelection(0, false, action); break;
    case 'selectTarget': await state.resolveTarget(state.players.find((p) => p.id !== 'p1')!.id, false, action); break;
    case 'playEvent': await state.resolveEvent(1, false, action); break;
    case 'spaceEventDialog': await state.resolveSpaceEvent(false, action); break;
    default: await state.resolvePendingAction(true, false, undefined, action);
  }
}

describe('run hooks around a card play', () => {
  it('sends a nudged play, reports the play to the run and draws the human with the run\'s draw', async () => {
    harness = await headlessTable([humanSeat('p1'), botSeat('bot_1')]);
    const { state, driver } = harness;
    const p1 = state.getPlayer('p1')!;
    p1.hand = [card('wands_3')];
    const calls: string[] = [];
    let reported: { path: string[]; reversed: boolean } | null = null;
    setTurnHooks(state, {
      stepDeltaFor: () => 1,
      onStepDeltaUsed: (_s, _p, d) => calls.push(`nudge ${d}`),
      landingPreviewPath: () => [],
      drawHumanHand: () => calls.push('draw'),
      onHumanCardPlayed: (_s, _p, c, reversed, path) => { calls.push(`played ${c.cardId}`); reported = { path, reversed }; },
    });
    const floats: string[] = [];
    state.delegates.floatText = (t) => floats.push(t);
    const sent = recordCommands(harness);
    driver.startTurn();
    await driver.waitForHuman();
    const departure = p1.position;
    expect(await state.playMovementCard('p1', p1.hand[0]!.id, 1, false, false, true)).toBe(true);
    expect(sent[0]!.command).toEqual({ PlayNudgedCard: { card_id: expect.any(String), multiplier: 1, is_reversed: true, step_delta: 1 } });
    expect(calls).toEqual(['draw', 'nudge 1', 'draw', 'played wands_3']);
    expect(floats).toContain('🧭 Fate Compass +1 Step! Destiny Bent!');
    expect(reported).toEqual({ path: [departure, p1.position], reversed: true });
  });
});

describe('engine loading and landings', () => {
  it('loads the engine on the first card play while holding a lock, then plays', async () => {
    harness = await headlessTable([humanSeat('p1'), botSeat('bot_1')]);
    const { state, driver } = harness;
    state.engine = null;
    state.getPlayer('p1')!.hand = [card('wands_2')];
    driver.startTurn();
    await driver.waitForHuman();
    const playing = state.playMovementCard('p1', state.getPlayer('p1')!.hand[0]!.id) as Promise<boolean>;
    expect(state.asyncLocks).toBe(1);
    expect(await playing).toBe(true);
    expect(state.engine).not.toBeNull();
    expect(state.asyncLocks).toBe(0);
    expect(state.hasActedThisTurn).toBe(true);
  });

  it('lets a street trap take the place of the landing', async () => {
    harness = await headlessTable([humanSeat('p1'), botSeat('bot_1')]);
    const { state } = harness;
    const trapped: string[] = [];
    setTurnHooks(state, { tileTrapBeforeResolve: (_s, p) => { trapped.push(p.position); return true; } });
    const sent = recordCommands(harness);
    await state.resolveSpace(state.getPlayer('p1')!);
    expect(trapped).toEqual(['start']);
    expect(sent).toEqual([]);
  });

  it('uses up a bot card\'s prank seal and fires its prank after the merge', async () => {
    harness = await headlessTable([botSeat('bot_1'), humanSeat('p1')]);
    const { state } = harness;
    const bot = state.getPlayer('bot_1')!;
    bot.hand = [{ ...card('wands_2'), prankAffix: 'banana' }];
    const played = bot.hand[0]!;
    const pranks: string[] = [];
    let departure = '';
    setTurnHooks(state, {
      executeCardPrank: (_s, p, c, affix) => pranks.push(`${p.id}:${c.cardId}:${String(affix)}:${String(c.prankAffix)}`),
      activeRun: () => ({ onBotMoveCompleted: (_s: unknown, _b: unknown, from: string) => { departure = from; } }) as unknown as RunEvents,
    });
    state.hasActedThisTurn = false;
    expect(await state.playMovementCard('bot_1', played.id)).toBe(true);
    expect(pranks).toEqual(['bot_1:wands_2:banana:undefined']);
    expect(departure).toBe('start');
    expect(bot.hand).toHaveLength(3);
  });
});
