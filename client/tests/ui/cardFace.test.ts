// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import CardFace from '../../ui/card/CardFace.vue';
import { movementLabel } from '../../ui/card/cardText';

const minor = (effects: unknown[]) => ({ cardId: 'cups_99', name: 'Test', rankedMode: { desc_en: '', desc_zh: '', effects } });

describe('movement label', () => {
  it.each([
    [minor([{ type: 'Walk', value: 3 }]), '+3'],
    [{ cardId: 'cups_3' }, '+1'], // only the id: the catalogue's Walk of 1
    [{ cardId: 'fool' }, '✦SSR'],
    [minor([{ type: 'GainMoney', value: 10 }]), '✦'],
    [minor([{ type: 'WalkRandom' }]), '1~6'],
    [minor([{ type: 'JumpRandom', min: 2, max: 4 }]), '2~4'],
    [minor([{ type: 'Backwards', value: 2 }]), '-2'],
    [minor([{ type: 'GainMoney', value: 1 }, { type: 'Jump', value: 5 }]), '+5'],
  ])('%j shows %s', (card, label) => {
    expect(movementLabel(card as never)).toBe(label);
  });
});

describe('CardFace', () => {
  it('shows the badge and the localized name, and neither with hideName', () => {
    const w = mount(CardFace, { props: { card: { cardId: 'cups_3' } } });
    expect(w.find('.card-face__badge').text()).toBe('+1');
    expect(w.find('.card-face__name').text()).toBe('Three of Cups');
    const bare = mount(CardFace, { props: { card: { cardId: 'cups_3' }, hideName: true } });
    expect(bare.find('.card-face__badge').exists()).toBe(false);
    expect(bare.find('.card-face__name').exists()).toBe(false);
  });

  it('switches a broken foreground once to the same-origin picture, then keeps the drawn art', async () => {
    const w = mount(CardFace, { props: { card: { cardId: 'star' }, artUrl: 'velmora-asset://x/star.png' } });
    await w.find('img').trigger('error');
    expect(w.find('img').attributes('src')).toBe('/cards/foregrounds_fantasy/star.png');
    await w.find('img').trigger('error');
    expect(w.find('img').exists()).toBe(false);
    expect(w.find('.card-face__drawn').exists()).toBe(true);
  });
});
