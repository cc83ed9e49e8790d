// The keyboard table of the play screen: one place that maps a key to an action name.
export type BoardAction =
  | 'confirm' | 'cancel' | 'reverse' | 'nudge_minus' | 'nudge_plus' | 'discard' | 'toggle_speed' | 'deck_viewer'
  | 'thought_cabinet' | 'lexical_twist' | 'fullscreen' | 'escape' | 'left' | 'right' | 'up' | 'down'
  | 'cashout_shop' | 'menu' | `number_${1 | 2 | 3 | 4 | 5 | 6 | 7}`;

export function keyToAction(key: string): BoardAction | null {
  if (/^[1-7]$/.test(key)) return `number_${Number(key) as 1 | 2 | 3 | 4 | 5 | 6 | 7}`;
  switch (key) {
    case ' ': case 'Spacebar': case 'Enter': return 'confirm';
    case 'r': case 'R': return 'reverse';
    case '[': case '-': return 'nudge_minus';
    case ']': case '+': case '=': return 'nudge_plus';
    case 'x': case 'X': return 'discard';
    case 'f': case 'F': return 'toggle_speed';
    case 'd': case 'D': return 'deck_viewer';
    case 't': case 'T': return 'thought_cabinet';
    case 'l': case 'L': return 'lexical_twist';
    case 'F11': return 'fullscreen';
    case 'Escape': return 'escape';
    case 'ArrowLeft': return 'left';
    case 'ArrowRight': return 'right';
    default: return null;
  }
}

/** Keys are ignored while the player types in a field. */
export function isTypingTarget(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.tagName !== 'string') return false;
  const tag = el.tagName.toLowerCase();
  return tag === 'input' || tag === 'textarea' || tag === 'select' || el.isContentEditable === true;
}

export type PadAction = 'confirm' | 'cancel' | 'discard' | 'flip_reverse' | 'deck_viewer' | 'toggle_speed'
  | 'cashout_shop' | 'menu' | 'up' | 'down' | 'left' | 'right';

export const PAD_BUTTONS: ReadonlyArray<[number, PadAction]> = [
  [0, 'confirm'], [1, 'cancel'], [2, 'discard'], [3, 'flip_reverse'], [4, 'deck_viewer'], [5, 'toggle_speed'],
  [9, 'menu'], [12, 'up'], [13, 'down'], [14, 'left'], [15, 'right'],
];
export const REPEAT_DELAY_MS = 320;
export const REPEAT_EVERY_MS = 135;
export const DIRECTIONS: ReadonlySet<PadAction> = new Set(['up', 'down', 'left', 'right']);
