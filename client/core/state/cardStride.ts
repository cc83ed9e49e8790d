// How far a card moves the token, read from its movement effect: the one reading every preview, label,
// combo and catalogue entry uses (the engine walks the board; this only names the stride).
import type { CardAction } from './gameData';

export interface Stride {
  /** Steps of a fixed stride; the largest roll of a random one. */
  steps: number;
  backwards: boolean;
  random: boolean;
  /** Roll range of a random stride (equal to `steps` for a fixed one). */
  min: number;
  max: number;
}

function fixed(steps: number, backwards: boolean): Stride {
  return { steps, backwards, random: false, min: steps, max: steps };
}

/** The stride of one effect, or null for an effect that does not move the token. */
export function effectStride(effect: CardAction): Stride | null {
  switch (effect.type) {
    case 'Walk':
    case 'Jump':
      return fixed(Math.abs(Number(effect.value) || 0), Number(effect.value) < 0);
    case 'Backwards':
      // A negative backwards value walks forwards, as the engine reads it.
      return fixed(Math.abs(Number(effect.value) || 0), Number(effect.value) >= 0);
    case 'WalkRandom':
    case 'JumpRandom': {
      const max = Number(effect.max) || 6;
      const min = Number(effect.min) || 1;
      return { steps: max, backwards: false, random: true, min, max };
    }
    default:
      return null;
  }
}

/** The stride of the first movement effect in the list (a card has at most one), or null. */
export function cardStride(effects: readonly CardAction[] | undefined): Stride | null {
  for (const effect of effects ?? []) {
    const stride = effectStride(effect);
    if (stride) return stride;
  }
  return null;
}
