// Boot page: loads the rules engine and shows that it answered.
import './boot.css';
import { createApp, h, ref } from 'vue';
import initCore, { Engine, init_core } from '@wasm/velmora_core.js';

type BootState = { status: 'loading' } | { status: 'ready'; cards: number } | { status: 'failed'; message: string };

async function bootEngine(): Promise<number> {
  await initCore();
  init_core();
  const engine = new Engine();
  try {
    const data = engine.get_game_data() as { cards?: unknown[] };
    return Array.isArray(data.cards) ? data.cards.length : 0;
  } finally {
    engine.free();
  }
}

const state = ref<BootState>({ status: 'loading' });

const app = createApp({
  setup() {
    return () => {
      const s = state.value;
      const line =
        s.status === 'loading'
          ? 'Loading the engine…'
          : s.status === 'ready'
            ? `Engine ready: ${s.cards} cards in the game data`
            : `Engine failed to load: ${s.message}`;
      return h('main', { class: 'boot', 'data-status': s.status }, [
        h('h1', 'Velmora'),
        h('p', { id: 'engine-status', 'data-cards': s.status === 'ready' ? String(s.cards) : '' }, line),
      ]);
    };
  },
});
app.mount('#app');

bootEngine().then(
  (cards) => {
    state.value = { status: 'ready', cards };
    window.dispatchEvent(new CustomEvent('velmora:booted', { detail: { cards } }));
  },
  (e: unknown) => {
    const message = typeof e === 'string' ? e : e instanceof Error ? e.message : String(e);
    console.warn('[PlatformManager] engine boot failed:', message);
    state.value = { status: 'failed', message };
  },
);
