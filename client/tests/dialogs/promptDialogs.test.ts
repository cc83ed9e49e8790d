// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import SpaceEventModal from '../../ui/dialogs/modals/SpaceEventModal.vue';
import TargetingOverlay from '../../ui/dialogs/modals/TargetingOverlay.vue';
import TarotEventModal from '../../ui/dialogs/modals/TarotEventModal.vue';
import { eventDescription, eventSummary, eventTitle } from '../../ui/dialogs/parts/spaceEventText';
import { buffForCard, drawDailyBuff } from '../../ui/dialogs/parts/tarotBuff';
import { game, makeTable, prompt } from './fixture';

const names = { landmark: 'Central Park', rival: 'Alex_99' };
const key = (k: string) => window.dispatchEvent(new KeyboardEvent('keydown', { key: k }));

describe('space event texts', () => {
  it('reads titles, descriptions and summaries from the engine story markers', () => {
    expect(eventTitle({ title: '锦鲤附体白捡干股' }, names)).toBe('🎰 Golden Koi Founder Shares');
    expect(eventTitle({ title: '夜市带火', themeIcon: '🍢' }, names)).toBe('🍢 Viral Pop-Up at Central Park');
    expect(eventTitle({ title: '???', themeId: 'street_foodie', themeIcon: '🍢' }, names)).toBe('🍢 Manhattan Pop-Up Viral Hit');
    expect(eventTitle({ title: '???' }, names)).toBe('🔮 Wall Street Causal Encounter');
    expect(eventDescription({ description: '街头整蛊节目组正扛着隐藏摄像机蹲点，一记丝滑平地劈叉反而被节目组塞了大红包' }, names))
      .toBe('A hidden-camera Wall Street prank show crew was filming around the corner — and your smooth recovery split won the TV crew’s grand cash prize on the spot!');
    expect(eventDescription({ description: '大爷高兴得拍大腿当场分你一半彩头' }, names)).toMatch(/^And the retired Chairman/);
    expect(eventDescription({ description: '?', rewardMoney: -250 }, names)).toBe('A sudden street inspection cost $250!');
    expect(eventDescription({ description: '?', themeId: 'golden_hub', rewardMoney: 1200, bonusShares: 3, poolBonus: 400 }, names))
      .toContain('co-invest in [Central Park], receiving +3 Founder Shares (Pool +$400)');
    expect(eventSummary({ rewardMoney: 1500, bonusShares: 2, stealAmount: 300 }, names))
      .toBe('+$1,500 Cash · 🎁 Central Park +2 Shares · ⚡ Raided +$300 from Alex_99');
    expect(eventSummary({}, names)).toBe('🔮 Board Effect Triggered');
  });
});

describe('SpaceEventModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  it.each([
    [{ rewardMoney: 300 }, '🪙+$300', 'Claim'],
    [{ rewardMoney: -150 }, '🪙-$150', 'Pay'],
    [{ rewardMoney: -150, bonusShares: 2 }, '🪙-$150', 'Claim Perk'],
    [{ rewardMoney: 0, bonusShares: 4 }, '📜+4 Shares', 'Claim'],
    [{ rewardMoney: 0, poolBonus: 2500 }, '🏢+$2,500', 'Claim'],
  ])('event %o shows %s and "%s", confirming once', async (event, badge, button) => {
    const t = makeTable();
    const p = prompt({ type: 'spaceEventDialog', spaceId: 'start', event: { title: 'x', description: 'y', ...event } });
    const w = mount(SpaceEventModal, { props: { game: game(t), prompt: p }, attachTo: document.body });
    expect(w.get('[data-figure="badge"]').text().replace(/\s+/g, '')).toBe(badge.replace(/\s+/g, ''));
    expect(w.get('[data-action="confirm"]').text()).toBe(button);
    key('Enter');
    key(' ');
    await w.get('[data-action="confirm"]').trigger('click');
    expect(t.calls.spaceEvent).toHaveBeenCalledTimes(1);
    expect(t.calls.spaceEvent).toHaveBeenCalledWith(false, p);
  });
});

describe('TarotEventModal', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  it.each([['1', 1], ['Enter', 1], ['2', 0], ['Escape', 0]])('key %s answers %i once', (k, outcome) => {
    const t = makeTable();
    const p = prompt({ type: 'playEvent', cardId: 'wheel' });
    mount(TarotEventModal, { props: { game: game(t), prompt: p }, attachTo: document.body });
    key(k);
    key(k);
    expect(t.calls.event).toHaveBeenCalledTimes(1);
    expect(t.calls.event).toHaveBeenCalledWith(outcome, false, p);
  });

  it('draws the buff its card names, keeps an unexpired one, and draws unnamed ones from the generator', () => {
    expect(buffForCard('the_tower', () => 0)).toBe('death_raid_boost');
    expect(buffForCard('hermit', () => 0)).toBe('priestess_cheap_energy');
    expect(buffForCard('cups_3', () => 0.99)).toBe('sun_rent_bonus');
    const t = makeTable();
    const me = t.state.getPlayer('p1')!;
    expect(drawDailyBuff(me, 'emperor', () => 0, 1000)).toBe('emperor_discount');
    expect(me.activeDailyBuff).toEqual({ type: 'emperor_discount', expiryTime: 1000 + 86_400_000 });
    expect(drawDailyBuff(me, 'sun', () => 0, 2000)).toBeNull();
    expect(drawDailyBuff(me, 'sun', () => 0, 1000 + 86_400_001)).toBe('sun_rent_bonus');
  });
});

describe('TargetingOverlay', () => {
  afterEach(() => { document.body.innerHTML = ''; });

  // The engine ignores a bankrupt target, so only solvent rivals are offered; with none, the prompt still closes.
  it('lists the solvent rivals and picks by number key', () => {
    const t = makeTable();
    const p = prompt({ type: 'selectTarget', targetType: 'player', multiplier: 3 });
    t.state.getPlayer('b1')!.isBankrupt = true;
    const w = mount(TargetingOverlay, { props: { game: game(t), prompt: p }, attachTo: document.body });
    expect(w.findAll('[data-target]').map((e) => e.attributes('data-target'))).toEqual(['b2']);
    expect(w.text()).toContain('⚡x3');
    key('1');
    expect(t.calls.target).toHaveBeenCalledWith('b2', false, p);
    w.unmount();

    const none = makeTable();
    for (const seat of none.state.players) if (seat.id !== 'p1') seat.isBankrupt = true;
    const q = prompt({ type: 'selectTarget', targetType: 'player' });
    const v = mount(TargetingOverlay, { props: { game: game(none), prompt: q }, attachTo: document.body });
    expect(v.findAll('[data-target]')).toHaveLength(0);
    key('Escape');
    expect(none.calls.target).toHaveBeenCalledTimes(1);
  });

  it('offers at most six spaces by pool or price and auto-selects the first', () => {
    const t = makeTable();
    const props = t.state.board.filter((s) => s.type === 'property');
    props.forEach((s, i) => { s.price = 100 + i; s.investmentPool = 0; });
    props[3]!.investmentPool = 50_000;
    const p = prompt({ type: 'selectTarget', targetType: 'property' });
    const w = mount(TargetingOverlay, { props: { game: game(t), prompt: p }, attachTo: document.body });
    const ids = w.findAll('[data-target]').map((e) => e.attributes('data-target'));
    expect(ids).toHaveLength(Math.min(6, props.length));
    expect(ids[0]).toBe(props[3]!.id);
    key('Escape');
    expect(t.calls.target).toHaveBeenCalledWith(props[3]!.id, false, p);
  });
});
