// A simulator job plays its run with one set of the run's rules: each human card fires one cascade.
import { afterEach, expect, it, vi } from 'vitest';
import { SurrealSystem } from '../../core/surreal';
import { runSimulatedJob } from '../../tools/simulate/job';

afterEach(() => { vi.restoreAllMocks(); });

it('scores each human card once: one surreal shock per card played', async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  const shocks = vi.spyOn(SurrealSystem.prototype, 'executeSurrealShockOnCardPlay');
  const record = await runSimulatedJob({ seed: 'ONCE', campaignMode: 'demo_3', tableMode: 'duel_1v1', policy: 'greedy' });
  const cards = record.acts.reduce((n, a) => n + a.turnsUsed, 0);
  expect(record.failure).toBeNull();
  expect(cards).toBeGreaterThan(0);
  expect(shocks).toHaveBeenCalledTimes(cards);
});

it('plays the same run twice for one seed: the table repeats', async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  const job = { seed: 'TWICE', campaignMode: 'demo_3', tableMode: 'party_4', policy: 'random' } as const;
  const first = await runSimulatedJob(job);
  const second = await runSimulatedJob(job);
  expect(first.failure).toBeNull();
  expect(second).toEqual(first);
});

it('plays whole runs with the careful and the passive policy; the passive one buys nothing', async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  const base = { seed: 'POLICIES', campaignMode: 'demo_3', tableMode: 'duel_1v1' } as const;
  const careful = await runSimulatedJob({ ...base, policy: 'careful' });
  const passive = await runSimulatedJob({ ...base, policy: 'passive', heat: ['short_acts'] });
  for (const r of [careful, passive]) {
    expect(r.failure).toBeNull();
    expect(r.stalled).toBe(false);
    expect(r.acts.length).toBeGreaterThan(0);
  }
  expect(passive.heat).toBe(4);
  // The standard deck starts without relics and the passive player never shops.
  expect(passive.relics).toEqual([]);
});
