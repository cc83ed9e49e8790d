// Suit symbols and the emblem of each major card, drawn in a local box about
// ±50 units around the origin. `p` is the theme palette: line (outline colour),
// fill (body), hi (highlight), accent (the suit or card colour), sw (stroke width).
import { circle, ellipse, group, line, path, poly, rect, starPoints } from './style.mjs';

const body = (p, extra = {}) => ({ fill: p.fill, stroke: p.line, 'stroke-width': p.sw, 'stroke-linejoin': 'round', ...extra });
const accent = (p, extra = {}) => ({ fill: p.accent, stroke: p.line, 'stroke-width': p.sw, 'stroke-linejoin': 'round', ...extra });
const stroke = (p, w = p.sw, extra = {}) => ({ fill: 'none', stroke: p.line, 'stroke-width': w, 'stroke-linecap': 'round', 'stroke-linejoin': 'round', ...extra });
const hi = (p, extra = {}) => ({ fill: p.hi, ...extra });

// ---- suit symbols --------------------------------------------------------------

export const SUIT_SYMBOLS = {
  wands: (p) =>
    path('M-9 44 L-9 -34 Q0 -50 9 -34 L9 44 Q0 50 -9 44 Z', accent(p)) +
    path('M-9 -8 Q-32 -16 -30 -36 Q-12 -28 -9 -16 Z', accent(p)) +
    path('M9 10 Q32 4 32 -16 Q14 -10 9 0 Z', accent(p)) +
    path('M-9 28 Q-26 24 -28 8 Q-12 10 -9 20 Z', accent(p)) +
    rect(-3, -30, 5, 70, hi(p, { opacity: 0.6 })),
  cups: (p) =>
    path('M-30 -40 L30 -40 Q30 0 4 8 L4 26 Q22 30 22 40 L-22 40 Q-22 30 -4 26 L-4 8 Q-30 0 -30 -40 Z', accent(p)) +
    path('M-30 -40 L30 -40 L28 -30 L-28 -30 Z', body(p)) +
    path('M-20 -24 Q-18 -6 -6 0', stroke(p, p.sw * 0.8, { stroke: p.hi, opacity: 0.8 })) +
    circle(0, 16, 4, hi(p)),
  swords: (p) =>
    path('M-9 16 L-9 -34 L0 -50 L9 -34 L9 16 Z', accent(p)) +
    path('M-28 16 Q0 8 28 16 L28 26 Q0 20 -28 26 Z', accent(p)) +
    rect(-5, 24, 10, 16, body(p)) +
    circle(0, 45, 7, accent(p)) +
    line(0, -40, 0, 12, { stroke: p.hi, 'stroke-width': 2.4, opacity: 0.85 }),
  pentacles: (p) =>
    circle(0, 0, 40, accent(p)) +
    circle(0, 0, 31, { fill: 'none', stroke: p.line, 'stroke-width': p.sw * 0.7 }) +
    poly(starPoints(0, 0, 27, 10.5), body(p, { 'stroke-width': p.sw * 0.7 })) +
    circle(-14, -22, 5, hi(p, { opacity: 0.6 })),
};

// ---- court emblems (ranks 11..14), drawn above the large suit symbol ---------

export const COURT_EMBLEMS = {
  11: (p) => // page: a feathered cap
    path('M-26 10 Q-24 -14 0 -16 Q24 -14 26 10 Z', body(p)) +
    path('M8 -14 Q30 -40 40 -30 Q26 -26 14 -12 Z', accent(p)) +
    rect(-30, 6, 60, 8, accent(p), { rx: 3 }),
  12: (p) => // knight: a plumed helm
    path('M-22 14 L-22 -8 Q-22 -30 0 -30 Q22 -30 22 -8 L22 14 Z', body(p)) +
    rect(-16, -6, 32, 5, { fill: p.line }) +
    line(0, -1, 0, 12, { stroke: p.line, 'stroke-width': p.sw }) +
    path('M0 -30 Q10 -48 26 -44 Q16 -38 10 -28 Z', accent(p)),
  13: (p) => // queen: a tiara of three peaks with jewels
    path('M-30 12 L-30 -2 L-18 -20 L-8 -4 L0 -28 L8 -4 L18 -20 L30 -2 L30 12 Z', body(p)) +
    circle(0, -28, 4.5, accent(p)) + circle(-18, -20, 3.5, accent(p)) + circle(18, -20, 3.5, accent(p)) +
    ellipse(0, 4, 5, 4, accent(p)),
  14: (p) => // king: a broad crown with a cross
    path('M-32 14 L-32 -14 L-18 0 L-8 -20 L0 -4 L8 -20 L18 0 L32 -14 L32 14 Z', body(p)) +
    rect(-32, 8, 64, 8, accent(p)) +
    path('M-3 -36 L3 -36 L3 -30 L9 -30 L9 -24 L3 -24 L3 -14 L-3 -14 L-3 -24 L-9 -24 L-9 -30 L-3 -30 Z', accent(p)),
};

// ---- major emblems ---------------------------------------------------------------

function sunRays(p, n, inner, outer, wavy = false) {
  let out = '';
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2;
    const a1 = a - Math.PI / n / 1.6;
    const a2 = a + Math.PI / n / 1.6;
    const tip = i % 2 === 0 || !wavy ? outer : outer * 0.82;
    out += poly([[Math.cos(a1) * inner, Math.sin(a1) * inner], [Math.cos(a) * tip, Math.sin(a) * tip], [Math.cos(a2) * inner, Math.sin(a2) * inner]], accent(p, { 'stroke-width': p.sw * 0.6 }));
  }
  return out;
}

const face = (p, y = 0, s = 1) =>
  circle(-7 * s, y - 3 * s, 2.4 * s, { fill: p.line }) + circle(7 * s, y - 3 * s, 2.4 * s, { fill: p.line }) +
  path(`M${-7 * s} ${y + 6 * s} Q0 ${y + 12 * s} ${7 * s} ${y + 6 * s}`, stroke(p, p.sw * 0.7));

export const MAJOR_EMBLEMS = {
  fool: (p) => // a bindle on a staff over the cliff edge, a small sun
    circle(-30, -32, 12, accent(p)) +
    path('M-46 46 L-46 26 L10 26 L22 46 Z', body(p)) +
    line(-30, 24, 16, -30, stroke(p, p.sw * 1.6)) +
    path('M10 -34 Q24 -44 30 -26 Q24 -14 10 -22 Z', accent(p)) +
    path('M-24 26 Q-34 10 -20 2 Q-6 10 -16 26 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })),
  magician: (p) => // the lemniscate above a raised wand
    path('M0 -30 C-12 -46 -34 -46 -34 -30 C-34 -14 -12 -14 0 -30 C12 -46 34 -46 34 -30 C34 -14 12 -14 0 -30 Z', stroke(p, p.sw * 1.4, { stroke: p.accent })) +
    path('M-4 40 L-4 -6 L4 -6 L4 40 Z', body(p)) +
    circle(0, -10, 6, accent(p)) +
    rect(-36, 34, 72, 10, body(p)),
  priestess: (p) => // two pillars and the crescent between them
    rect(-40, -40, 16, 84, body(p)) + rect(24, -40, 16, 84, accent(p)) +
    rect(-44, -46, 24, 8, body(p)) + rect(20, -46, 24, 8, body(p)) +
    path('M10 -17.3 A20 20 0 1 0 10 17.3 A22 22 0 0 1 10 -17.3 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.7 })),
  empress: (p) => // the venus mark crowned with stars, wheat at its foot
    circle(0, -4, 20, stroke(p, p.sw * 2.2, { stroke: p.accent })) +
    line(0, 16, 0, 44, stroke(p, p.sw * 2.2, { stroke: p.accent })) +
    line(-12, 32, 12, 32, stroke(p, p.sw * 2.2, { stroke: p.accent })) +
    [-30, -15, 0, 15, 30].map((x, i) => poly(starPoints(x, -38 - (i % 2 === 0 ? 0 : 4), 6, 2.6), body(p, { 'stroke-width': 1 }))).join('') +
    path('M-34 44 Q-30 24 -24 16 M34 44 Q30 24 24 16', stroke(p, p.sw)),
  emperor: (p) => // a stone throne with ram horns and an orb
    rect(-30, -20, 60, 62, body(p)) +
    path('M-30 -20 Q-48 -34 -38 -46 Q-30 -40 -28 -30', stroke(p, p.sw * 1.6, { stroke: p.accent })) +
    path('M30 -20 Q48 -34 38 -46 Q30 -40 28 -30', stroke(p, p.sw * 1.6, { stroke: p.accent })) +
    circle(0, 4, 11, accent(p)) + line(0, -7, 0, -16, stroke(p, p.sw)) + line(-5, -12, 5, -12, stroke(p, p.sw)) +
    rect(-36, 34, 72, 10, accent(p)),
  hierophant: (p) => // the triple cross over two crossed keys
    line(0, -46, 0, 30, stroke(p, p.sw * 2.4, { stroke: p.accent })) +
    [-34, -22, -10].map((y, i) => line(-8 - i * 5, y, 8 + i * 5, y, stroke(p, p.sw * 2.4, { stroke: p.accent }))).join('') +
    group(line(-30, 40, 8, 8, stroke(p, p.sw * 1.6)) + circle(-32, 42, 6, body(p)) + line(2, 12, 8, 18, stroke(p, p.sw * 1.4))) +
    group(line(30, 40, -8, 8, stroke(p, p.sw * 1.6)) + circle(32, 42, 6, body(p)) + line(-2, 12, -8, 18, stroke(p, p.sw * 1.4))),
  lovers: (p) => // two hearts beneath a winged sun
    sunRays(p, 12, 12, 20) + circle(0, -32, 12, body(p)) +
    path('M-44 -32 Q-30 -44 -14 -34 Q-30 -28 -44 -32 Z M44 -32 Q30 -44 14 -34 Q30 -28 44 -32 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })) +
    path('M-14 8 C-14 -6 -34 -6 -34 8 C-34 22 -14 30 -14 40 C-14 30 6 22 6 8 C6 -6 -14 -6 -14 8 Z', accent(p)) +
    path('M14 8 C14 -6 -6 -6 -6 8 C-6 22 14 30 14 40 C14 30 34 22 34 8 C34 -6 14 -6 14 8 Z', body(p, { 'fill-opacity': 0.9 })),
  chariot: (p) => // a winged shield above two wheels
    path('M-22 -40 L22 -40 L22 -6 Q22 14 0 22 Q-22 14 -22 -6 Z', accent(p)) +
    poly(starPoints(0, -18, 10, 4), hi(p)) +
    path('M-22 -30 Q-46 -40 -48 -16 Q-34 -22 -22 -14 Z M22 -30 Q46 -40 48 -16 Q34 -22 22 -14 Z', body(p)) +
    [-26, 26].map((x) => circle(x, 32, 13, body(p)) + line(x - 13, 32, x + 13, 32, stroke(p, p.sw * 0.7)) + line(x, 19, x, 45, stroke(p, p.sw * 0.7))).join(''),
  strength: (p) => { // a lion's head, maned, under the lemniscate
    let mane = '';
    for (let i = 0; i < 14; i++) {
      const a = (i / 14) * Math.PI * 2;
      mane += poly([[Math.cos(a - 0.2) * 22, 8 + Math.sin(a - 0.2) * 22], [Math.cos(a) * 38, 8 + Math.sin(a) * 38], [Math.cos(a + 0.2) * 22, 8 + Math.sin(a + 0.2) * 22]], accent(p, { 'stroke-width': p.sw * 0.6 }));
    }
    return mane + circle(0, 8, 24, accent(p)) + circle(0, 10, 18, body(p)) +
      circle(-7, 5, 2.6, { fill: p.hi }) + circle(7, 5, 2.6, { fill: p.hi }) +
      path('M-5 14 L5 14 L0 20 Z', { fill: p.hi }) +
      path('M0 -40 C-6 -48 -18 -48 -18 -40 C-18 -32 -6 -32 0 -40 C6 -48 18 -48 18 -40 C18 -32 6 -32 0 -40 Z', stroke(p, p.sw, { stroke: p.hi }));
  },
  hermit: (p) => // the lantern with its star, on a staff
    line(-30, -46, -30, 46, stroke(p, p.sw * 1.8)) +
    path('M-30 -40 L-4 -40', stroke(p, p.sw)) +
    path('M-16 -34 L8 -34 L12 -24 L12 18 L8 26 L-16 26 L-20 18 L-20 -24 Z', body(p)) +
    rect(-14, -20, 22, 36, { fill: p.accent, opacity: 0.95 }) +
    poly(starPoints(-3, -2, 10, 4, 6), hi(p)) +
    path('M-12 -34 L-4 -44 L4 -34', stroke(p, p.sw)),
  wheel: (p) => { // the eight-spoked wheel
    let spokes = '';
    for (let i = 0; i < 8; i++) {
      const a = (i / 8) * Math.PI * 2;
      spokes += line(Math.cos(a) * 10, Math.sin(a) * 10, Math.cos(a) * 34, Math.sin(a) * 34, stroke(p, p.sw * 1.2));
      spokes += circle(Math.cos(a + Math.PI / 8) * 40, Math.sin(a + Math.PI / 8) * 40, 3.5, hi(p));
    }
    return circle(0, 0, 46, accent(p)) + circle(0, 0, 34, body(p)) + spokes + circle(0, 0, 10, accent(p));
  },
  justice: (p) => // an upright sword through the scales
    path('M-3 -46 L3 -46 L3 30 L-3 30 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })) +
    rect(-12, 28, 24, 5, body(p)) + rect(-3, 33, 6, 10, body(p)) +
    line(-34, -26, 34, -26, stroke(p, p.sw * 1.4)) +
    line(-34, -26, -44, 6, stroke(p, 1.2)) + line(-34, -26, -24, 6, stroke(p, 1.2)) +
    line(34, -26, 24, 6, stroke(p, 1.2)) + line(34, -26, 44, 6, stroke(p, 1.2)) +
    path('M-46 6 Q-34 20 -22 6 Z', accent(p)) + path('M22 6 Q34 20 46 6 Z', accent(p)),
  hanged: (p) => // the living tau and the haloed head below it
    path('M-40 -44 L40 -44 L40 -34 L6 -34 L6 40 L-6 40 L-6 -34 L-40 -34 Z', body(p)) +
    path('M-8 -24 Q-20 -40 -30 -34', stroke(p, p.sw)) +
    path('M-18 -18 L-22 14 L-30 14', stroke(p, p.sw * 2.2, { stroke: p.accent })) +
    circle(-22, 30, 13, { fill: p.accent, opacity: 0.5 }) + circle(-22, 28, 7.5, hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })),
  death: (p) => // a skull over a white rose
    path('M-26 -6 Q-26 -40 0 -40 Q26 -40 26 -6 Q26 8 16 12 L16 22 L-16 22 L-16 12 Q-26 8 -26 -6 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw })) +
    ellipse(-10, -8, 7, 8, { fill: p.line }) + ellipse(10, -8, 7, 8, { fill: p.line }) +
    path('M0 2 L-4 10 L4 10 Z', { fill: p.line }) +
    [-8, 0, 8].map((x) => line(x, 14, x, 22, stroke(p, 1.4))).join('') +
    circle(0, 38, 9, accent(p)) + circle(0, 38, 4, hi(p)) +
    path('M-9 38 Q-24 32 -30 42 M9 38 Q24 32 30 42', stroke(p, p.sw)),
  temperance: (p) => // water poured from one cup into the other
    path('M-40 -30 L-14 -30 Q-16 -10 -27 -6 Q-38 -10 -40 -30 Z', body(p)) + rect(-29, -6, 4, 12, body(p)) +
    path('M14 10 L40 10 Q38 30 27 34 Q16 30 14 10 Z', body(p)) + rect(25, 34, 4, 10, body(p)) +
    path('M-16 -28 Q10 -30 26 8', stroke(p, p.sw * 2.6, { stroke: p.accent, opacity: 0.95 })) +
    poly(starPoints(0, -42, 6, 2.5), hi(p)),
  devil: (p) => // horns, the inverted star, and the chain
    path('M-30 -14 Q-46 -34 -36 -50 Q-30 -32 -16 -26 Z M30 -14 Q46 -34 36 -50 Q30 -32 16 -26 Z', accent(p)) +
    circle(0, 0, 28, body(p)) +
    poly(starPoints(0, 2, 22, 9, 5, Math.PI / 2), accent(p, { 'stroke-width': p.sw * 0.7 })) +
    [-24, -8, 8, 24].map((x) => ellipse(x, 40, 8, 5, stroke(p, p.sw * 1.1, { stroke: p.hi }))).join(''),
  tower: (p) => // the struck tower losing its crown
    path('M-20 46 L-16 -22 L16 -22 L20 46 Z', body(p)) +
    rect(-22, -30, 44, 10, body(p)) +
    rect(-6, 20, 12, 26, { fill: p.accent }) + rect(-10, -10, 7, 10, { fill: p.accent }) + rect(4, 0, 7, 10, { fill: p.accent }) +
    path('M22 -36 L30 -50 L36 -40 L44 -48 L40 -30 Z', accent(p)) +
    path('M-40 -50 L-22 -34 L-30 -32 L-10 -14 L-34 -28 L-26 -30 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.5 })),
  star: (p) => { // the great star and seven small ones
    let small = '';
    for (let i = 0; i < 7; i++) {
      const a = -Math.PI / 2 + (i / 7) * Math.PI * 2;
      small += poly(starPoints(Math.cos(a) * 40, Math.sin(a) * 40, 7, 2.8, 8), hi(p));
    }
    return poly(starPoints(0, 0, 30, 11, 8), accent(p)) + poly(starPoints(0, 0, 16, 7, 8), hi(p)) + small;
  },
  moon: (p) => // the crescent face between two towers, drops falling
    rect(-46, 10, 14, 36, body(p)) + poly([[-48, 10], [-39, -2], [-30, 10]], body(p)) +
    rect(32, 10, 14, 36, body(p)) + poly([[30, 10], [39, -2], [48, 10]], body(p)) +
    path('M13 -40.5 A26 26 0 1 0 13 4.5 A30 30 0 0 1 13 -40.5 Z', accent(p)) +
    circle(-10, -22, 2.5, { fill: p.line }) +
    [[-18, 20], [0, 28], [18, 20]].map(([x, y]) => path(`M${x} ${y - 6} Q${x + 4} ${y} ${x} ${y + 3} Q${x - 4} ${y} ${x} ${y - 6} Z`, hi(p))).join(''),
  sun: (p) => sunRays(p, 16, 24, 46, true) + circle(0, 0, 25, accent(p)) + face(p, 2, 1.2),
  judgement: (p) => // the angel's trumpet and its banner
    sunRays(p, 10, 30, 44) +
    path('M-36 20 L18 -16 L22 -10 L-32 26 Z', accent(p)) +
    path('M18 -16 Q26 -30 38 -28 Q34 -16 22 -10 Z', accent(p)) +
    path('M-18 8 L-18 34 L6 34 L6 22 Z', hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })) +
    line(-10, 16, -10, 30, stroke(p, 2)) + line(-15, 22, -5, 22, stroke(p, 2)),
  world: (p) => // the laurel wreath around a star
    ellipse(0, 0, 30, 44, stroke(p, p.sw * 3.4, { stroke: p.accent })) +
    ellipse(0, 0, 30, 44, stroke(p, 1.2, { stroke: p.hi, 'stroke-dasharray': '4 5' })) +
    poly(starPoints(0, 0, 18, 7), hi(p, { stroke: p.line, 'stroke-width': p.sw * 0.6 })) +
    path('M-8 -46 L0 -38 L8 -46 M-8 46 L0 38 L8 46', stroke(p, p.sw * 1.4)),
};

/** Colour of each major card's accents (used where the suit colour would be). */
export const MAJOR_ACCENTS = {
  fool: '#f2b134', magician: '#d2513c', priestess: '#6f8fe0', empress: '#59b36a', emperor: '#c0473a',
  hierophant: '#d9a441', lovers: '#e0607e', chariot: '#4f7fd0', strength: '#e39a35', hermit: '#f0c75a',
  wheel: '#8a6fd6', justice: '#c9a34a', hanged: '#4fa3c8', death: '#8d74c9', temperance: '#5fb7c4',
  devil: '#c8423a', tower: '#e0712e', star: '#7cb8f0', moon: '#b9b6e8', sun: '#f4b93a', judgement: '#e77c5a',
  world: '#5bb073',
};
