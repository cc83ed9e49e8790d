// The jobs of a simulation: one per policy, heat level, deck and run number, in a fixed order (their
// index is what the parts of a split simulation agree on).
import { hashSeed } from '../../core/run/seed';
import type { RunPlayOptions } from '../../core/sim/runPlayer';
import type { SimulateOptions } from './options';

export function jobsOf(o: SimulateOptions): RunPlayOptions[] {
  const jobs: RunPlayOptions[] = [];
  for (const policy of o.policies) {
    for (const heat of o.heats) {
      for (const deckId of o.decks) {
        for (let i = 0; i < o.runs; i++) {
          // Each run's seed comes from the command's seed (not from the heat), so every heat level plays
          // the same deals and the levels differ only by their rules.
          const seed = `${o.seed}-${hashSeed(`${deckId}/${o.ascension}/${i}`, o.seed).toString(36).toUpperCase()}`;
          jobs.push({
            seed, deckId, ascensionLevel: o.ascension, campaignMode: o.campaign, tableMode: o.tableMode, policy,
            ...(heat.ids.length > 0 ? { heat: heat.ids } : {}),
            ...(o.journalDir ? { keepRunFile: true } : {}),
          });
        }
      }
    }
  }
  return jobs;
}

export function signatureOf(o: SimulateOptions): string {
  return [o.campaign, o.tableMode, `A${o.ascension}`, o.seed, `runs ${o.runs}`, o.decks.join('+'), o.policies.join('+'),
    o.heats.map((h) => h.ids.join('+') || '0').join(',')].join(' | ');
}
