// The step text of the card banner: "+n" for a fixed walk, "+min-max" for a random one.
import type { CardAction } from '../../core/state/gameData';

export function bannerSteps(effects: readonly CardAction[]): string {
  for (const e of effects) {
    switch (e.type) {
      case 'Walk':
      case 'Jump':
        return `+${e.value}`;
      case 'Backwards':
        return `-${e.value}`;
      case 'WalkRandom':
      case 'JumpRandom':
        return `+${e.min}-${e.max}`;
      default:
        break;
    }
  }
  return '';
}
