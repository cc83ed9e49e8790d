// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { nextTick, reactive } from 'vue';
import AchievementToast from '../../ui/achievements/AchievementToast.vue';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { loadDictionary, setLanguage } from '../../ui/i18n';
import { memoryStorage } from '../platform/support';

describe('achievement toast', () => {
  afterEach(() => { setLanguage('en'); vi.useRealTimers(); });

  it('shows the newest unlock in the page language and leaves after 3.6 s', async () => {
    vi.useFakeTimers();
    const meta = reactive(new RoguelikeMeta({ storage: memoryStorage(), host: null })) as RoguelikeMeta;
    const wrapper = mount(AchievementToast, { props: { meta } });
    expect(wrapper.find('[data-testid="achievement-toast"]').exists()).toBe(false);
    meta.unlockAchievement('speed_runner');
    await nextTick();
    expect(wrapper.text()).toContain('⚡');
    expect(wrapper.text()).toContain('🏆 ACHIEVEMENT UNLOCKED!');
    expect(wrapper.text()).toContain('Flash Trader');
    await loadDictionary('zh');
    setLanguage('zh');
    await nextTick();
    expect(wrapper.text()).toContain('成就解锁！');
    expect(wrapper.text()).toContain('华尔街闪击手');
    vi.advanceTimersByTime(3600);
    await nextTick();
    expect(meta.recentAchievementToast).toBeNull();
  });

  it('waits while a dialog is open, then shows each queued unlock in turn', async () => {
    vi.useFakeTimers();
    const dialog = document.createElement('div');
    dialog.setAttribute('data-dialog-slot', '');
    document.body.appendChild(dialog);
    const meta = reactive(new RoguelikeMeta({ storage: memoryStorage(), host: null })) as RoguelikeMeta;
    const wrapper = mount(AchievementToast, { props: { meta }, attachTo: document.body });
    meta.unlockAchievement('speed_runner');
    await nextTick();
    meta.unlockAchievement('prank_king');
    await nextTick();
    vi.advanceTimersByTime(5000);
    await nextTick();
    expect(wrapper.find('[data-testid="achievement-toast"]').exists()).toBe(false);
    dialog.remove();
    await vi.waitFor(() => expect(wrapper.text()).toContain('Flash Trader'));
    vi.advanceTimersByTime(3600);
    await vi.waitFor(() => expect(wrapper.text()).toContain('Tabloid Kingpin'));
    wrapper.unmount();
  });
});
