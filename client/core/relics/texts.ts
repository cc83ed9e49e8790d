// Banners of relics, combos, headlines and boss traits: dictionary keys, worded by the table's text port.
import { type TextPort, textPortOf } from '../state/textPort';
import { formatBannerMoney as $ } from './money';

export type Pick = (zh: string, en: string, ru?: string, es?: string) => string;
export const englishPick: Pick = (_zh, en) => en;

const SUIT_ICON: Record<string, string> = { major: '✨', wands: '🔥', cups: '🏆', swords: '⚔️', pentacles: '🪙' };

export function relicTexts(port?: TextPort) {
  const t = textPortOf(port);
  const cash = (key: string, amount: number) => t(key, { cash: $(amount) });
  return {
    flush: (suit: string, chain: number, combo: number, amount: number) =>
      t('relic.flush', { icon: SUIT_ICON[suit] ?? '✨', chain, combo, cash: $(amount) }),
    straight: () => t('relic.straight'),
    reversedAwards: (amount: number) => cash('relic.reversed_awards', amount),
    reversedYoink: (amount: number) => cash('relic.reversed_yoink', amount),
    reversedBroke: (amount: number) => cash('relic.reversed_broke', amount),
    golden: (amount: number) => cash('relic.golden', amount),
    tarotCraze: (amount: number) => cash('relic.tarot_craze', amount),
    raccoonFest: (amount: number) => cash('relic.raccoon_fest', amount),
    spire: (s: number, amount: number, shield: boolean) =>
      t('relic.spire', { s, cash: $(amount), shield: shield ? ' · +1🛡️' : '' }),
    viralRebate: (amount: number) => cash('relic.viral_rebate', amount),
    monopoly: (size: number, mult: number, amount: number) => t('relic.monopoly', { size, mult, cash: $(amount) }),
    chain: (mult: number, amount: number) => t('relic.chain', { mult, cash: $(amount) }),
    monolith: (space: string, pool: number) => t('relic.monolith', { space, pool: $(pool) }),
    spireAwakened: (space: string, amount: number) => t('relic.spire_awakened', { space, cash: $(amount) }),
    bananaApocalypse: (amount: number) => cash('relic.banana_apocalypse', amount),
    rivalChainToll: (bot: string, amount: number) => t('relic.rival_chain_toll', { bot, cash: $(amount) }),
    confetti: (amount: number) => cash('relic.confetti', amount),
    // boss traits
    steady: (amount: number) => cash('relic.steady', amount),
    paparazziBlocked: () => t('relic.paparazzi_blocked'),
    paparazziCaught: (amount: number) => cash('relic.paparazzi_caught', amount),
    landlord: (n: number) => t('relic.landlord', { n }),
    trapper: () => t('relic.trapper'),
    quant: (amount: number) => cash('relic.quant', amount),
    luxury: () => t('relic.luxury'),
    taxBlocked: () => t('relic.tax_blocked'),
    taxLevied: (amount: number) => t('relic.tax_levied', { amount: `$${amount.toLocaleString('en-US')}` }),
    godfather: () => t('relic.godfather'),
    // relic trigger notes (the amount closes each)
    cashNote: (amount: number) => `+${$(amount)}`,
    boostNote: (pct: number) => t('relic.boost_note', { pct }),
    multNote: (mult: number) => t('relic.mult_note', { mult }),
    levelNote: () => t('relic.level_note'),
    shieldNote: () => '+1🛡️',
  };
}

export type RelicTexts = ReturnType<typeof relicTexts>;
