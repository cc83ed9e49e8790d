// @vitest-environment happy-dom
// A screen holds the game in ordinary Vue containers and re-renders as the table changes.
import { mount } from '@vue/test-utils';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import initCore from '@wasm/velmora_core.js';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { defineComponent, h, nextTick, reactive, ref } from 'vue';
import { createGame, type Game } from '../../core/createGame';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { RecordingLogger } from '../../core/turn/logger';

// The page fetches the binary; under the test DOM it is handed over from disk once.
beforeAll(async () => {
  const init = initCore as unknown as (options: { wasmBinary: Uint8Array }) => Promise<void>;
  await init({ wasmBinary: await readFile(resolve(__dirname, '../../../build/wasm/velmora_core.wasm')) });
});

let game: Game | null = null;
afterEach(() => { game?.dispose(); game = null; });

const Status = defineComponent({
  props: { game: { type: Object, required: true } },
  // Options-API data holding the stores: it must not wrap them in deep proxies.
  data() { return { held: this.game as Game, wrapped: reactive({ state: (this.game as Game).state }) }; },
  render() {
    const state = this.held.state;
    const human = state.getLocalPlayer();
    return h('div', [
      h('span', { class: 'phase' }, state.phase),
      h('span', { class: 'money' }, String(human?.money ?? 0)),
      h('span', { class: 'hand' }, (human?.hand ?? []).map((c) => c.cardId).join(',')),
      h('span', { class: 'run' }, this.wrapped.state.players.length > 0 ? 'seated' : 'empty'),
    ]);
  },
});

describe('a component watching the core', () => {
  it('holds the game in ref, reactive and data, and re-renders on phase, money and hand changes', async () => {
    game = createGame({ mode: 'headless', tracked: true, saves: memoryRunSaveStore(), logger: new RecordingLogger() });
    // Wrapping in any container keeps the very objects (no proxies around stores that own refs).
    expect(ref(game).value).toBe(game);
    expect(reactive({ s: game.state }).s).toBe(game.state);
    expect(ref(game.run).value.phase).toBe('inactive');

    // One queue from construction on: what a component captured is the queue that plays.
    const captured = game.state.actionQueue;
    expect(captured).toBe(game.queue);
    const wrapper = mount(Status, { props: { game } });
    expect(wrapper.find('.run').text()).toBe('empty');

    await game.run.startNewRun(game.state, { tableMode: 'duel_1v1', seed: 'WATCHME' });
    await game.driver!.waitForHuman();
    await nextTick();
    const human = game.state.getLocalPlayer()!;
    expect(game.state.actionQueue).toBe(captured);
    expect(wrapper.find('.run').text()).toBe('seated');
    expect(wrapper.find('.phase').text()).toBe('WAITING_FOR_INPUT');
    expect(wrapper.find('.money').text()).toBe(String(human.money));
    expect(wrapper.find('.hand').text()).toBe(human.hand.map((c) => c.cardId).join(','));

    human.money += 123;
    await nextTick();
    expect(wrapper.find('.money').text()).toBe(String(human.money));

    const played = human.hand[0]!;
    expect(await game.state.playMovementCard('p1', played.id)).toBe(true);
    await nextTick();
    expect(wrapper.find('.hand').text()).toBe(human.hand.map((c) => c.cardId).join(','));
    expect(human.hand.some((c) => c.id === played.id)).toBe(false);
    expect(wrapper.find('.phase').text()).not.toBe('WAITING_FOR_INPUT');
    wrapper.unmount();
  });
});
