// Every relic row, in catalogue order.
import type { RelicRow } from '../types';
import { BANDIT_RELICS } from './bandit';
import { TRICKSTER_RELICS } from './trickster';
import { TYCOON_RELICS } from './tycoon';

export const RELIC_ROWS: readonly RelicRow[] = [...TYCOON_RELICS, ...BANDIT_RELICS, ...TRICKSTER_RELICS]
  .sort((a, b) => a.shelf - b.shelf);
