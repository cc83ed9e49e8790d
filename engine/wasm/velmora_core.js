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

function toJson(value, prefix) {
  try {
    const text = JSON.stringify(value === undefined ? null : value, (_k, v) =>
      typeof v === 'bigint' ? Number(v) : v,
    );
    return text === undefined ? 'null' : text;
  } catch (e) {
    throw `${prefix}${e && e.message ? e.message : e}`;
  }
}

function unwrap(answer) {
  if (answer.charCodeAt(0) === 107 /* k */) {
    return answer.length > 1 ? JSON.parse(answer.slice(1)) : undefined;
  }
  throw answer.slice(1);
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
  return unwrap(needCore().process_dice_roll(toJson(player, prefix), dice));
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
    unwrap(this._h().set_board(toJson(spaces, '[Engine] Failed to deserialize board: ')));
  }

  set_game_data(data) {
    unwrap(this._h().set_game_data(toJson(data, '[Engine] Failed to deserialize game_data: ')));
  }

  get_game_data() {
    return unwrap(this._h().get_game_data());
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

  send_command(players, playerId, command) {
    const p = toJson(players, '[Engine] Failed to deserialize players: ');
    const c = toJson(command, '[Engine] Failed to deserialize command: ');
    return unwrap(this._h().send_command(p, asText(playerId), c));
  }

  compute_bot_turn(players, playerId, persona) {
    const p = toJson(players, '[BotAI] compute_bot_turn: failed to deserialize players: ');
    return unwrap(this._h().compute_bot_turn(p, asText(playerId), asText(persona)));
  }

  compute_bot_pending_action(players, playerId, pendingAction, persona) {
    const p = toJson(players, '[BotAI] compute_bot_pending_action: failed to deserialize players: ');
    const a = toJson(pendingAction, '[Engine] Failed to deserialize pending action: ');
    return unwrap(this._h().compute_bot_pending_action(p, asText(playerId), a, asText(persona)));
  }

  free() {
    if (this._handle) {
      this._handle.delete();
      this._handle = null;
    }
  }
}
