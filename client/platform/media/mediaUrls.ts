// URL forms of card art, landmark pictures, props and player tokens under the asset base.
import { assetBase } from '../env';
import { themeStore, type ThemeName } from '../theme/themeStore';

export const CARD_VERSION = '5';
export const SUITS = ['wands', 'cups', 'swords', 'pentacles'] as const;

const MAJOR: Readonly<Record<string, [file: string, background: string]>> = {
  fool: ['00_fool.png', 'bg_meadow'], magician: ['01_magician.png', 'bg_portal'],
  priestess: ['02_priestess.png', 'bg_moonlake'], empress: ['03_empress.png', 'bg_garden'],
  emperor: ['04_emperor.png', 'bg_canyon'], hierophant: ['05_hierophant.png', 'bg_library'],
  lovers: ['06_lovers.png', 'bg_sakura'], chariot: ['07_chariot.png', 'bg_pyramid'],
  strength: ['08_strength.png', 'bg_volcano'], hermit: ['09_hermit.png', 'bg_bamboo'],
  wheel: ['10_wheel.png', 'bg_cosmic'], justice: ['11_justice.png', 'bg_ruins'],
  hanged: ['12_hanged_man.png', 'bg_treehouse'], death: ['13_death.png', 'bg_swamp'],
  temperance: ['14_temperance.png', 'bg_hotspring'], devil: ['15_devil.png', 'bg_treasure'],
  tower: ['16_tower.png', 'bg_storm'], star: ['17_star.png', 'bg_snowvillage'], moon: ['18_moon.png', 'bg_carnival'],
  sun: ['19_sun.png', 'bg_sunset'], judgement: ['20_judgement.png', 'bg_clouds'], world: ['21_world.png', 'bg_aurora'],
};
export const MAJOR_CARD_IDS: readonly string[] = Object.keys(MAJOR);

/** Minor backgrounds by rank (row) and suit (wands, cups, swords, pentacles). */
const MINOR_BACKGROUNDS: readonly (readonly [string, string, string, string])[] = [
  ['bg_volcano', 'bg_ocean', 'bg_storm', 'bg_forest'],
  ['bg_desert', 'bg_waterfall', 'bg_cosmic', 'bg_crystal'],
  ['bg_storm', 'bg_frost', 'bg_aurora', 'bg_meadow'],
  ['bg_sunset', 'bg_moonlake', 'bg_clouds', 'bg_ruins'],
  ['bg_canyon', 'bg_bamboo', 'bg_portal', 'bg_mushroom'],
  ['bg_lighthouse', 'bg_hotspring', 'bg_library', 'bg_garden'],
  ['bg_autumn', 'bg_coral', 'bg_skyisland', 'bg_lavender'],
  ['bg_volcano', 'bg_snowvillage', 'bg_storm', 'bg_treehouse'],
  ['bg_desert', 'bg_ocean', 'bg_cosmic', 'bg_treasure'],
  ['bg_storm', 'bg_waterfall', 'bg_swamp', 'bg_sakura'],
  ['bg_canyon', 'bg_frost', 'bg_clouds', 'bg_autumn'],
  ['bg_lighthouse', 'bg_moonlake', 'bg_portal', 'bg_carnival'],
  ['bg_autumn', 'bg_coral', 'bg_aurora', 'bg_forest'],
  ['bg_sunset', 'bg_bamboo', 'bg_skyisland', 'bg_crystal'],
];

export interface CardArt {
  file: string;
  background: string;
}

/** The image file and background name of a card id (the fool's for unknown ids). */
export function cardArt(cardId: string): CardArt {
  const minor = /^(wands|cups|swords|pentacles)_(\d{1,2})$/.exec(cardId);
  if (minor) {
    const rank = Number(minor[2]);
    const suit = SUITS.indexOf(minor[1] as (typeof SUITS)[number]);
    if (rank >= 1 && rank <= 14) {
      return { file: `${minor[1]}_${String(rank).padStart(2, '0')}.png`, background: MINOR_BACKGROUNDS[rank - 1]![suit]! };
    }
  }
  const [file, background] = MAJOR[cardId] ?? MAJOR.fool!;
  return { file, background };
}

export function foregroundFolder(theme: string): string {
  return theme === 'candy' ? 'foregrounds_candy' : theme === 'fantasy' ? 'foregrounds_fantasy' : 'foregrounds_coinmaster';
}

export function cardBackgroundUrl(background: string, base = assetBase()): string {
  return `${base}/cards/backgrounds_fantasy/${background}.png?v=${CARD_VERSION}`;
}

export function cardForegroundUrl(file: string, theme: ThemeName | string = themeStore.theme, base = assetBase()): string {
  return `${base}/cards/${foregroundFolder(theme)}/${file}?v=${CARD_VERSION}`;
}

export function cardImageUrls(cardId: string, theme: ThemeName | string = themeStore.theme, base = assetBase()) {
  const art = cardArt(cardId);
  return { background: cardBackgroundUrl(art.background, base), foreground: cardForegroundUrl(art.file, theme, base) };
}

/** Landmark, prop and token pictures. */
export function landmarkUrl(name: string, base = assetBase()): string {
  const clean = name.replace(/^\/+/, '').replace(/\?.*$/, '').replace(/^assets\/landmarks\//, '');
  const version = clean.startsWith('modern_luxury/') ? '11' : clean === 'tile_opening_bell.png' ? '10' : '7';
  return `${base}/assets/landmarks/${clean}?v=${version}`;
}

export const TOKEN_FILES = [
  'token_tycoon_tophat.png', 'token_vintage_roadster.png', 'token_charging_bull.png', 'modern_luxury/token_golden_yacht.png',
] as const;

export function tokenUrl(modelId: number, base = assetBase()): string {
  return landmarkUrl(TOKEN_FILES[modelId] ?? TOKEN_FILES[0], base);
}

export function minorCardIds(suit: string): string[] {
  return Array.from({ length: 14 }, (_, i) => `${suit}_${i + 1}`);
}

// ---- named preload sets ------------------------------------------------------------------------------

export function coreSet(base = assetBase()): string[] {
  return [...TOKEN_FILES, 'modern_luxury/prop_gold_vault.png', 'tile_opening_bell.png'].map((n) => landmarkUrl(n, base));
}

export function gachaSet(base = assetBase()): string[] {
  return [cardBackgroundUrl('bg_cosmic', base)];
}

/** "major" or a suit name: the foregrounds of that group in the current theme. */
export function suitSet(suit: string, theme: string = themeStore.theme, base = assetBase()): string[] {
  const ids = suit === 'major' ? MAJOR_CARD_IDS : minorCardIds(suit);
  return ids.map((id) => cardForegroundUrl(cardArt(id).file, theme, base));
}

export function allCardsSet(theme: string = themeStore.theme, base = assetBase()): string[] {
  const backgrounds = new Set<string>([...Object.values(MAJOR).map(([, bg]) => bg), ...MINOR_BACKGROUNDS.flat()]);
  return [
    ...[...backgrounds].map((bg) => cardBackgroundUrl(bg, base)),
    ...suitSet('major', theme, base),
    ...SUITS.flatMap((s) => suitSet(s, theme, base)),
  ];
}
