// Types of the engine module written by the WebAssembly build (build/wasm/velmora_core.js).
declare module '@wasm/velmora_core.js' {
  export default function init(): Promise<void>;
  export function init_core(): void;
  export function process_dice_roll(player: unknown, dice: number): unknown;
  export class Engine {
    constructor();
    set_board(spaces: unknown[]): void;
    set_game_data(data: unknown): void;
    get_game_data(): unknown;
    set_game_mode(mode: string): void;
    set_seed(seed: bigint): void;
    send_command(players: unknown[], playerId: string, command: unknown): unknown;
    compute_bot_turn(players: unknown[], playerId: string, persona: string): unknown;
    compute_bot_pending_action(players: unknown[], playerId: string, pendingAction: unknown, persona: string): unknown;
    free(): void;
  }
}
