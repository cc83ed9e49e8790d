// velmora_core: the rules engine as an ES module. Values in and out are plain
// objects; every failure is thrown as a plain string.
import createCore from './velmora_core_glue.js';

let core = null;
let loading = null;

function isNode() {
  return typeof process !== 'undefined' && !!(process.versions && process.versions.node) && typeof window === 'undefined';
}

async function instantiate(options) {
  const settings = { ...options };
  if (isNode() && !settings.wasmBinary) {
    // Node's fetch refuses file URLs, so the binary is handed over directly.
    const fsName = 'node:fs/promises';
    const fs = await import(/* @vite-ignore */ fsName);
    settings.wasmBinary = await fs.readFile(new URL('./velmora_core.wasm', import.meta.url));
  }
  return createCore(settings);
}

/** Fetches (or reads) and instantiates the module; later calls reuse it. */
export default function init(options = {}) {
  if (core) return Promise.resolve();
  if (!loading) {
    loading = instantiate(options).then(
      (m) => {
        core = m;
      },
      (e) => {
        loading = null;
        throw typeof e === 'string' ? e : `[Engine] Failed to load velmora_core: ${e && e.message ? e.message : e}`;
      },
    );
  }
  return loading;
}

function needCore() {
  if (!core) throw '[Engine] velmora_core is not initialised: await the default export first';
  return core;
}

const bigintAsNumber = (_k, v) => (typeof v === 'bigint' ? Number(v) : v);

function toJson(value, prefix) {
  const input = value === undefined ? null : value;
  let text;
  try {
    // A replacer takes JSON.stringify off its fast path, so it is only used
    // when the value holds a BigInt (which plain stringify refuses).
    text = JSON.stringify(input);
  } catch (first) {
    try {
      text = JSON.stringify(input, bigintAsNumber);
    } catch (e) {
      throw `${prefix}${e && e.message ? e.message : e}`;
    }
  }
  return text === undefined ? 'null' : text;
}

function unwrap(answer) {
  if (answer.charCodeAt(0) === 107 /* k */) {
    return answer.length > 1 ? JSON.parse(answer.slice(1)) : undefined;
  }
  throw answer.slice(1);
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The hot calls hand their argument texts over as UTF-8 bytes written straight
// into the module's input buffer and read the answer's bytes back, which is
// much cheaper than converting long strings character by character.
function callWithTexts(handle, texts, call) {
  let capacity = 0;
  for (const t of texts) capacity += t.length * 3; // worst case of UTF-16 to UTF-8
  const ptr = handle.input_buffer(capacity);
  const heap = core.HEAPU8; // read after the call: a grown memory has a new buffer
  const lengths = [];
  let at = ptr;
  for (const t of texts) {
    const { written } = encoder.encodeInto(t, heap.subarray(at, ptr + capacity));
    lengths.push(written);
    at += written;
  }
  const length = call(lengths); // negative: the answer is a failure text
  const answer = handle.answer_ptr();
  const text = decoder.decode(core.HEAPU8.subarray(answer, answer + Math.abs(length)));
  if (length < 0) throw text;
  return JSON.parse(text);
}

// A fault inside the module (a trap) still reaches the caller as a text, like
// every other failure.
function guarded(call) {
  try {
    return call();
  } catch (e) {
    throw typeof e === 'string' ? e : `[Engine] internal error: ${e && e.message ? e.message : String(e)}`;
  }
}

function asText(value) {
  return typeof value === 'string' ? value : String(value);
}

export function init_core() {
  needCore().init_core();
}

export function process_dice_roll(player, dice) {
  const prefix = '[Engine] Failed to deserialize player in process_dice_roll: ';
  if (typeof dice !== 'number' || !Number.isInteger(dice) || dice < 0 || dice > 0xffffffff) {
    throw `${prefix}invalid dice value ${String(dice)}, expected u32`;
  }
  return guarded(() => unwrap(needCore().process_dice_roll(toJson(player, prefix), dice)));
}

export class Engine {
  constructor() {
    this._handle = new (needCore().EngineHandle)();
  }

  _h() {
    if (!this._handle) throw '[Engine] Engine has been freed';
    return this._handle;
  }

  set_board(spaces) {
    guarded(() => unwrap(this._h().set_board(toJson(spaces, '[Engine] Failed to deserialize board: '))));
  }

  set_game_data(data) {
    guarded(() => unwrap(this._h().set_game_data(toJson(data, '[Engine] Failed to deserialize game_data: '))));
  }

  get_game_data() {
    return guarded(() => unwrap(this._h().get_game_data()));
  }

  set_game_mode(mode) {
    unwrap(this._h().set_game_mode(asText(mode)));
  }

  set_seed(seed) {
    let value;
    try {
      value = BigInt.asUintN(64, BigInt(seed));
    } catch (e) {
      throw `[Engine] Invalid seed: ${String(seed)}`;
    }
    unwrap(this._h().set_seed(value.toString()));
  }

  // Simulations and replays only: the bots' noise from this seed instead of the operating system.
  set_bot_noise_seed(seed) {
    let value;
    try {
      value = BigInt.asUintN(64, BigInt(seed));
    } catch (e) {
      throw `[Engine] Invalid seed: ${String(seed)}`;
    }
    unwrap(this._h().set_bot_noise_seed(value.toString()));
  }

  send_command(players, playerId, command) {
    const p = toJson(players, '[Engine] Failed to deserialize players: ');
    const c = toJson(command, '[Engine] Failed to deserialize command: ');
    const h = this._h();
    const id = asText(playerId);
    return guarded(() => callWithTexts(h, [p, c], ([pn, cn]) => h.send_command_input(pn, id, cn)));
  }

  // What the command would do, on a copy of the table: the table and the seeded
  // stream stay as they were. A command the engine would refuse is answered
  // with its failure text in `refused`, not thrown.
  quote_command(players, playerId, command) {
    const p = toJson(players, '[Engine] Failed to deserialize players: ');
    const c = toJson(command, '[Engine] Failed to deserialize command: ');
    const h = this._h();
    const id = asText(playerId);
    return guarded(() => callWithTexts(h, [p, c], ([pn, cn]) => h.quote_command_input(pn, id, cn)));
  }

  compute_bot_turn(players, playerId, persona) {
    const p = toJson(players, '[BotAI] compute_bot_turn: failed to deserialize players: ');
    const h = this._h();
    const id = asText(playerId);
    const who = asText(persona);
    return guarded(() => callWithTexts(h, [p], ([pn]) => h.compute_bot_turn_input(pn, id, who)));
  }

  compute_bot_pending_action(players, playerId, pendingAction, persona) {
    const a = toJson(pendingAction, '[Engine] Failed to deserialize pending action: ');
    const p = toJson(players, '[BotAI] compute_bot_pending_action: failed to deserialize players: ');
    const h = this._h();
    const id = asText(playerId);
    const who = asText(persona);
    return guarded(() => callWithTexts(h, [p, a], ([pn, an]) => h.compute_bot_pending_action_input(pn, id, an, who)));
  }

  free() {
    if (this._handle) {
      this._handle.delete();
      this._handle = null;
    }
  }
}
