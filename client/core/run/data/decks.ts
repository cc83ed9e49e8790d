// Starter decks of a run: the tarot card list each starts from, its cash, shields, relics and seals.

export type SealKind = 'affair' | 'irs' | 'raccoon' | 'banana' | 'detour' | 'golden_2x';

/** Every seal the market can stamp, with its mark, in the order it is offered. */
export const SEAL_KINDS: readonly { id: SealKind; icon: string }[] = [
  { id: 'affair', icon: '📸' }, { id: 'irs', icon: '🕵️' }, { id: 'raccoon', icon: '🦝' },
  { id: 'banana', icon: '🍌' }, { id: 'detour', icon: '🚧' }, { id: 'golden_2x', icon: '✨' },
];

export const MAJOR_ARCANA = [
  'fool', 'magician', 'priestess', 'empress', 'emperor', 'hierophant', 'lovers', 'chariot', 'strength', 'hermit',
  'wheel', 'justice', 'hanged', 'death', 'temperance', 'devil', 'tower', 'star', 'moon', 'sun', 'judgement', 'world',
] as const;

export const SUITS = ['wands', 'cups', 'swords', 'pentacles'] as const;

/** The full 78-card tarot deck: majors, then each suit 1..14. */
export function fullTarotDeck(): string[] {
  const list: string[] = [...MAJOR_ARCANA];
  for (const suit of SUITS) for (let rank = 1; rank <= 14; rank++) list.push(`${suit}_${rank}`);
  return list;
}

export interface StarterDeckSpec {
  id: string;
  nameEn: string;
  taglineEn: string;
  cash: number;
  shields: number;
  relics: string[];
  extraHand: number;
  cards: string[];
  /** card id → seal (`golden_2x` is the golden seal, others prank seals). */
  seals: Record<string, SealKind>;
}

function golden(...ids: string[]): Record<string, SealKind> {
  return Object.fromEntries(ids.map((id) => [id, 'golden_2x' as SealKind]));
}

function sealed(kind: SealKind, ...ids: string[]): Record<string, SealKind> {
  return Object.fromEntries(ids.map((id) => [id, kind]));
}

const trimmed = () => fullTarotDeck().filter((id) => !/_(1|2|3)$/.test(id));

export const STARTER_DECKS: readonly StarterDeckSpec[] = [
  { id: 'wall_st_standard', nameEn: 'Classic Prank Tycoon',
    taglineEn: 'Full 78-Card Tarot · Chariot ✨2x + Tabloid + Banana Peel',
    cash: 1500, shields: 1, relics: [], extraHand: 0, cards: fullTarotDeck(),
    seals: { ...golden('chariot'), ...sealed('affair', 'cups_4'), ...sealed('banana', 'pentacles_2') } },
  { id: 'property_tycoon', nameEn: 'Viral Landlord',
    taglineEn: 'Full 78 Deck · $2,000 + 30% Rebate + 6× ✨2x Golden Cards',
    cash: 2000, shields: 1, relics: ['down_payment_coupon'], extraHand: 0, cards: fullTarotDeck(),
    seals: golden('empress', 'emperor', 'pentacles_1', 'pentacles_4', 'pentacles_10', 'pentacles_14') },
  { id: 'paparazzi_bandit', nameEn: 'Tabloid Paparazzi',
    taglineEn: 'Full 78 Deck · Telephoto Lens + 8 Permanent Prank Seals',
    cash: 1500, shields: 2, relics: ['telephoto_lens'], extraHand: 0, cards: fullTarotDeck(),
    seals: { ...sealed('affair', 'cups_2', 'cups_4', 'cups_7'), ...sealed('irs', 'swords_3', 'swords_7'),
      ...sealed('raccoon', 'pentacles_5', 'pentacles_9'), ...sealed('banana', 'wands_4') } },
  { id: 'arcana_minimalist', nameEn: 'Tarot Purist',
    taglineEn: 'Trimmed 66-Card Elite Deck (no 1–3s) + Purist Relic + 4 ✨ Majors',
    cash: 1400, shields: 1, relics: ['minimalist_deck'], extraHand: 0, cards: trimmed(),
    seals: { ...golden('magician', 'chariot', 'sun', 'world'), ...sealed('affair', 'cups_4') } },
  { id: 'major_arcana_oracle', nameEn: 'Major Arcana Oracle',
    taglineEn: 'Full 78 Deck · +1 Hand Size + Tarot Prism (×1.6) + 6 ✨2x Majors',
    cash: 1500, shields: 1, relics: ['tarot_prism'], extraHand: 1, cards: fullTarotDeck(),
    seals: golden('fool', 'magician', 'chariot', 'wheel', 'sun', 'world') },
  { id: 'high_roller_whale', nameEn: 'Golden Yacht Whale',
    taglineEn: 'Full 78 Deck · $3,200 Cash + Vault (+8%/turn) + 4 ✨ Court Cards',
    cash: 3200, shields: 2, relics: ['offshore_cayman'], extraHand: 0, cards: fullTarotDeck(),
    seals: golden('pentacles_11', 'pentacles_12', 'pentacles_13', 'pentacles_14') },
  { id: 'prank_syndicate', nameEn: 'Prankster Syndicate',
    taglineEn: 'Full 78 Deck · Prank Dossier + 10 Prank Seals for Instant Boss KOs',
    cash: 1600, shields: 2, relics: ['short_seller_report'], extraHand: 0, cards: fullTarotDeck(),
    seals: { ...sealed('raccoon', 'pentacles_5', 'pentacles_6', 'pentacles_8'),
      ...sealed('irs', 'swords_3', 'swords_5', 'swords_10'), ...sealed('affair', 'cups_4', 'cups_8'),
      ...sealed('banana', 'wands_4'), ...sealed('detour', 'wands_9') } },
  { id: 'golden_midas_deck', nameEn: 'Golden Confetti Midas',
    taglineEn: 'Full 78 Deck · Touch of Midas + 10 permanent ✨2x Golden Seals',
    cash: 1600, shields: 1, relics: ['golden_hand_midas'], extraHand: 0, cards: fullTarotDeck(),
    seals: golden('wands_1', 'wands_14', 'cups_1', 'cups_14', 'swords_1', 'swords_14', 'pentacles_1',
      'pentacles_14', 'sun', 'world') },
];

export const DEFAULT_DECK_ID = 'wall_st_standard';

/** The deck of that id; unknown ids fall back to the standard deck. */
export function getStarterDeck(id: string | null | undefined): StarterDeckSpec {
  return STARTER_DECKS.find((d) => d.id === id) ?? STARTER_DECKS[0]!;
}
