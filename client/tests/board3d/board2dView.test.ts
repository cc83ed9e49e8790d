// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import Board2DView from '../../ui/board2d/Board2DView.vue';
import { bot, human, makeTable } from '../state/fixtures';

function table() {
  const { state } = makeTable([human('p1'), bot('b1')]);
  for (const p of state.players) { p.position = 'hub'; p.visualPosition = 'hub'; }
  return state;
}

const badges = (view: ReturnType<typeof mount>) =>
  view.findAll('.tile__route').map((b) => [b.element.closest('[data-space-id]')?.getAttribute('data-space-id'), b.text()]);

describe('lite board', () => {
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
