// The step text of the card banner: "+n" for a fixed walk, "-n" backwards, "+min-max" for a random one.
import type { CardAction } from '../../core/state/gameData';
import { cardStride } from '../../core/state/cardStride';

export function bannerSteps(effects: readonly CardAction[]): string {
  const stride = cardStride(effects);
  if (!stride) return '';
  if (stride.random) return `+${stride.min}-${stride.max}`;
  return `${stride.backwards ? '-' : '+'}${stride.steps}`;
}
