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

  it.each([
    ['star', '/cards/foregrounds_fantasy/17_star.png'],
    ['cups_3', '/cards/foregrounds_fantasy/cups_03.png'],
  ])('switches a broken foreground of %s once to the same-origin picture, then keeps the drawn art', async (cardId, fallback) => {
    const w = mount(CardFace, { props: { card: { cardId }, artUrl: `velmora-asset://x/${cardId}.png` } });
    await w.find('img').trigger('error');
    expect(w.find('img').attributes('src')).toBe(fallback);
    await w.find('img').trigger('error');
    expect(w.find('img').exists()).toBe(false);
    expect(w.find('.card-face__drawn').exists()).toBe(true);
  });

  it('a face handed another card shows that card\'s pictures, even after a broken one', async () => {
    const w = mount(CardFace, { props: { card: { cardId: 'fool' }, artUrl: '/a/00_fool.png', backgroundUrl: '/a/bg_meadow.png' } });
    await w.find('.card-face__img').trigger('error');
    await w.find('.card-face__img').trigger('error');
    await w.find('.card-face__bg').trigger('error');
    expect(w.find('.card-face__img').exists()).toBe(false);
    await w.setProps({ card: { cardId: 'sun' }, artUrl: '/a/19_sun.png', backgroundUrl: '/a/bg_sunset.png' });
    expect(w.find('.card-face__img').attributes('src')).toBe('/a/19_sun.png');
    expect(w.find('.card-face__bg').attributes('src')).toBe('/a/bg_sunset.png');
  });
});
