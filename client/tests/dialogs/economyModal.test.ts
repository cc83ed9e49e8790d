// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import EconomyModal from '../../ui/dialogs/modals/EconomyModal.vue';
import { heistDraw, newSharesFor, passingFee, raidEstimate, stakeLabel } from '../../ui/dialogs/parts/economyEstimates';
import { game, makeTable, prompt, property } from './fixture';

function open(t: ReturnType<typeof makeTable>, p: ReturnType<typeof prompt>) {
  return mount(EconomyModal, { props: { game: game(t), prompt: p }, attachTo: document.body });
}

describe('economy estimates', () => {
  it.each([
    // cost, pool, total shares, own shares → stake label
    [50, 10_000, 10_000, 0, '<1%'],
    [500, 0, 0, 0, '100%'],
    [1000, 1000, 1000, 0, '50%'],
    [100, 900, 900, 300, '40%'],
  ])('tranche %i into pool %i (%i shares, %i own) reads %s', (cost, pool, total, own, label) => {
    expect(stakeLabel(own, total, newSharesFor(cost, pool, total))).toBe(label);
  });

  it('buys at least one share and previews raids, passing fees and heists', () => {
    expect(newSharesFor(100, 10_000, 1)).toBe(1);
    expect(raidEstimate(1200, true, 5000, 100, 2)).toEqual({ shieldBreak: true, amount: 100 });
    expect(raidEstimate(1200, false, 5000, 100, 2)).toEqual({ shieldBreak: false, amount: 240 + 200 });
    expect(raidEstimate(120, false, 10, 100, 1)).toEqual({ shieldBreak: false, amount: 30 + 10 });
    expect(passingFee(20_000, 50, 1, 900)).toBe(900); // the label never exceeds the cash
    expect(passingFee(3000, 50, 2, 5000)).toBe(300);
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

  it('shows a shared pool with stake, raid and passing fee; key 2 redeems a stake', async () => {
    const t = makeTable();
    const space = property(t.state, { investmentPool: 1200, investorShares: { b1: 900, p1: 300 }, baseRent: 100, level: 2, ownerId: 'b1' });
    const w = open(t, prompt({ type: 'investmentDialog', spaceId: space.id, investAmount: 300, playerShares: 300, totalShares: 1200, redeemAmount: 250 }));
    expect(w.get('[data-figure="stake"]').text()).toBe('40%'); // (300 + 300) / (1200 + 300)
    expect(w.get('[data-figure="raid"]').text()).toBe('+$440');
    expect(w.find('[data-action="cash-out"]').exists()).toBe(true);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: '2' }));
    expect(t.calls.pending).toHaveBeenCalledWith(true, false, { investmentAction: 'redeem' }, expect.anything());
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
