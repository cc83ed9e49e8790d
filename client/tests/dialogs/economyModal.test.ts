// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import EconomyModal from '../../ui/dialogs/modals/EconomyModal.vue';
import { heistDraw } from '../../core/pranks/heist';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { ensureEngineInitialized } from '../../core/engine';
import { game, makeTable, prompt, property } from './fixture';

// The real engine, handed its binary directly: this page's fetch is offline.
async function withEngine(t: ReturnType<typeof makeTable>) {
  const mod = await import('@wasm/velmora_core.js') as unknown as { default(o: object): Promise<void> };
  await mod.default({ wasmBinary: readFileSync(resolve(__dirname, '../../../build/wasm/velmora_core.wasm')) });
  await ensureEngineInitialized(t.state);
}

function open(t: ReturnType<typeof makeTable>, p: ReturnType<typeof prompt>) {
  return mount(EconomyModal, { props: { game: game(t), prompt: p }, attachTo: document.body });
}

describe('economy estimates', () => {
  it('previews heists', () => {
    expect(heistDraw(1000, 0.3, false)).toBe(300);
    expect(heistDraw(1000, 0.3, true)).toBe(600); // doubled before conservation
    expect(heistDraw(1000, 0.1, false)).toBe(150); // at least 150
    expect(heistDraw(100, 0.6, true)).toBe(100); // never more than the victim holds
  });
});

describe('EconomyModal', () => {
  const posts: string[] = [];
  beforeEach(() => {
    localStorage.clear();
    vi.stubGlobal('fetch', async (url: string) => { posts.push(url); throw new Error('offline'); });
  });
  afterEach(() => { document.body.innerHTML = ''; vi.unstubAllGlobals(); });

  it.each([
    ['buyPropertyDialog', { amount: 600 }, 'confirm', [true, false, undefined]],
    ['upgradePropertyDialog', { amount: 400 }, 'confirm', [true, false, undefined]],
    ['landmarkDispute', { amount: 900 }, 'confirm', [true, false, undefined]],
    ['buyPropertyDialog', { amount: 600 }, 'skip', [false, false, undefined]],
    ['investmentDialog', { investAmount: 300 }, 'invest', [true, false, { investmentAction: 'invest' }]],
    ['investmentDialog', { investAmount: 300 }, 'skip', [true, false, { investmentAction: 'skip' }]],
    ['pay', { amount: 120 }, 'ok', [true, false, undefined]],
    ['fortune', { amount: 250 }, 'ok', [true, false, undefined]],
    ['date_trap', { amount: 200 }, 'pay-bill', [true, false, undefined]],
    ['ascension', { amount: 500 }, 'ascend', [true, false, undefined]],
  ] as const)('%s %o: %s answers %o once', async (type, fields, action, args) => {
    const t = makeTable();
    const space = property(t.state, { price: 600 });
    const p = prompt({ type, spaceId: space.id, ...fields });
    const w = open(t, p);
    await w.get(`[data-action="${action}"]`).trigger('click');
    await w.get(`[data-action="${action}"]`).trigger('click');
    expect(t.calls.pending).toHaveBeenCalledTimes(1);
    expect(t.calls.pending.mock.calls[0]!.slice(0, 3)).toEqual(args);
  });

  it('disables an unaffordable purchase and ignores Enter for it', async () => {
    const t = makeTable({ p1: 100, b1: 3000 });
    const space = property(t.state, { price: 600, name: 'Tribeca Lot #5' }); // a street lot: no picture
    const w = open(t, prompt({ type: 'buyPropertyDialog', spaceId: space.id, amount: 600 }));
    expect(w.get('.eco__title').text()).toBe('Tribeca Lot #5');
    expect(w.find('.eco__msg').exists()).toBe(false); // the name is not repeated under the title
    expect(w.get('[data-action="confirm"]').attributes('disabled')).toBeDefined();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));
    expect(t.calls.pending).not.toHaveBeenCalled();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
    expect(t.calls.pending).toHaveBeenCalledWith(false, false, undefined, expect.anything());
  });

  // The figures are the engine's quotes; the expected numbers follow the rules of the choices.
  it('shows a shared pool with the engine stake, raid and reasons; key 2 redeems a stake', async () => {
    const t = makeTable();
    const space = property(t.state, { price: 300, investmentPool: 1200, investorShares: { b1: 900, p1: 300 }, baseRent: 100, level: 2, ownerId: 'b1' });
    await withEngine(t);
    const w = open(t, prompt({ type: 'investmentDialog', spaceId: space.id, investAmount: 300, playerShares: 300, totalShares: 1200, redeemAmount: 250 }));
    // A ticket of max(price, 100) = 300 buys 300 × 1200 / 1200 = 300 shares: (300 + 300) / 1500.
    expect(w.get('[data-figure="stake"]').text()).toBe('40%');
    // The raid drains min(max(1200 / 5, 60), 1200 - 100, 2500) = 240 and takes 2 × 100 rent from the largest holder.
    expect(w.get('[data-figure="raid"]').text()).toBe('+$440');
    expect(w.get('[data-figure="reasons"]').text()).toContain('$240 from the pool + $200 rent from Rival 1');
    expect(w.find('[data-action="cash-out"]').exists()).toBe(true);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: '2' }));
    expect(t.calls.pending).toHaveBeenCalledWith(true, false, { investmentAction: 'redeem' }, expect.anything());
  });

  it('names the pass fee and whom it goes to', async () => {
    const t = makeTable({ p1: 2000, b1: 3000, b2: 900 });
    const space = property(t.state, { price: 300, investmentPool: 2870, investorShares: { b1: 400, b2: 200 }, baseRent: 40, level: 2 });
    await withEngine(t);
    const w = open(t, prompt({ type: 'investmentDialog', spaceId: space.id, investAmount: 300, playerShares: 0, totalShares: 600 }));
    // max(2 × 40, 2870 / 10) = 287, split 400 : 200 with the rounding dust left to the bank.
    expect(w.get('[data-action="skip"]').text()).toContain('-$287');
    expect(w.get('[data-figure="reasons"]').text()).toContain('Pass fee $287 to Rival 1 $191, Rival 2 $95 — pool $2,870 × 10 %');
  });

  it('lets the player pick a lover and a heist victim; shut-down without targets only cancels', async () => {
    const t = makeTable();
    const lovers = open(t, prompt({ type: 'lovers_target' }));
    await lovers.get('[data-rival="b2"]').trigger('click');
    await lovers.get('[data-action="elope"]').trigger('click');
    expect(t.calls.pending).toHaveBeenLastCalledWith(true, false, { targetId: 'b2', loversAction: 'elope' }, expect.anything());
    lovers.unmount();

    const heist = open(t, prompt({ type: 'bank_heist' }));
    await heist.get('[data-rival="b1"]').trigger('click');
    await heist.get('[data-vault="2"]').trigger('click');
    const [, , opts] = t.calls.pending.mock.calls.at(-1)!;
    expect((opts as { targetId: string }).targetId).toBe('b1');
    expect([300, 900, 1800]).toContain((opts as { amount: number }).amount);
    heist.unmount();

    const shut = open(t, prompt({ type: 'shut_down' }));
    expect(shut.findAll('[data-space]')).toHaveLength(0);
    await shut.get('[data-action="cancel"]').trigger('click');
    expect(t.calls.pending).toHaveBeenLastCalledWith(false, false, undefined, expect.anything());
  });

  it('pays the first-investment quest once per device', async () => {
    const t = makeTable();
    const space = property(t.state, { price: 500 });
    const w = open(t, prompt({ type: 'buyPropertyDialog', spaceId: space.id, amount: 500 }));
    await w.get('[data-action="confirm"]').trigger('click');
    expect(t.state.getPlayer('p1')!.money).toBe(2400);
    expect(localStorage.getItem('velmora_quest_invest_1')).toBe('1');
    expect(posts).toEqual([]); // no season service: nothing leaves the machine
    w.unmount();
    const again = open(t, prompt({ type: 'buyPropertyDialog', spaceId: space.id, amount: 500 }));
    await again.get('[data-action="confirm"]').trigger('click');
    expect(t.state.getPlayer('p1')!.money).toBe(2400);
  });
});
