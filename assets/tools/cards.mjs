// Tarot card pictures: the card table (ids, file names, backgrounds) and the
// foreground of each card in each of the three themes.
import { COURT_EMBLEMS, MAJOR_ACCENTS, MAJOR_EMBLEMS, SUIT_SYMBOLS } from './emblems.mjs';
import {
  GOLD, GOLD_DARK, GOLD_LIGHT, INK, INK_2, PARCHMENT, SERIF, SUIT_COLOURS,
  circle, group, linearGradient, path, poly, radialGradient, rect, roman, starPoints, svgDoc,
} from './style.mjs';

export const CARD_W = 320;
export const CARD_H = 384;

export const SUITS = ['wands', 'cups', 'swords', 'pentacles'];

export const MAJORS = [
  ['fool', '00_fool', 'bg_meadow'], ['magician', '01_magician', 'bg_portal'],
  ['priestess', '02_priestess', 'bg_moonlake'], ['empress', '03_empress', 'bg_garden'],
  ['emperor', '04_emperor', 'bg_canyon'], ['hierophant', '05_hierophant', 'bg_library'],
  ['lovers', '06_lovers', 'bg_sakura'], ['chariot', '07_chariot', 'bg_pyramid'],
  ['strength', '08_strength', 'bg_volcano'], ['hermit', '09_hermit', 'bg_bamboo'],
  ['wheel', '10_wheel', 'bg_cosmic'], ['justice', '11_justice', 'bg_ruins'],
  ['hanged', '12_hanged_man', 'bg_treehouse'], ['death', '13_death', 'bg_swamp'],
  ['temperance', '14_temperance', 'bg_hotspring'], ['devil', '15_devil', 'bg_treasure'],
  ['tower', '16_tower', 'bg_storm'], ['star', '17_star', 'bg_snowvillage'],
  ['moon', '18_moon', 'bg_carnival'], ['sun', '19_sun', 'bg_sunset'],
  ['judgement', '20_judgement', 'bg_clouds'], ['world', '21_world', 'bg_aurora'],
];

/** Minor backgrounds by rank (1..14), one column per suit in SUITS order. */
const MINOR_BACKGROUNDS = [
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

/** Every card: {id, file (without .png), background, major?, suit?, rank?}. */
export const CARDS = [
  ...MAJORS.map(([id, file, background], index) => ({ id, file, background, major: index })),
  ...SUITS.flatMap((suit, s) =>
    MINOR_BACKGROUNDS.map((row, i) => ({
      id: `${suit}_${i + 1}`,
      file: `${suit}_${String(i + 1).padStart(2, '0')}`,
      background: row[s],
      suit,
      rank: i + 1,
    }))),
];

export const BACKGROUNDS = [...new Set(CARDS.map((c) => c.background))].sort();

export const THEME_FOLDERS = { fantasy: 'foregrounds_fantasy', candy: 'foregrounds_candy', coinmaster: 'foregrounds_coinmaster' };

function mix(a, b, t) {
  const pa = [1, 3, 5].map((i) => parseInt(a.slice(i, i + 2), 16));
  const pb = [1, 3, 5].map((i) => parseInt(b.slice(i, i + 2), 16));
  return '#' + pa.map((v, i) => Math.round(v + (pb[i] - v) * t).toString(16).padStart(2, '0')).join('');
}

// Each theme: the emblem palette and how the medallion and numeral plaque look.
const THEMES = {
  fantasy: {
    palette: (accentColour) => ({ line: GOLD, fill: INK_2, hi: PARCHMENT, accent: accentColour, sw: 3 }),
    defs: () => radialGradient('halo', [[0, INK, 0.92], [0.8, INK, 0.82], [1, INK, 0.2]]),
    medallion: (cx, cy, rad) =>
      circle(cx, cy, rad + 14, { fill: 'url(#halo)' }) +
      circle(cx, cy, rad, { fill: 'none', stroke: GOLD, 'stroke-width': 3 }) +
      circle(cx, cy, rad - 7, { fill: 'none', stroke: GOLD_DARK, 'stroke-width': 1.5, 'stroke-dasharray': '2 6' }) +
      // eight small stars on the rim, between the cardinal points
      Array.from({ length: 8 }, (_, i) => {
        const a = ((i + 0.5) / 8) * Math.PI * 2;
        return poly(starPoints(cx + Math.cos(a) * rad, cy + Math.sin(a) * rad, 7, 2.2, 4), { fill: GOLD_LIGHT, stroke: INK, 'stroke-width': 1 });
      }).join(''),
    plaque: (text) =>
      path('M104 62 L216 62 L230 79 L216 96 L104 96 L90 79 Z', { fill: INK, stroke: GOLD, 'stroke-width': 2.5 }) +
      (text ? `<text x="160" y="88" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="26" fill="${GOLD_LIGHT}">${text}</text>` : ''),
    footer: () => path('M70 364 Q160 344 250 364 M140 358 L160 348 L180 358', { fill: 'none', stroke: GOLD, 'stroke-width': 2.5, 'stroke-linecap': 'round' }),
  },
  candy: {
    palette: (accentColour) => ({ line: '#5b2a4e', fill: '#ffd3ea', hi: '#ffffff', accent: mix(accentColour, '#ffffff', 0.3), sw: 3.5 }),
    defs: () => radialGradient('halo', [[0, '#fff6fb', 0.9], [0.75, '#ffe3f1', 0.7], [1, '#ffe3f1', 0]]),
    medallion: (cx, cy, rad) =>
      circle(cx, cy, rad + 12, { fill: 'url(#halo)' }) +
      circle(cx, cy, rad, { fill: 'none', stroke: '#ff7fbf', 'stroke-width': 5, 'stroke-dasharray': '14 9', 'stroke-linecap': 'round' }),
    plaque: (text) =>
      rect(100, 60, 120, 38, { rx: 19, fill: '#ff7fbf', stroke: '#5b2a4e', 'stroke-width': 3 }) +
      (text ? `<text x="160" y="88" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="26" fill="#ffffff" stroke="#5b2a4e" stroke-width="1">${text}</text>` : ''),
    footer: () => [100, 130, 160, 190, 220].map((x, i) => circle(x, 360, 6, { fill: ['#ff9ecf', '#9fd8ff', '#ffe08a', '#a8f0c0', '#d7b4ff'][i], stroke: '#5b2a4e', 'stroke-width': 2 })).join(''),
  },
  coinmaster: {
    // Accents are deepened so they stand out from the gold coin behind them.
    palette: (accentColour) => ({ line: '#3a2608', fill: 'url(#metal)', hi: '#fff6cf', accent: mix(accentColour, '#6a1a08', 0.3), sw: 3 }),
    defs: () =>
      linearGradient('metal', [[0, '#fff0b3'], [0.45, '#e6b443'], [1, '#a8731c']]) +
      radialGradient('coin', [[0, '#ffe9a0'], [0.7, '#e2ad3c'], [1, '#b07a22']]),
    medallion: (cx, cy, rad) =>
      circle(cx, cy, rad + 4, { fill: '#7a5216' }) +
      circle(cx, cy, rad, { fill: 'url(#coin)', stroke: '#5a3a0c', 'stroke-width': 3 }) +
      circle(cx, cy, rad - 2, { fill: 'none', stroke: '#fff0b8', 'stroke-width': 4, 'stroke-dasharray': '3 5' }) +
      circle(cx, cy, rad - 12, { fill: 'none', stroke: '#8a5c18', 'stroke-width': 2 }),
    plaque: (text) =>
      rect(96, 60, 128, 38, { rx: 6, fill: '#1f5c3a', stroke: '#e6b443', 'stroke-width': 3 }) +
      rect(102, 66, 116, 26, { rx: 4, fill: 'none', stroke: '#9fd8b0', 'stroke-width': 1, 'stroke-dasharray': '3 3' }) +
      (text ? `<text x="160" y="88" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="26" fill="#ffe9a0">${text}</text>` : ''),
    footer: () => [118, 160, 202].map((x) => circle(x, 360, 11, { fill: 'url(#coin)', stroke: '#5a3a0c', 'stroke-width': 2 }) + `<text x="${x}" y="366" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="15" fill="#7a5216">$</text>`).join(''),
  },
};

const PIP_LAYOUTS = {
  2: [[0.5, 0.12], [0.5, 0.88]],
  3: [[0.5, 0.1], [0.5, 0.5], [0.5, 0.9]],
  4: [[0.3, 0.15], [0.7, 0.15], [0.3, 0.85], [0.7, 0.85]],
  5: [[0.3, 0.12], [0.7, 0.12], [0.5, 0.5], [0.3, 0.88], [0.7, 0.88]],
  6: [[0.3, 0.1], [0.7, 0.1], [0.3, 0.5], [0.7, 0.5], [0.3, 0.9], [0.7, 0.9]],
  7: [[0.3, 0.1], [0.7, 0.1], [0.5, 0.3], [0.3, 0.5], [0.7, 0.5], [0.3, 0.9], [0.7, 0.9]],
  8: [[0.3, 0.1], [0.7, 0.1], [0.5, 0.3], [0.3, 0.5], [0.7, 0.5], [0.5, 0.7], [0.3, 0.9], [0.7, 0.9]],
  9: [[0.3, 0.08], [0.7, 0.08], [0.3, 0.36], [0.7, 0.36], [0.5, 0.5], [0.3, 0.64], [0.7, 0.64], [0.3, 0.92], [0.7, 0.92]],
  10: [[0.3, 0.08], [0.7, 0.08], [0.5, 0.22], [0.3, 0.36], [0.7, 0.36], [0.3, 0.64], [0.7, 0.64], [0.5, 0.78], [0.3, 0.92], [0.7, 0.92]],
};

const place = (x, y, s, inner) => group(inner, { transform: `translate(${x} ${y}) scale(${s})` });

function minorArt(card, t, p) {
  const symbol = SUIT_SYMBOLS[card.suit](p);
  if (card.rank === 1) return t.medallion(160, 222, 112) + place(160, 222, 1.75, symbol);
  if (card.rank >= 11) {
    return t.medallion(160, 222, 112) + place(160, 168, 1.25, COURT_EMBLEMS[card.rank](p)) + place(160, 262, 1.05, symbol);
  }
  const layout = PIP_LAYOUTS[card.rank];
  const scale = card.rank <= 3 ? 0.82 : card.rank <= 6 ? 0.72 : 0.6;
  const halo = t.medallion(160, 222, 118);
  return halo + layout.map(([u, v]) => place(160 + (u - 0.5) * 290, 128 + v * 190, scale, symbol)).join('');
}

/** The foreground picture of a card in a theme, as SVG text. */
export function cardForegroundSvg(card, theme) {
  const t = THEMES[theme];
  const accentColour = card.suit ? SUIT_COLOURS[card.suit].main : MAJOR_ACCENTS[card.id];
  const p = t.palette(accentColour);
  let art;
  let numeral;
  let badge = '';
  if (card.suit) {
    art = minorArt(card, t, p);
    numeral = card.rank <= 10 ? String(card.rank) : '';
    if (!numeral) badge = place(160, 79, 0.28, SUIT_SYMBOLS[card.suit]({ ...p, sw: 5 }));
  } else {
    art = t.medallion(160, 222, 112) + place(160, 222, 1.8, MAJOR_EMBLEMS[card.id](p));
    numeral = roman(card.major);
  }
  return svgDoc(CARD_W, CARD_H, art + t.plaque(numeral) + badge + t.footer(), t.defs());
}
