// The house style shared by every generated picture: palette, a seeded random
// source (so output is a pure function of the source), and small SVG helpers.

export const INK = '#141a33';
export const INK_2 = '#1f2850';
export const NIGHT = '#0b1026';
export const GOLD = '#e3b85c';
export const GOLD_LIGHT = '#f6dc98';
export const GOLD_DARK = '#9a7330';
export const PARCHMENT = '#f3e6c4';
export const PARCHMENT_DARK = '#d9c49a';

export const SUIT_COLOURS = {
  wands: { main: '#e0652e', light: '#f59a5c', dark: '#8f3413' },
  cups: { main: '#3a78d4', light: '#7fb0f0', dark: '#1d3f80' },
  swords: { main: '#a597d8', light: '#d6cdf4', dark: '#5b4d92' },
  pentacles: { main: '#3c9a58', light: '#7fcf92', dark: '#1d5b31' },
};

/** 32-bit FNV-1a of a text; seeds per-picture variation. */
export function hashText(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

/** Mulberry32: small, fast, and the same on every machine. */
export function rng(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  next.range = (lo, hi) => lo + (hi - lo) * next();
  next.int = (lo, hi) => Math.floor(lo + (hi - lo + 1) * next());
  next.pick = (list) => list[Math.floor(next() * list.length)];
  return next;
}

/** Rounds coordinates so the SVG text (and so the diff) stays small. */
export const r = (v) => Math.round(v * 10) / 10;

export function svgDoc(width, height, body, defs = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<defs>${defs}</defs>${body}</svg>\n`;
}

export function attrs(map) {
  return Object.entries(map)
    .filter(([, v]) => v !== undefined && v !== null && v !== false)
    .map(([k, v]) => `${k}="${v}"`)
    .join(' ');
}

export const path = (d, a = {}) => `<path d="${d}" ${attrs(a)}/>`;
export const circle = (cx, cy, rad, a = {}) => `<circle cx="${r(cx)}" cy="${r(cy)}" r="${r(rad)}" ${attrs(a)}/>`;
export const ellipse = (cx, cy, rx, ry, a = {}) =>
  `<ellipse cx="${r(cx)}" cy="${r(cy)}" rx="${r(rx)}" ry="${r(ry)}" ${attrs(a)}/>`;
export const rect = (x, y, w, h, a = {}) =>
  `<rect x="${r(x)}" y="${r(y)}" width="${r(w)}" height="${r(h)}" ${attrs(a)}/>`;
export const poly = (points, a = {}) =>
  `<polygon points="${points.map(([x, y]) => `${r(x)},${r(y)}`).join(' ')}" ${attrs(a)}/>`;
export const line = (x1, y1, x2, y2, a = {}) =>
  `<line x1="${r(x1)}" y1="${r(y1)}" x2="${r(x2)}" y2="${r(y2)}" ${attrs(a)}/>`;
export const group = (body, a = {}) => `<g ${attrs(a)}>${body}</g>`;

export function linearGradient(id, stops, x2 = 0, y2 = 1) {
  const s = stops.map(([o, c, op = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${op}"/>`).join('');
  return `<linearGradient id="${id}" x1="0" y1="0" x2="${x2}" y2="${y2}">${s}</linearGradient>`;
}

export function radialGradient(id, stops, cx = 0.5, cy = 0.5, rad = 0.5) {
  const s = stops.map(([o, c, op = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${op}"/>`).join('');
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${rad}">${s}</radialGradient>`;
}

/** A soft drop shadow; rsvg renders feGaussianBlur deterministically. */
export function shadowFilter(id, dy = 3, blur = 3, opacity = 0.45) {
  return `<filter id="${id}" x="-20%" y="-20%" width="140%" height="140%">` +
    `<feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/><feOffset dy="${dy}" result="b"/>` +
    `<feComponentTransfer><feFuncA type="linear" slope="${opacity}"/></feComponentTransfer>` +
    `<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}

/** Points of a regular star (outer/inner radius) centred on (cx, cy). */
export function starPoints(cx, cy, outer, inner, spikes = 5, rotation = -Math.PI / 2) {
  const pts = [];
  for (let i = 0; i < spikes * 2; i++) {
    const rad = i % 2 === 0 ? outer : inner;
    const a = rotation + (i * Math.PI) / spikes;
    pts.push([cx + Math.cos(a) * rad, cy + Math.sin(a) * rad]);
  }
  return pts;
}

export function roman(n) {
  if (n === 0) return '0';
  const table = [[10, 'X'], [9, 'IX'], [5, 'V'], [4, 'IV'], [1, 'I']];
  let out = '';
  for (const [v, s] of table) while (n >= v) { out += s; n -= v; }
  return out;
}

export const SERIF = "DejaVu Serif, serif";
export const SANS = "DejaVu Sans, sans-serif";
