// Player tokens (front and back views), park props, traffic and sky sprites.
// Front views face right except the roadster's and the bull's, which face left
// (the board mirrors each picture by the side it faces); back views are seen from behind.
import { GOLD, GOLD_LIGHT, INK, INK_2, PARCHMENT, circle, ellipse, path, poly, rect, starPoints, svgDoc } from './style.mjs';

const ol = (fill, w = 4) => ({ fill, stroke: INK, 'stroke-width': w, 'stroke-linejoin': 'round' });
const shadow = (cx, cy, rx) => ellipse(cx, cy, rx, rx * 0.22, { fill: '#000', opacity: 0.28 });

// A gold rim around every token keeps it readable on any tile colour.
const tokenDisc = (w, h) => shadow(w / 2, h - 12, w * 0.36);

const TOKENS = {
  token_tycoon_tophat: {
    front: () => tokenDisc(160, 160) +
      ellipse(80, 128, 62, 16, ol('#1b1b2a')) + rect(44, 40, 72, 86, ol('#22223a')) + ellipse(80, 40, 36, 10, ol('#2e2e4a')) +
      rect(44, 100, 72, 16, ol('#c0392b', 3)) + rect(52, 50, 8, 44, { fill: '#ffffff', opacity: 0.18 }) + poly(starPoints(96, 108, 7, 3), { fill: GOLD_LIGHT }),
    back: () => tokenDisc(160, 160) +
      ellipse(80, 128, 62, 16, ol('#1b1b2a')) + rect(44, 40, 72, 86, ol('#1a1a2e')) + ellipse(80, 40, 36, 10, ol('#2e2e4a')) +
      rect(44, 100, 72, 16, ol('#8e2a20', 3)),
  },
  token_vintage_roadster: {
    facesLeft: true,
    front: () => tokenDisc(160, 160) +
      path('M14 118 L20 92 Q40 86 58 84 L74 62 L112 62 L126 84 Q144 86 150 100 L150 118 Z', ol('#c0392b')) +
      path('M80 66 L108 66 L118 84 L80 84 Z', { fill: '#bfe8ff', stroke: INK, 'stroke-width': 3 }) +
      rect(14, 100, 136, 6, { fill: GOLD }) + circle(44, 122, 16, ol('#22223a')) + circle(44, 122, 6, { fill: GOLD_LIGHT }) +
      circle(124, 122, 16, ol('#22223a')) + circle(124, 122, 6, { fill: GOLD_LIGHT }) + circle(148, 100, 5, { fill: GOLD_LIGHT }),
    back: () => tokenDisc(160, 160) +
      path('M30 120 L30 88 Q34 64 56 60 L104 60 Q126 64 130 88 L130 120 Z', ol('#a8322a')) +
      path('M50 66 L110 66 L118 86 L42 86 Z', { fill: '#7fa8c8', stroke: INK, 'stroke-width': 3 }) +
      rect(36, 100, 20, 8, { fill: '#ff5a4a' }) + rect(104, 100, 20, 8, { fill: '#ff5a4a' }) + rect(64, 106, 32, 10, { fill: GOLD }) +
      rect(26, 118, 22, 20, ol('#22223a')) + rect(112, 118, 22, 20, ol('#22223a')),
  },
  token_charging_bull: {
    facesLeft: true,
    front: () => tokenDisc(160, 160) +
      path('M22 120 L24 76 Q30 52 70 54 Q104 50 120 66 L146 74 L140 94 L118 92 L114 120 L98 120 L96 98 L50 98 L46 120 Z', ol('#b07a2e')) +
      path('M118 64 Q132 40 150 46 M110 60 Q108 38 124 32', { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 7, 'stroke-linecap': 'round' }) +
      circle(128, 74, 4, { fill: INK }) + path('M24 78 Q6 70 10 50', { fill: 'none', stroke: INK, 'stroke-width': 5, 'stroke-linecap': 'round' }) +
      path('M40 64 Q70 56 100 62', { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 3, opacity: 0.7 }),
    back: () => tokenDisc(160, 160) +
      path('M40 122 L42 74 Q50 50 80 50 Q110 50 118 74 L120 122 L102 122 L100 100 L60 100 L58 122 Z', ol('#9a6a26')) +
      path('M58 56 Q40 30 28 38 M102 56 Q120 30 132 38', { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 7, 'stroke-linecap': 'round' }) +
      path('M80 96 Q84 112 78 126', { fill: 'none', stroke: INK, 'stroke-width': 5, 'stroke-linecap': 'round' }),
  },
  'modern_luxury/token_golden_yacht': {
    front: () => tokenDisc(160, 160) +
      path('M10 104 L150 96 Q140 128 110 132 L34 132 Q18 124 10 104 Z', ol('#f0e6cc')) + rect(10, 110, 140, 6, { fill: GOLD }) +
      path('M40 100 L50 76 L120 74 L130 98 Z', ol('#e6b443')) + path('M60 76 L68 58 L108 58 L114 74 Z', ol('#f6dc98')) +
      rect(60, 82, 56, 8, { fill: '#2a4a7a' }) + path('M88 58 L88 36 L104 44 L88 48', { fill: GOLD_LIGHT, stroke: INK, 'stroke-width': 2 }) +
      path('M0 140 Q40 130 80 140 T160 140', { fill: 'none', stroke: '#7fc8e8', 'stroke-width': 4 }),
    back: () => tokenDisc(160, 160) +
      path('M30 100 L130 100 L120 132 L40 132 Z', ol('#f0e6cc')) + rect(34, 110, 92, 6, { fill: GOLD }) +
      path('M46 100 L52 74 L108 74 L114 100 Z', ol('#e6b443')) + path('M60 74 L64 56 L96 56 L100 74 Z', ol('#f6dc98')) +
      path('M10 140 Q45 130 80 140 T150 140', { fill: 'none', stroke: '#7fc8e8', 'stroke-width': 4 }),
  },
};

// Cars: body colour, roof shape and extras; 128 × 96.
function car(colour, { long = false, tall = false, sign = null, roof = colour, armored = false } = {}) {
  const len = long ? 120 : 100;
  const x0 = (128 - len) / 2;
  const top = tall ? 26 : 38;
  const front = () => shadow(64, 86, 54) +
    path(`M${x0} 78 L${x0} 58 Q${x0 + 4} 52 ${x0 + 20} 50 L${x0 + 30} ${top} L${x0 + len - 34} ${top} L${x0 + len - 18} 50 Q${x0 + len} 52 ${x0 + len} 62 L${x0 + len} 78 Z`, ol(colour, 3)) +
    path(`M${x0 + 34} ${top + 4} L${x0 + len - 36} ${top + 4} L${x0 + len - 26} 50 L${x0 + 26} 50 Z`, { fill: armored ? '#3a4258' : '#bfe8ff', stroke: INK, 'stroke-width': 2 }) +
    (sign ? rect(52, top - 12, 24, 10, { fill: sign, stroke: INK, 'stroke-width': 2 }) : '') +
    (armored ? rect(x0 + 10, 58, len - 20, 8, { fill: GOLD }) : rect(x0 + 4, 60, len - 8, 3, { fill: '#ffffff', opacity: 0.4 })) +
    circle(x0 + 22, 78, 10, ol('#1b1b2a', 2)) + circle(x0 + len - 22, 78, 10, ol('#1b1b2a', 2)) +
    circle(x0 + len - 2, 62, 3.5, { fill: GOLD_LIGHT });
  const back = () => shadow(64, 86, 40) +
    path(`M28 80 L28 56 Q30 ${top + 6} 44 ${top} L84 ${top} Q98 ${top + 6} 100 56 L100 80 Z`, ol(colour, 3)) +
    path(`M40 ${top + 6} L88 ${top + 6} L94 54 L34 54 Z`, { fill: armored ? '#3a4258' : '#7fa8c8', stroke: INK, 'stroke-width': 2 }) +
    (sign ? rect(52, top - 12, 24, 10, { fill: sign, stroke: INK, 'stroke-width': 2 }) : '') +
    rect(32, 62, 14, 6, { fill: '#ff5a4a' }) + rect(82, 62, 14, 6, { fill: '#ff5a4a' }) + rect(54, 66, 20, 8, { fill: PARCHMENT, stroke: INK, 'stroke-width': 1.5 }) +
    rect(28, 78, 16, 10, { fill: '#1b1b2a' }) + rect(84, 78, 16, 10, { fill: '#1b1b2a' });
  return { front, back, w: 128, h: 96 };
}

const TRAFFIC = {
  traffic_modern_supercar: car('#d92b3a', { long: true }),
  traffic_modern_suv: car('#2a4a7a', { tall: true }),
  traffic_modern_taxi: car('#f2c230', { sign: '#ffffff' }),
  traffic_yellow_cab: car('#f5b800', { sign: '#1b1b2a', tall: true }),
  'modern_luxury/traffic_armored_van': car('#4a5568', { long: true, tall: true, armored: true }),
  traffic_vintage_limo: car('#1b1b2a', { long: true }),
};

const PROPS = {
  prop_park_fountain: () => shadow(80, 140, 60) + ellipse(80, 126, 62, 16, ol('#c8ccd8')) + ellipse(80, 122, 52, 11, { fill: '#7fc8e8' }) +
    rect(72, 70, 16, 52, ol('#c8ccd8', 3)) + ellipse(80, 70, 26, 8, ol('#c8ccd8', 3)) +
    path('M80 66 Q80 30 60 60 M80 66 Q80 30 100 60 M80 66 L80 34', { fill: 'none', stroke: '#bfe8ff', 'stroke-width': 4, 'stroke-linecap': 'round' }),
  prop_sakura_tree: () => shadow(80, 142, 50) + path('M80 140 Q76 110 84 80 M82 100 Q60 84 52 70 M83 92 Q104 78 110 64', { fill: 'none', stroke: '#5a3430', 'stroke-width': 9, 'stroke-linecap': 'round' }) +
    [[54, 62, 24], [80, 50, 30], [108, 60, 24], [66, 84, 20], [98, 84, 20]].map(([x, y, rad]) => circle(x, y, rad, ol('#f5a8c8', 3))).join('') +
    [[70, 48], [92, 60], [58, 70]].map(([x, y]) => circle(x, y, 4, { fill: '#ffffff' })).join(''),
  prop_pine_grove: () => shadow(80, 142, 64) + [[44, 124, 70], [82, 132, 100], [118, 126, 76]].map(([x, b, h]) =>
    rect(x - 4, b - 10, 8, 14, { fill: '#5a3a24' }) + poly([[x - h * 0.3, b - 8], [x, b - h], [x + h * 0.3, b - 8]], ol('#2f7a4a', 3))).join(''),
  prop_flower_lamp: () => shadow(80, 142, 44) + ellipse(80, 130, 44, 12, ol('#4f9a4a', 3)) +
    [[52, 124, '#ff8fb0'], [68, 132, '#ffd36b'], [96, 132, '#c08fff'], [110, 124, '#ffffff']].map(([x, y, c]) => circle(x, y, 7, ol(c, 2))).join('') +
    rect(76, 40, 8, 86, ol('#2a3350', 3)) + path('M64 40 L96 40 L88 20 L72 20 Z', ol(GOLD_LIGHT, 3)) + circle(80, 30, 16, { fill: GOLD_LIGHT, opacity: 0.3 }),
  prop_palm_oasis: () => shadow(80, 142, 60) + ellipse(80, 132, 60, 12, { fill: '#7fc8e8', stroke: INK, 'stroke-width': 3 }) +
    path('M74 130 Q70 90 84 46', { fill: 'none', stroke: '#8a5a3a', 'stroke-width': 9, 'stroke-linecap': 'round' }) +
    ['M84 46 Q60 30 36 50', 'M84 46 Q108 28 132 48', 'M84 46 Q70 20 52 18', 'M84 46 Q100 18 118 20', 'M84 46 Q110 54 120 76', 'M84 46 Q58 56 50 78']
      .map((d) => path(d, { fill: 'none', stroke: '#3c9a58', 'stroke-width': 10, 'stroke-linecap': 'round' })).join(''),
  'modern_luxury/prop_gold_vault': () => shadow(80, 142, 60) + rect(24, 40, 112, 96, { rx: 10, ...ol('#c8a040') }) +
    circle(80, 88, 32, ol('#e6b443')) + circle(80, 88, 22, { fill: 'none', stroke: INK, 'stroke-width': 3 }) +
    [0, 1, 2, 3, 4, 5].map((i) => path(`M80 88 L${80 + Math.cos(i * 1.047) * 22} ${88 + Math.sin(i * 1.047) * 22}`, { stroke: INK, 'stroke-width': 3 })).join('') +
    rect(36, 50, 10, 76, { fill: '#ffffff', opacity: 0.25 }) + poly([[108, 128], [116, 116], [136, 116], [144, 128]], ol(GOLD_LIGHT, 2)),
  tile_opening_bell: () => shadow(80, 142, 54) + rect(30, 120, 100, 16, ol('#2a3350', 3)) + rect(72, 96, 16, 26, ol('#8a5a3a', 3)) +
    path('M48 96 Q48 46 80 40 Q112 46 112 96 Z', ol('#e6b443')) + rect(42, 92, 76, 10, { rx: 4, ...ol('#c8a040', 3) }) +
    circle(80, 36, 7, ol(GOLD_LIGHT, 3)) + path('M58 60 Q62 50 72 46', { fill: 'none', stroke: '#fff6cf', 'stroke-width': 4, 'stroke-linecap': 'round' }) +
    path('M30 52 L20 44 M130 52 L140 44 M28 72 L16 72 M132 72 L144 72', { stroke: GOLD_LIGHT, 'stroke-width': 4, 'stroke-linecap': 'round' }),
};

const blimp = (view) => {
  if (view === 'back') return shadow(100, 112, 40) + ellipse(100, 56, 40, 40, ol('#e6b443')) + poly([[100, 16], [92, 36], [108, 36]], ol('#c0392b', 3)) + rect(90, 94, 20, 12, ol(INK_2, 3));
  const flip = view === 'right' ? '' : 'translate(200 0) scale(-1 1)';
  return shadow(100, 112, 70) + `<g transform="${flip}">` + ellipse(96, 56, 80, 30, ol('#e6b443')) + poly([[16, 56], [2, 30], [30, 46]], ol('#c0392b', 3)) + poly([[16, 56], [2, 82], [30, 66]], ol('#c0392b', 3)) +
    rect(80, 84, 40, 14, { rx: 4, ...ol(INK_2, 3) }) + path('M40 46 L160 46', { stroke: '#fff6cf', 'stroke-width': 3, opacity: 0.6 }) +
    `</g><text x="100" y="66" text-anchor="middle" font-family="DejaVu Serif, serif" font-weight="bold" font-size="22" fill="${INK}">$</text>`;
};

const SKY = {
  'modern_luxury/sky_tycoon_blimp': () => blimp('left'),
  'modern_luxury/sky_tycoon_blimp_right': () => blimp('right'),
  'modern_luxury/sky_tycoon_blimp_back': () => blimp('back'),
  sky_victory_balloon: () => path('M100 10 Q150 10 150 60 Q150 90 110 110 L90 110 Q50 90 50 60 Q50 10 100 10 Z', ol('#c0392b')) +
    path('M100 10 Q120 40 110 110 M100 10 Q80 40 90 110', { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 5 }) +
    rect(88, 118, 24, 14, ol('#8a5a3a', 3)) + path('M90 110 L90 118 M110 110 L110 118', { stroke: INK, 'stroke-width': 2 }),
  sky_propeller_plane: () => path('M30 60 Q40 48 150 52 Q176 56 176 64 Q160 72 40 70 Z', ol('#e8e0d0')) + poly([[90, 58], [60, 20], [80, 20], [120, 58]], ol('#c0392b', 3)) + poly([[90, 66], [70, 100], [88, 100], [116, 66]], ol('#c0392b', 3)) +
    poly([[34, 60], [22, 36], [40, 40], [50, 58]], ol('#c0392b', 3)) + path('M178 46 L178 82', { stroke: INK, 'stroke-width': 4 }) + circle(150, 58, 5, { fill: '#7fa8c8' }),
  sky_jet_airliner: () => path('M16 62 Q30 50 170 52 Q196 56 196 62 Q186 70 30 70 Z', ol('#f3f4f8')) + poly([[100, 60], [64, 14], [84, 14], [130, 60]], ol('#2a6ab0', 3)) + poly([[100, 66], [70, 110], [90, 110], [130, 66]], ol('#2a6ab0', 3)) +
    poly([[24, 58], [8, 28], [28, 32], [40, 56]], ol('#2a6ab0', 3)) + [120, 132, 144, 156, 168].map((x) => circle(x, 58, 2.5, { fill: '#2a4a7a' })).join('') + rect(76, 74, 22, 8, { rx: 4, ...ol('#c8ccd8', 2) }),
};

/** Every piece sprite: {name (path under the landmark folder, without .png), svg}. */
export function pieceSprites() {
  const out = [];
  for (const [name, t] of Object.entries(TOKENS)) {
    const front = t.facesLeft ? `<g transform="translate(160 0) scale(-1 1)">${t.front()}</g>` : t.front();
    out.push({ name, svg: svgDoc(160, 160, front) }, { name: `${name}_back`, svg: svgDoc(160, 160, t.back()) });
  }
  for (const [name, c] of Object.entries(TRAFFIC)) {
    out.push({ name, svg: svgDoc(c.w, c.h, c.front()) }, { name: `${name}_back`, svg: svgDoc(c.w, c.h, c.back()) });
  }
  for (const [name, draw] of Object.entries(PROPS)) out.push({ name, svg: svgDoc(160, 160, draw()) });
  for (const [name, draw] of Object.entries(SKY)) out.push({ name, svg: svgDoc(200, 140, draw()) });
  return out;
}

export const TOKEN_NAMES = Object.keys(TOKENS);
export const TRAFFIC_NAMES = Object.keys(TRAFFIC);
