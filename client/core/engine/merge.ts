// Folds an engine command result into the game state and queues what the player should see.
import { toRaw } from 'vue';
import type { Space } from '../board/types';
import type { QueuedAction } from '../queue/types';
import { CardCatalog, newCardInstanceId } from '../state/CardCatalog';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer, Modifier, PendingAction } from '../state/types';
import { normalizePendingAction } from './pendingAction';
import { mergeTexts } from './texts';
import { noteMoneyChanges } from '../economy/moneyLog';
import { isUnicorn, stakeValue } from '../economy/stakes';
import type { CommandResult, GameCommand, WireModifier, WirePlayer } from './types';

export const RESULT_HAND_LIMIT = 3;
const HUB_START_POOL = 300;
const COST_COMMANDS = new Set(['ResolveBuyProperty', 'ResolveUpgradeProperty', 'ResolveInvestment', 'ResolveLandmarkDispute']);
const MULTIPLIER_COMMANDS = ['PlayCard', 'MovePlayer', 'ResolvePath', 'ResolveTarget'];

type Raw = Record<string, unknown>;

function field(raw: Raw, camel: string, snake: string): unknown {
  return raw[camel] ?? raw[snake];
}

/** True when the record carries the key with an explicit null (as opposed to leaving it out). */
function reportedNull(raw: Raw, camel: string, snake: string): boolean {
  return raw[camel] === null || (raw[camel] === undefined && raw[snake] === null);
}

/** Writes through the reactive proxy only when the value changes (most fields of a result do not). */
function put<T extends object, K extends keyof T>(target: T, key: K, value: T[K]): void {
  if (toRaw(target)[key] !== value) target[key] = value;
}

function isNum(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v);
}

function nonBlank(v: unknown): v is string {
  return typeof v === 'string' && v.trim() !== '';
}

export function commandName(command: GameCommand | null | undefined): string | null {
  if (!command) return null;
  if (typeof command === 'string') return command;
  return Object.keys(command)[0] ?? null;
}

function commandBody(command: GameCommand | null | undefined): Raw | null {
  if (!command || typeof command === 'string') return null;
  const body = Object.values(command)[0];
  return body && typeof body === 'object' ? (body as Raw) : null;
}

function shareEntries(shares: unknown): Array<[string, number]> {
  if (!shares || typeof shares !== 'object') return [];
  const entries = shares instanceof Map ? [...shares.entries()] : Object.entries(shares);
  return entries.filter((e): e is [string, number] => isNum(e[1]));
}

/**
 * Visits the numeric stakes of a space in record order. Read in place: the stakes of every space are read
 * before and after each command, where listing them first was most of the cost.
 */
function eachShare(shares: unknown, visit: (id: string, n: number) => void): void {
  if (!shares || typeof shares !== 'object') return;
  if (shares instanceof Map) {
    for (const [id, n] of shares) if (isNum(n)) visit(id, n);
    return;
  }
  const record = shares as Record<string, unknown>;
  for (const id of Object.keys(record)) {
    const n = record[id];
    if (isNum(n)) visit(id, n);
  }
}

interface SpaceBefore {
  pool: number | undefined;
  level: number;
  unicorn: boolean;
  stake: number;
  /** Owner and positive stakeholders, to tell whether anyone's property list can have changed. */
  holders: string;
}

/** A space the result reports, with how it looked before the merge. */
interface Touched {
  space: Space;
  before: SpaceBefore;
}

function holdersOf(space: Space): string {
  let key = space.ownerId ?? '';
  eachShare(space.investorShares, (id, n) => { if (n > 0) key += `|${id}`; });
  return key;
}

function spaceBefore(raw: Space, localId: string): SpaceBefore {
  return {
    pool: raw.investmentPool, level: raw.level, unicorn: isUnicorn(raw), stake: stakeValue(raw, localId),
    holders: holdersOf(raw),
  };
}

/** Board position of each space id, per board array (a new act builds a new array). */
const boardOrder = new WeakMap<readonly Space[], Map<string, number>>();

function orderOf(board: readonly Space[]): Map<string, number> {
  let order = boardOrder.get(board);
  if (!order) {
    order = new Map(board.map((s, i) => [s.id, i] as const));
    boardOrder.set(board, order);
  }
  return order;
}

/**
 * The table's (reactive) space of an id, found through the position index of the raw board; an index
 * that no longer matches (a board refilled or grown in place) is rebuilt.
 */
function spaceOf(state: GameState, id: string): Space | undefined {
  const raw = toRaw(state.board);
  const order = orderOf(raw);
  let index = order.get(id);
  if (index === undefined ? order.size !== raw.length : raw[index]?.id !== id) {
    boardOrder.delete(raw);
    index = orderOf(raw).get(id);
  }
  return index === undefined ? undefined : state.board[index];
}

/** Plain-data equality of two stake records (the engine sends a new record with every result). */
function sameShares(current: unknown, incoming: Array<[string, number]>): boolean {
  if (!current || typeof current !== 'object' || current instanceof Map) return false;
  const record = current as Record<string, unknown>;
  const keys = Object.keys(record);
  return keys.length === incoming.length && incoming.every(([id, n], i) => keys[i] === id && record[id] === n);
}

/** Rebuilds a result hand from the catalogue: at most three cards, unique instance ids. */
export function rebuildHand(cards: readonly unknown[]): CardInstance[] {
  const hand: CardInstance[] = [];
  const used = new Set<string>();
  for (const raw of cards.slice(0, RESULT_HAND_LIMIT)) {
    const c = (raw ?? {}) as Raw;
    const cardId = String(field(c, 'cardId', 'card_id') ?? c.id ?? 'card');
    const id = nonBlank(c.id) && !used.has(c.id) ? c.id : newCardInstanceId(cardId);
    used.add(id);
    const def = CardCatalog.findDefinition(cardId);
    hand.push(def ? CardCatalog.hydrateCardFromDef(def, id) : {
      id, cardId, name: cardId, name_zh: cardId, name_en: cardId,
      rankedMode: { desc_zh: '', desc_en: '', effects: [] },
    });
  }
  return hand;
}

function sameList(a: readonly unknown[] | undefined, b: readonly unknown[]): boolean {
  return !!a && a.length === b.length && a.every((v, i) => v === b[i]);
}

function sameModifiers(a: readonly Modifier[] | undefined, b: readonly WireModifier[]): boolean {
  return !!a && a.length === b.length && a.every((m, i) => {
    const n = b[i]!;
    return m.type === n.type && m.durationTurns === n.durationTurns && m.value === n.value
      && (m.sourcePlayerId ?? null) === (n.sourcePlayerId ?? null);
  });
}

/** The seat already holds exactly these instances (so a catalogue rebuild would give the same hand). */
function handUnchanged(current: readonly CardInstance[] | undefined, incoming: readonly unknown[]): boolean {
  if (!current || current.length !== Math.min(incoming.length, RESULT_HAND_LIMIT)) return false;
  const seen = new Set<string>();
  return current.every((card, i) => {
    const c = (incoming[i] ?? {}) as Raw;
    if (!nonBlank(c.id) || c.id !== card.id || seen.has(card.id)) return false;
    seen.add(card.id);
    return field(c, 'cardId', 'card_id') === card.cardId && CardCatalog.findDefinition(card.cardId) !== undefined;
  });
}

function mergePlayer(state: GameState, seat: ClientPlayer, rp: WirePlayer, ctx: {
  actorId: string; moved: boolean; path: string[]; drawn: string | undefined;
}): void {
  const raw = rp as Raw;
  const newPos = rp.position;
  if (nonBlank(newPos) && newPos !== ctx.drawn) {
    if (seat.id === ctx.actorId && ctx.moved) {
      seat.visualPosition = ctx.path[0];
    } else {
      state.actionQueue.push({
        type: 'TELEPORT', playerId: seat.id,
        payload: { prevPos: ctx.drawn ?? seat.position, targetPos: newPos },
        description: `Teleported to ${newPos}`,
      });
    }
  } else if (!ctx.moved && nonBlank(newPos) && !state.actionQueue.activeMoveByPlayer[seat.id]) {
    seat.visualPosition = newPos;
  }

  if (isNum(rp.money)) put(seat, 'money', rp.money);
  if (isNum(rp.energy)) put(seat, 'energy', rp.energy);
  for (const [camel, snake] of [
    ['netWorth', 'net_worth'], ['maxEnergy', 'max_energy'], ['gems', 'gems'], ['stars', 'stars'],
    ['shields', 'shields'], ['abyssKeys', 'abyss_keys'],
  ] as const) {
    const v = field(raw, camel, snake);
    if (isNum(v)) put(seat, camel, v);
  }
  if (nonBlank(newPos)) put(seat, 'position', newPos);
  const prev = field(raw, 'previousPosition', 'previous_position');
  if (nonBlank(prev)) put(seat, 'previousPosition', prev);
  const bankrupt = field(raw, 'isBankrupt', 'is_bankrupt');
  if (typeof bankrupt === 'boolean') put(seat, 'isBankrupt', bankrupt);
  const jailed = field(raw, 'inJail', 'in_jail');
  if (typeof jailed === 'boolean') put(seat, 'inJail', jailed);
  const jailTurns = field(raw, 'jailTurns', 'jail_turns');
  if (isNum(jailTurns)) put(seat, 'jailTurns', jailTurns);

  if (Array.isArray(rp.relics) && !sameList(toRaw(seat).relics, rp.relics)) seat.relics = [...rp.relics];
  if (Array.isArray(rp.modifiers) && !sameModifiers(toRaw(seat).modifiers, rp.modifiers)) {
    seat.modifiers = rp.modifiers.map((m) => ({ ...m }));
  }
  const piggy = field(raw, 'piggyBank', 'piggy_bank');
  if (piggy !== undefined) put(seat, 'piggyBank', piggy as ClientPlayer['piggyBank']);
  const season = field(raw, 'seasonPass', 'season_pass');
  if (season !== undefined) put(seat, 'seasonPass', season as ClientPlayer['seasonPass']);
  const tree = field(raw, 'treeNodes', 'tree_nodes');
  if (Array.isArray(tree)) {
    const nodes = tree.filter((n): n is number => Number.isInteger(n) && n >= 1 && n <= 10);
    if (!sameList(toRaw(seat).treeNodes, nodes)) seat.treeNodes = nodes;
  }
  // An explicit null settles the landing; only an absent key leaves the marker alone.
  const unsettled = field(raw, 'unsettledSpaceId', 'unsettled_space_id');
  if (unsettled !== undefined || reportedNull(raw, 'unsettledSpaceId', 'unsettled_space_id')) {
    put(seat, 'unsettledSpaceId', nonBlank(unsettled) ? unsettled : null);
  }

  if (Array.isArray(rp.hand)) {
    if (!handUnchanged(toRaw(seat).hand, rp.hand)) seat.hand = rebuildHand(rp.hand);
    state.hooks.view.reconcileHandPrankAffixes?.(state, seat);
  }
}

function mergeSpace(state: GameState, space: Space, ms: Raw, before: SpaceBefore | undefined, actorId: string,
  texts: ReturnType<typeof mergeTexts>): void {
  const oldPool = before?.pool;
  const oldLevel = before?.level ?? space.level;
  const incomingPool = field(ms, 'investmentPool', 'investment_pool');
  const isHub = space.type === 'crossroads';

  if (isHub && isNum(incomingPool) && isNum(oldPool)) {
    if (oldPool > 0 && incomingPool > oldPool) state.hooks.view.floatText?.(texts.hubPool(incomingPool - oldPool));
    if (oldPool > HUB_START_POOL && incomingPool <= HUB_START_POOL) {
      state.emitVisualEvent('jackpot', { spaceId: space.id, playerId: actorId });
    }
  }

  // Unchanged fields are not written: every write goes through the reactive proxy, and most of a
  // reported space is what the table already shows.
  const raw = toRaw(space);
  const owner = field(ms, 'ownerId', 'owner_id');
  put(space, 'ownerId', nonBlank(owner) ? owner : null);
  if (isNum(ms.level)) put(space, 'level', ms.level);
  if (isNum(ms.price) && ms.price > 0) put(space, 'price', ms.price);
  const rent = field(ms, 'baseRent', 'base_rent');
  if (isNum(rent) && rent > 0) put(space, 'baseRent', rent);
  if (isNum(incomingPool)) put(space, 'investmentPool', incomingPool);
  else if (isHub) put(space, 'investmentPool', isNum(raw.investmentPool) ? raw.investmentPool : HUB_START_POOL);
  else if ('investmentPool' in raw) delete space.investmentPool;
  const shares = field(ms, 'investorShares', 'investor_shares');
  if (shares && typeof shares === 'object') {
    const entries = shareEntries(shares);
    if (!sameShares(raw.investorShares, entries)) space.investorShares = Object.fromEntries(entries);
  } else if ('investorShares' in raw) delete space.investorShares;
  const giant = field(ms, 'isGiantLandmark', 'is_giant_landmark');
  if (typeof giant === 'boolean') put(space, 'isGiantLandmark', giant);
  if ('isRomanticLandmark' in ms || 'is_romantic_landmark' in ms) {
    const romantic = field(ms, 'isRomanticLandmark', 'is_romantic_landmark');
    if (typeof romantic === 'boolean') put(space, 'isRomanticLandmark', romantic);
    else if ('isRomanticLandmark' in raw) delete space.isRomanticLandmark;
  }
  if ('spaceEvent' in ms || 'space_event' in ms) {
    const event = field(ms, 'spaceEvent', 'space_event');
    if (event && typeof event === 'object') space.spaceEvent = event as Space['spaceEvent'];
    else delete space.spaceEvent;
  }

  const newPool = space.investmentPool ?? 0;
  const poolGrew = newPool > (oldPool ?? 0);
  if (space.type === 'property' && before && !before.unicorn && isUnicorn(space) && poolGrew) {
    state.emitVisualEvent('unicorn', { spaceId: space.id, playerId: actorId });
    state.hooks.view.floatText?.(texts.unicornBell());
  } else if (poolGrew || (space.level > oldLevel && nonBlank(space.ownerId))) {
    state.emitVisualEvent('landmark', { spaceId: space.id, playerId: actorId });
  }
}

/** Spaces a player owns or holds a positive share of. */
export function recomputeProperties(state: GameState): void {
  const owned = new Map<string, string[]>();
  for (const p of state.players) owned.set(p.id, []);
  for (const space of toRaw(state.board)) {
    const holders = new Set<string>();
    if (space.ownerId) holders.add(space.ownerId);
    eachShare(space.investorShares, (id, n) => { if (n > 0) holders.add(id); });
    for (const id of holders) owned.get(id)?.push(space.id);
  }
  for (const p of state.players) {
    const list = owned.get(p.id) ?? [];
    if (!sameList(toRaw(p).properties, list)) p.properties = list;
  }
}

/** Notices of the local player's stakes a rival's command changed; only reported spaces can change. */
function stakeNotices(state: GameState, touched: ReadonlyMap<string, Touched>, actorId: string,
  texts: ReturnType<typeof mergeTexts>): void {
  const candidates = [...touched.values()].filter((t) => t.before.stake > 0).map((t) => toRaw(t.space));
  if (candidates.length === 0) return;
  // In board order, as the log always listed them.
  if (candidates.length > 1) {
    const order = orderOf(toRaw(state.board));
    candidates.sort((a, b) => (order.get(a.id) ?? 0) - (order.get(b.id) ?? 0));
  }
  const localId = state.getLocalPlayerId();
  const actorName = state.getPlayer(actorId)?.name ?? actorId;
  const localize = state.hooks.view.localizeSpaceName ?? ((name: string) => name);
  for (const space of candidates) {
    const old = touched.get(space.id)?.before.stake ?? 0;
    if (old <= 0) continue;
    const now = stakeValue(space, localId);
    if (now === old) continue;
    const name = localize(space.name);
    if (now > old) {
      state.addLog('log_system', { msg: texts.coInvestLog(actorName, name, now - old, now) });
      state.hooks.view.floatText?.(texts.coInvestFloat(now - old), { playerId: localId });
    } else if (now < old && now === 0) {
      state.addLog('log_system', { msg: texts.evictedLog(actorName, name, old) });
      state.hooks.view.floatText?.(texts.evictedFloat(old), { playerId: localId });
    } else if (now < old) {
      state.addLog('log_system', { msg: texts.raidLog(actorName, name, old - now, now) });
      state.hooks.view.floatText?.(texts.raidFloat(old - now), { playerId: localId });
    }
  }
}

function samePrompt(last: QueuedAction | undefined, action: PendingAction): boolean {
  if (!last || last.type !== 'PROMPT') return false;
  const p = (last.payload ?? {}) as PendingAction;
  return (last.playerId ?? p.playerId) === action.playerId && p.type === action.type && p.spaceId === action.spaceId;
}

/**
 * Merges a command result for the acting player. `command` is what was sent (it decides cost and the
 * multiplier of the follow-up landing).
 */
export function handleWasmCommandResult(state: GameState, result: CommandResult, playerId: string,
  command: GameCommand | null = null): void {
  const res = result as Raw;
  const texts = mergeTexts(state.hooks.view.text);
  const queue = state.actionQueue;

  // 1–2. What the table looked like before.
  const drawn = new Map<string, string | undefined>();
  for (const p of state.players) drawn.set(p.id, p.visualPosition || p.position);
  const localId = state.getLocalPlayerId();
  // Only the spaces the result reports can change: they alone are read before and merged after (the
  // whole board was read twice per command before).
  const mutated = field(res, 'mutatedSpaces', 'mutated_spaces');
  const reported = Array.isArray(mutated) ? (mutated as Raw[]) : [];
  const touched = new Map<string, Touched>();
  for (const ms of reported) {
    const space = ms && typeof ms.id === 'string' && !touched.has(ms.id) ? spaceOf(state, ms.id) : undefined;
    if (space) touched.set(space.id, { space, before: spaceBefore(toRaw(space), localId) });
  }

  // 3–4. Players.
  const path = Array.isArray(result.path) ? result.path.filter(nonBlank) : [];
  const moved = path.length > 1;
  const resultPlayers = Array.isArray(result.players) ? result.players : [];
  let actorResult: WirePlayer | undefined;
  for (const rp of resultPlayers) {
    const seat = rp && state.getPlayer(rp.id);
    if (!seat) continue;
    if (rp.id === playerId) actorResult = rp;
    mergePlayer(state, seat, rp, { actorId: playerId, moved, path, drawn: drawn.get(rp.id) });
  }

  // 5.
  const frenzy = field(res, 'frenzyTurnsLeft', 'frenzy_turns_left');
  if (isNum(frenzy)) state.frenzyTurnsLeft = frenzy;

  // 6.
  const actor = state.getPlayer(playerId);
  if (!actor) return;

  // 7. Spaces; the property lists are rebuilt only when an owner or stakeholder changed.
  if (touched.size > 0) {
    for (const ms of reported) {
      const entry = ms && typeof ms.id === 'string' ? touched.get(ms.id) : undefined;
      if (entry) mergeSpace(state, entry.space, ms, entry.before, playerId, texts);
    }
    let holdersChanged = false;
    for (const t of touched.values()) if (holdersOf(toRaw(t.space)) !== t.before.holders) holdersChanged = true;
    if (holdersChanged) recomputeProperties(state);
  }

  // 8.
  if (playerId !== localId) stakeNotices(state, touched, playerId, texts);

  // 9. Pending action.
  const rawPending = field(res, 'pendingAction', 'pending_action') as PendingAction | null | undefined;
  let stored: PendingAction | null = null;
  if (rawPending && typeof rawPending === 'object' && typeof rawPending.type === 'string') {
    const owner = nonBlank(rawPending.playerId) ? rawPending.playerId
      : nonBlank(rawPending.player_id) ? rawPending.player_id : playerId;
    stored = normalizePendingAction(state, rawPending, owner);
    state.setPlayerPendingAction(owner, stored, true);
    stored = state.getPlayerPendingAction(owner) ?? stored;
  } else {
    state.setPlayerPendingAction(playerId, null, true);
  }

  // 10.
  state.sync();

  // 11. Movement.
  if (moved) {
    const reportedPrev = actorResult ? field(actorResult as Raw, 'previousPosition', 'previous_position') : undefined;
    if (!nonBlank(reportedPrev)) actor.previousPosition = path[path.length - 2] ?? null;
    actor.visualPosition = path[0];
    queue.push({
      type: 'MOVE', playerId,
      payload: { prevPos: path[0], targetPos: actor.position, path: [...path] },
      description: `Moved to ${actor.position}`,
    });
  }

  // 12. Money events.
  const events = Array.isArray(result.events) ? result.events : [];
  const moneyEvents = events.filter((e): e is Extract<typeof e, { type: 'moneyChanged' }> =>
    !!e && e.type === 'moneyChanged' && isNum((e as Raw).amount));
  const name = commandName(command);
  const isCost = moneyEvents.some((e) => e.amount < 0) || (name !== null && COST_COMMANDS.has(name));
  let frenzyChangedMoney = false;
  for (const event of moneyEvents) {
    const target = String(field(event as Raw, 'playerId', 'player_id') ?? playerId);
    let amount = event.amount;
    const seat = state.getPlayer(target);
    if (state.frenzyTurnsLeft > 0 && amount > 0 && !isCost && seat) {
      seat.money = Math.max(0, seat.money + 2 * amount);
      amount *= 3;
      frenzyChangedMoney = true;
    }
    if (amount > 0) {
      state.hooks.view.addMoneyDisplayOffset?.(target, amount);
      queue.push({ type: 'FLOAT_TEXT', playerId: target, payload: { amount }, description: `Money +${amount}` });
      queue.push({ type: 'FLYING_COINS', playerId: target, payload: { amount }, description: `Coins +${amount}` });
    } else {
      queue.push({ type: 'FLOAT_TEXT', playerId: target, payload: { amount }, description: `Money ${amount}` });
    }
  }
  if (frenzyChangedMoney) state.sync();
  noteMoneyChanges(state, command, playerId, moneyEvents.map((e) => ({
    playerId: String(field(e as Raw, 'playerId', 'player_id') ?? playerId), amount: e.amount,
  })));

  // 13.
  if (moved) state.hooks.view.handleMovePathPranks?.(state, playerId, [...path]);

  // 14.
  if (stored && !samePrompt(queue.queue[queue.queue.length - 1], stored)) {
    queue.push({ type: 'PROMPT', playerId: stored.playerId, payload: stored, description: `Prompt: ${stored.type}` });
  }

  // 15. Turn flow.
  if (name !== 'EndTurn' && name !== 'EndTurnCountdown' && !stored) {
    const unsettled = actorResult ? field(actorResult as Raw, 'unsettledSpaceId', 'unsettled_space_id') : undefined;
    const prevReportedNull = actorResult !== undefined
      && reportedNull(actorResult as Raw, 'previousPosition', 'previous_position');
    if ((moved && !prevReportedNull) || nonBlank(unsettled)) {
      const body = commandBody(command);
      const m = name !== null && MULTIPLIER_COMMANDS.includes(name) && body && isNum(body.multiplier) ? body.multiplier : 1;
      const spaceId = nonBlank(unsettled) ? unsettled : actor.position;
      queue.push({
        type: 'RESOLVE_SPACE', playerId,
        payload: { spaceId, ignoreRent: false, stealProperty: false, multiplier: m },
        description: `Resolve space ${spaceId}`,
      });
    } else {
      queue.push({ type: 'END_TURN', playerId, description: `End turn for ${playerId}` });
    }
  }

  // 16.
  queue.resume();
}
