// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { reactive } from 'vue';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import AchievementsModal from '../../ui/dialogs/modals/AchievementsModal.vue';
import RealmModal from '../../ui/dialogs/modals/RealmModal.vue';
import TreeOfLifeModal from '../../ui/dialogs/modals/TreeOfLifeModal.vue';
import { game, makeTable } from './fixture';

const key = (k: string) => window.dispatchEvent(new KeyboardEvent('keydown', { key: k }));

function metaWith(dust: number): RoguelikeMeta {
  const meta = reactive(new RoguelikeMeta({ host: null, deferCloudMerge: true })) as RoguelikeMeta;
  meta.arcanaDust = dust;
  return meta;
}

describe('meta screens on the real meta store', () => {
  beforeEach(() => { localStorage.clear(); });
  afterEach(() => { document.body.innerHTML = ''; });

  it('spends dust on the tree: the root first, refusals say why and change nothing', async () => {
    const meta = metaWith(100);
    const w = mount(TreeOfLifeModal, { props: { game: game(makeTable(), meta) }, attachTo: document.body });
    expect(w.get('[data-selected]').attributes('data-selected')).toBe('10');
    key('Enter');
    await w.vm.$nextTick();
    expect([meta.getSephirahRank(10), meta.arcanaDust]).toEqual([1, 65]);
    expect(w.get('[data-toast]').text()).toBe('Unlocked [Malkuth · Seed Capital] Lv.1/3');
    key('1');
    key('Enter');
    await w.vm.$nextTick();
    expect(w.get('[data-toast]').text()).toBe('Unlock a connected lower node first');
    key('9');
    key('Enter');
    key('Enter');
    await w.vm.$nextTick();
    expect([meta.getSephirahRank(9), meta.arcanaDust]).toEqual([1, 20]);
    expect(w.get('[data-toast]').text()).toBe('Need 95 ✨ Dust');
    expect(meta.unlockedAchievements).toContain('tree_first_awakening');
  });

  it('builds wonders at the discounted price and celebrates a complete era', async () => {
    const meta = metaWith(1000);
    meta.defeatedCities = ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'];
    meta.worldWonders = { ...meta.worldWonders, 1: [1, 1, 1, 1, 1], 2: [1, 1, 1, 1, 1], 3: [1, 1, 1, 1, 1], 4: [1, 1, 1, 1, 0] };
    const w = mount(RealmModal, { props: { game: game(makeTable(), meta) }, attachTo: document.body });
    expect(w.get('[data-build="5"]').text()).toContain('✨99'); // max(20, round(165 × 0.6))
    key('5');
    await w.vm.$nextTick();
    expect(meta.arcanaDust).toBe(901);
    expect(w.get('[data-toast]').text()).toBe('All 5 Era Wonders Complete!');
    expect(meta.unlockedAchievements).toContain('wonder_era_ascended');
  });

  it('shows the collection with earned medals lit', () => {
    const meta = metaWith(0);
    meta.unlockedAchievements = ['first_act_clear', 'boss_bankrupt'];
    const w = mount(AchievementsModal, { props: { game: game(makeTable(), meta) }, attachTo: document.body });
    expect(w.get('[data-figure="count"]').text()).toBe('2/28');
    expect(w.get('[data-achievement="first_act_clear"]').classes()).toContain('ach__item--on');
    expect(w.get('[data-achievement="millionaire_run"]').classes()).not.toContain('ach__item--on');
  });
});
