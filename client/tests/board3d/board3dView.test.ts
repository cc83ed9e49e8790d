// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import Board3DView from '../../ui/board3d/Board3DView.vue';
import { boardHopDriver } from '../../ui/board3d/hopDriver';
import { human, makeTable } from '../state/fixtures';

afterEach(() => {
  vi.restoreAllMocks();
});

describe('Board3DView without WebGL', () => {
  it('hands over to the lite board at once and leaves the hop reports to the session', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { state } = makeTable([human('p1')]);
    const view = mount(Board3DView, { props: { game: state } });
    const reasons = view.emitted('fallback') ?? [];
    expect(reasons).toHaveLength(1);
    expect(String(reasons[0]![0])).toMatch(/no WebGL/);
    expect(view.emitted('first-frame')).toBeUndefined();
    expect(boardHopDriver.active).toBe(false);
    view.unmount();
    expect(boardHopDriver.active).toBe(false);
  });
});
