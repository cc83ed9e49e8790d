// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import Board2DView from '../../ui/board2d/Board2DView.vue';
import { bot, human, makeTable, space } from '../state/fixtures';

function table() {
  const { state } = makeTable([human('p1'), bot('b1')]);
  for (const p of state.players) { p.position = 'hub'; p.visualPosition = 'hub'; }
  return state;
}

const badges = (view: ReturnType<typeof mount>) =>
  view.findAll('.card__route').map((b) => [b.element.closest('[data-space-id]')?.getAttribute('data-space-id'), b.text()]);

/** A colour as #rrggbb, whether the DOM hands it back as given or as rgb(). */
const hex = (colour: string) => colour.startsWith('#') ? colour
  : `#${(colour.match(/\d+/g) ?? []).map((n) => Number(n).toString(16).padStart(2, '0')).join('')}`;

/** A card's parts as the player reads them. */
function card(view: ReturnType<typeof mount>, id: string) {
  const c = view.get(`[data-space-id="${id}"]`);
  const part = (name: string) => (c.find(`[data-part="${name}"]`).exists() ? c.get(`[data-part="${name}"]`).text() : null);
  return {
    index: part('index'),
    name: part('name'),
    price: part('price'),
    pool: part('pool'),
    chips: c.findAll('[data-token]').map((t) => [t.text(), hex((t.element as HTMLElement).style.background)]),
  };
}

describe('lite board', () => {
  const board = () => [
    space('go', { type: 'start', name: '', price: 0, nextNodes: ['tower'] }),
    space('tower', { name: 'Quartz Tower', price: 2400, nextNodes: ['lot'] }),
    space('lot', { type: 'tax', name: 'Lot #7', price: 0, nextNodes: ['hub'] }),
    space('hub', { type: 'crossroads', name: '', price: 0, investmentPool: 1500, nextNodes: ['pool'] }),
    space('pool', { name: 'Glass Pier', price: 800, investmentPool: 12000, nextNodes: ['go'] }),
  ];
  const { state } = makeTable([human('p1'), bot('b1'), bot('b2'), bot('b3')], board);
  const [me, b1, b2, b3] = state.players;
  me!.name = 'Wilhelmina'; b1!.name = 'Bartholomew'; b2!.name = 'Ada'; b3!.name = 'Maximilian';
  for (const [p, at] of [[me, 'tower'], [b1, 'tower'], [b2, 'hub'], [b3, 'go']] as const) { p!.position = at; p!.visualPosition = at; }

  it.each([
    ['go', { index: '#0', name: '🌟 Opening Bell', price: null, pool: null, chips: [['🔮Maximilian', '#db2777']] }],
    ['tower', { index: '#1', name: 'Quartz Tower', price: '$2,400', pool: null,
      chips: [['👑Wilhelmina', '#d97706'], ['🔮Bartholomew', '#2563eb']] }],
    ['lot', { index: '#2', name: '💸 Tax Office', price: null, pool: null, chips: [] }],
    ['hub', { index: '#3', name: '🚇 Crossroads', price: null, pool: '$1,500', chips: [['🔮Ada', '#059669']] }],
    ['pool', { index: '#4', name: 'Glass Pier', price: null, pool: '$12,000', chips: [] }],
  ])('card %s shows its index, title, pool or price and the tokens on it', (id, expected) => {
    const view = mount(Board2DView, { props: { game: state } });
    expect(view.findAll('[data-space-id]')).toHaveLength(5);
    const got = card(view, id);
    expect(got).toEqual(expected);
    view.unmount();
  });

  it('reports clicks: a card picks its space, a pickable token picks its player, any other token its space', async () => {
    const view = mount(Board2DView, { props: { game: state, pickablePlayerIds: ['b1'] } });
    await view.get('[data-space-id="lot"]').trigger('click');
    await view.get('[data-token="b1"]').trigger('click');
    await view.get('[data-token="p1"]').trigger('click');
    expect(view.emitted('tile-pick')).toEqual([['lot'], ['tower']]);
    expect(view.emitted('token-pick')).toEqual([['b1']]);
    view.unmount();
  });

  it('marks the routes of the human’s open crossroads choice: first spaces of directions, ends of paths', async () => {
    const state = table();
    const view = mount(Board2DView, { props: { game: state } });
    expect(badges(view)).toEqual([]);
    state.setPlayerPendingAction('p1', { type: 'chooseDirection', availablePaths: [['start'], ['a']] });
    await view.vm.$nextTick();
    expect(badges(view)).toEqual([['start', '🃏1'], ['a', '🃏2']]);
    state.setPlayerPendingAction('p1', { type: 'chooseDirection', availablePaths: [['start', 'a', 'b'], ['a', 'b', 'c']] });
    await view.vm.$nextTick();
    expect(badges(view)).toEqual([['b', '🃏1'], ['c', '🃏2']]);
    state.setPlayerPendingAction('p1', null);
    state.setPlayerPendingAction('b1', { type: 'chooseDirection', availablePaths: [['start'], ['a']] });
    await view.vm.$nextTick();
    expect(badges(view)).toEqual([]);
    view.unmount();
  });

  it('names itself in its header and offers the 3D view only when asked to', async () => {
    const state = table();
    const view = mount(Board2DView, { props: { game: state } });
    expect(view.get('[data-testid="lite-board-head"]').text()).toMatch(/^🗺️ .+ · Tactical Board \(Lite 2D\)/);
    expect(view.find('[data-action="show-3d"]').exists()).toBe(false);
    await view.setProps({ offer3d: true });
    await view.get('[data-action="show-3d"]').trigger('click');
    expect(view.emitted('show-3d')).toHaveLength(1);
    view.unmount();
  });
});
