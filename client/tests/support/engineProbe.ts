// Asks the real engine whether a command is implemented yet (the module is rebuilt during development).
import { createDefaultBoard } from '../../core/board/boardFactory';
import { ensureEngineInitialized } from '../../core/engine';
import type { GameCommand } from '../../core/engine/types';
import { sanitizePlayersForWasm } from '../../core/engine/sanitize';
import { createSeat } from '../../core/state/PlayerStore';
import { makeTable } from '../state/fixtures';

const cache = new Map<string, boolean>();

/** True unless the engine answers the command with "… is not available yet". */
export async function engineSupports(command: GameCommand): Promise<boolean> {
  const name = typeof command === 'string' ? command : Object.keys(command)[0]!;
  const known = cache.get(name);
  if (known !== undefined) return known;
  const t = makeTable([createSeat({ id: 'p1', name: 'P1', isBot: false, modelId: 0, money: 5000 })],
    () => createDefaultBoard('lower-manhattan'));
  const engine = await ensureEngineInitialized(t.state);
  let ok = true;
  try {
    engine!.send_command(sanitizePlayersForWasm(t.state.players), 'p1', command);
  } catch (error) {
    ok = !String(error).includes('not available yet');
  }
  cache.set(name, ok);
  return ok;
}
