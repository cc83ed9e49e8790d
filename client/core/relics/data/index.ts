// Every relic row, in catalogue order. A new relic is one row in its archetype's file: the next free `shelf`, its
// texts, and under `on` an effect for each moment it reacts to (`at` places it among the others at that moment) or
// under `passive` a value the run reads; the catalogue, the shop, the texts and the dispatch follow from the row.
import type { RelicRow } from '../types';
import { BANDIT_RELICS } from './bandit';
import { TRICKSTER_RELICS } from './trickster';
import { TYCOON_RELICS } from './tycoon';

export const RELIC_ROWS: readonly RelicRow[] = [...TYCOON_RELICS, ...BANDIT_RELICS, ...TRICKSTER_RELICS]
  .sort((a, b) => a.shelf - b.shelf);
