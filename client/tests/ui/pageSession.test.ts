// The page's composition root: one game built once with the run's rules and the presentation hooks on
// its hook surface, its queue never swapped, then started once on the real engine.
import { afterAll, describe, expect, it, vi } from 'vitest';
import { nextTick, watch } from 'vue';
import { ActionQueue } from '../../core/queue/ActionQueue';
import { memoryRunSaveStore } from '../../core/run';
import { createPageGame, pageGame, startPlaySession } from '../../ui/game/session';
import { translate } from '../../ui/i18n';
import { delayScaleFor, settings } from '../../ui/settings/settings';
import { vfxStore } from '../../ui/vfx/vfxStore';

afterAll(() => {
  pageGame()?.dispose();
  vi.restoreAllMocks();
});

describe('page game', () => {
  it('refuses to start before the entry built the game, then builds it once with rules and presentation wired', async () => {
    await expect(startPlaySession()).rejects.toThrow('the page has not built its game');

    const game = createPageGame({ saves: memoryRunSaveStore() });
    expect(createPageGame()).toBe(game);
    expect(pageGame()).toBe(game);
    expect(game.state.actionQueue).toBe(game.queue);
    for (const name of Object.keys(game.rules.hooks)) expect(game.hooks.view, name).toHaveProperty(name);

    expect(game.hooks.view.localizeSpaceName?.('space_start')).toBe(translate('space_start'));
    vi.stubGlobal('window', { innerWidth: 1280, innerHeight: 800 });
    const before = vfxStore.floatingTexts.length;
    game.hooks.view.floatText?.('+$100');
    expect(vfxStore.floatingTexts.length).toBe(before + 1);
    vi.unstubAllGlobals();

    settings.animSpeed = settings.animSpeed === 2 ? 1 : 2;
    await nextTick();
    expect(game.flow.delayScale).toBe(delayScaleFor());
  });

  it('starts once: engine loaded, the run dealt on the same game and active on its hooks', async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    const session = await startPlaySession();
    const game = pageGame()!;
    expect(session.game).toBe(game);
    expect([session.state, session.run, session.flow]).toEqual([game.state, game.run, game.flow]);
    expect(await startPlaySession()).toBe(session);
    expect(game.run.phase).toBe('playing');
    expect(game.state.engine).not.toBeNull();
    expect(game.state.getLocalPlayer()?.hand.length).toBeGreaterThan(0);
    expect(game.state.actionQueue).toBe(game.queue);
    expect(game.hooks.view.activeRun?.()).toBe(game.run);
  }, 30000);

  it('completes a move on the lite board 180 ms after the queue waits for it: the token jumps to the target', async () => {
    const game = pageGame()!;
    const me = game.state.getLocalPlayer()!;
    const path = game.state.board.map((s) => s.id).filter((id) => id !== me.visualPosition).slice(0, 4);
    const target = path.at(-1)!;
    const seen: string[] = [];
    const stop = watch(() => me.visualPosition, (at) => seen.push(at ?? ''), { flush: 'sync' });
    let waitedAt = 0;
    const unlisten = game.queue.onHopWait((id) => { if (id === me.id) waitedAt = performance.now(); });
    const complete = new Promise<[number, string | undefined]>((resolve) => {
      vi.spyOn(game.queue, 'notifyHopComplete').mockImplementationOnce(function (this: unknown, id: string) {
        resolve([performance.now() - waitedAt, me.visualPosition]);
        return ActionQueue.prototype.notifyHopComplete.call(game.queue, id);
      });
    });
    game.queue.push({ type: 'MOVE', playerId: me.id, description: 'walk', payload: { prevPos: path[0]!, targetPos: target, path } });
    const [elapsed, at] = await complete;
    expect(elapsed).toBeGreaterThanOrEqual(175);
    expect(at).toBe(target);
    expect(seen).toEqual([target]);
    stop();
    unlisten();
  });
});
