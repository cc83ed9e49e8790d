// Gamepad polling: reads the pad every frame, turns new presses into actions and repeats held directions
// (first after 320 ms, then every 135 ms).
import { DIRECTIONS, PAD_BUTTONS, REPEAT_DELAY_MS, REPEAT_EVERY_MS, type PadAction } from './bindings';

interface PadLike {
  buttons: ReadonlyArray<{ pressed: boolean; value: number }>;
  axes: ReadonlyArray<number>;
}

/** Which actions are held in this frame. */
export function heldActions(pad: PadLike): Set<PadAction> {
  const held = new Set<PadAction>();
  const down = (i: number, min = 0.5) => { const b = pad.buttons[i]; return !!b && (b.pressed || b.value >= min); };
  for (const [i, action] of PAD_BUTTONS) if (down(i)) held.add(action);
  if (down(7, 0.45)) held.add('cashout_shop');
  const [x = 0, y = 0] = pad.axes;
  if (x < -0.55) held.add('left');
  if (x > 0.55) held.add('right');
  if (y < -0.55) held.add('up');
  if (y > 0.55) held.add('down');
  return held;
}

/** Edge and repeat detection over successive frames; `step` returns the actions to fire now. */
export class PadRepeater {
  private since = new Map<PadAction, { start: number; last: number }>();

  step(held: ReadonlySet<PadAction>, now: number): PadAction[] {
    const fire: PadAction[] = [];
    for (const a of [...this.since.keys()]) if (!held.has(a)) this.since.delete(a);
    for (const a of held) {
      const seen = this.since.get(a);
      if (!seen) {
        this.since.set(a, { start: now, last: now });
        fire.push(a);
        continue;
      }
      if (!DIRECTIONS.has(a)) continue;
      const due = seen.last === seen.start ? seen.start + REPEAT_DELAY_MS : seen.last + REPEAT_EVERY_MS;
      if (now >= due) {
        seen.last = now;
        fire.push(a);
      }
    }
    return fire;
  }
}

/**
 * Polls every animation frame while a pad is connected (and not at all otherwise, so an idle page without
 * a pad draws no frames for it); returns a stop function.
 */
export function startGamepadPoller(onAction: (a: PadAction) => void): () => void {
  if (typeof navigator === 'undefined' || typeof navigator.getGamepads !== 'function') return () => {};
  const rep = new PadRepeater();
  let raf = 0;
  const connectedPad = () => [...navigator.getGamepads()].find((p) => p && p.connected) ?? null;
  const frame = (now: number) => {
    const pad = connectedPad();
    if (!pad) { raf = 0; return; }
    for (const a of rep.step(heldActions(pad), now)) onAction(a);
    raf = requestAnimationFrame(frame);
  };
  const wake = () => { if (!raf) raf = requestAnimationFrame(frame); };
  window.addEventListener('gamepadconnected', wake);
  if (connectedPad()) wake();
  return () => {
    window.removeEventListener('gamepadconnected', wake);
    cancelAnimationFrame(raf);
    raf = 0;
  };
}
