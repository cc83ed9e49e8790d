// Card backgrounds: a small night-lit scene per name, built from a sky and a few
// landscape layers. Muted and dark enough that the foreground reads on top.
import { CARD_H, CARD_W } from './cards.mjs';
import { GOLD, GOLD_LIGHT, PARCHMENT, circle, ellipse, hashText, linearGradient, path, poly, radialGradient, rect, rng, r, starPoints, svgDoc } from './style.mjs';

const W = CARD_W;
const H = CARD_H;

function ridge(rand, base, amp, steps, jag = 1) {
  let d = `M0 ${H} L0 ${r(base)}`;
  for (let i = 1; i <= steps; i++) {
    const x = (i / steps) * W;
    const y = base - rand() * amp * (i % 2 === 0 ? 1 : jag);
    d += ` L${r(x)} ${r(y)}`;
  }
  return d + ` L${W} ${H} Z`;
}

function rolling(rand, base, amp, waves) {
  let d = `M0 ${H} L0 ${r(base)}`;
  const step = W / waves;
  for (let i = 0; i < waves; i++) {
    const x0 = i * step;
    d += ` Q${r(x0 + step / 2)} ${r(base - amp * (0.5 + rand()))} ${r(x0 + step)} ${r(base + rand() * 6)}`;
  }
  return d + ` L${W} ${H} Z`;
}

const L = {
  stars: (rand, n = 40) => {
    let s = '';
    for (let i = 0; i < n; i++) s += circle(rand() * W, rand() * H * 0.6, rand() * 1.3 + 0.4, { fill: PARCHMENT, opacity: r(0.4 + rand() * 0.5) });
    return s;
  },
  moon: (rand, x = 240, y = 70) => circle(x, y, 30, { fill: '#fff3cf', opacity: 0.18 }) + circle(x, y, 20, { fill: '#f8eccd' }) + circle(x - 7, y - 4, 17, { fill: '#000', opacity: 0 }),
  sun: (rand, x = 160, y = 250, c = '#ffcf6b') => circle(x, y, 80, { fill: c, opacity: 0.25 }) + circle(x, y, 46, { fill: c, opacity: 0.9 }),
  mountains: (rand, c, base = 250, amp = 90) => path(ridge(rand, base, amp, 7, 0.45), { fill: c }),
  hills: (rand, c, base = 300, amp = 40) => path(rolling(rand, base, amp, 3), { fill: c }),
  water: (rand, c, top = 290) => {
    let s = rect(0, top, W, H - top, { fill: c });
    for (let i = 0; i < 9; i++) s += rect(rand() * W * 0.9, top + 8 + rand() * (H - top - 12), 20 + rand() * 40, 2, { fill: GOLD_LIGHT, opacity: 0.35 });
    return s;
  },
  pines: (rand, c, base = 330, n = 9, hgt = 70) => {
    let s = '';
    for (let i = 0; i < n; i++) {
      const x = (i + rand() * 0.6) * (W / n);
      const h = hgt * (0.7 + rand() * 0.6);
      s += poly([[x - h * 0.28, base], [x, base - h], [x + h * 0.28, base]], { fill: c });
    }
    return s + rect(0, base, W, H - base, { fill: c });
  },
  roundTrees: (rand, c, base = 330, n = 6, hgt = 60, trunk = '#3a2a1e') => {
    let s = rect(0, base, W, H - base, { fill: c });
    for (let i = 0; i < n; i++) {
      const x = (i + 0.2 + rand() * 0.6) * (W / n);
      const h = hgt * (0.7 + rand() * 0.5);
      s += rect(x - 3, base - h * 0.5, 6, h * 0.5, { fill: trunk }) + circle(x, base - h * 0.65, h * 0.35, { fill: c });
    }
    return s;
  },
  bamboo: (rand, c) => {
    let s = '';
    for (let i = 0; i < 12; i++) {
      const x = rand() * W;
      s += rect(x, 100 + rand() * 80, 7, H, { fill: c, opacity: 0.85 });
      for (let y = 140; y < H; y += 40) s += rect(x - 1, y + rand() * 10, 9, 3, { fill: '#0e2a1c' });
    }
    return s;
  },
  glowRing: (rand, c, x = 160, y = 200, rad = 110) =>
    circle(x, y, rad, { fill: 'none', stroke: c, 'stroke-width': 10, opacity: 0.7 }) + circle(x, y, rad - 14, { fill: c, opacity: 0.18 }),
  shelves: () => {
    let s = rect(20, 40, 280, 344, { fill: '#2b1d18' });
    const books = ['#7a2e2e', '#2e4a7a', '#6b5a2e', '#3d6b45', '#5a3a6b'];
    for (let row = 0; row < 6; row++) {
      const y = 60 + row * 55;
      s += rect(20, y + 42, 280, 6, { fill: '#4a3326' });
      for (let x = 26, i = row; x < 290; i++) {
        const w = 8 + ((i * 7) % 9);
        s += rect(x, y + 6 + ((i * 5) % 8), w, 36 - ((i * 5) % 8), { fill: books[i % 5] });
        x += w + 2;
      }
    }
    return s;
  },
  columns: (rand, c) => {
    let s = '';
    [40, 110, 200, 270].forEach((x, i) => {
      const h = [170, 120, 190, 90][i];
      s += rect(x - 14, 330 - h, 28, h, { fill: c }) + rect(x - 20, 330 - h - 10, 40, 10, { fill: c });
    });
    return s + rect(0, 330, W, 60, { fill: c });
  },
  pyramid: (rand, c) => poly([[40, 320], [170, 130], [300, 320]], { fill: c }) + poly([[170, 130], [300, 320], [230, 320]], { fill: '#000', opacity: 0.25 }),
  volcano: (rand, c) => poly([[10, 340], [130, 150], [190, 150], [310, 340]], { fill: c }) + path('M130 150 L190 150 L175 200 L160 170 L148 220 Z', { fill: '#ff7a2e', opacity: 0.9 }) + circle(160, 120, 50, { fill: '#ff7a2e', opacity: 0.2 }),
  lighthouse: () => poly([[200, 320], [210, 150], [236, 150], [246, 320]], { fill: '#e8e0d0' }) + rect(206, 200, 34, 16, { fill: '#b33' }) + rect(206, 260, 38, 16, { fill: '#b33' }) + rect(204, 128, 38, 22, { fill: GOLD_LIGHT }) + poly([[223, 139], [-20, 90], [-20, 190]], { fill: GOLD_LIGHT, opacity: 0.18 }),
  tent: () => poly([[60, 330], [160, 170], [260, 330]], { fill: '#a8323a' }) + poly([[110, 330], [160, 170], [210, 330]], { fill: '#f0e2c0' }) + poly([[140, 330], [160, 170], [180, 330]], { fill: '#a8323a' }) + circle(160, 165, 6, { fill: GOLD }),
  lanterns: (rand) => {
    let s = path('M0 120 Q160 170 320 110', { fill: 'none', stroke: '#3a2a1e', 'stroke-width': 2 });
    for (let i = 1; i < 9; i++) {
      const x = i * 36;
      const y = 120 + Math.sin((i / 9) * Math.PI) * 40 - 2;
      s += circle(x, y, 6, { fill: ['#ffcf6b', '#ff7fbf', '#7fd0ff'][i % 3], opacity: 0.9 });
    }
    return s;
  },
  clouds: (rand, c, n = 5, y0 = 220) => {
    let s = '';
    for (let i = 0; i < n; i++) {
      const x = rand() * W;
      const y = y0 + rand() * 120;
      s += ellipse(x, y, 70, 22, { fill: c }) + circle(x - 25, y - 14, 22, { fill: c }) + circle(x + 15, y - 20, 28, { fill: c });
    }
    return s;
  },
  aurora: (rand) =>
    path('M-20 140 Q80 60 160 120 T340 90 L340 130 Q240 170 160 150 T-20 190 Z', { fill: '#4fe3a8', opacity: 0.35 }) +
    path('M-20 100 Q100 30 180 90 T340 60 L340 80 Q240 120 170 110 T-20 130 Z', { fill: '#8f6cf0', opacity: 0.3 }),
  crystals: (rand, c) => {
    let s = '';
    for (let i = 0; i < 7; i++) {
      const x = 20 + rand() * 280;
      const h = 60 + rand() * 110;
      const w = 14 + rand() * 16;
      s += poly([[x - w, 360], [x - w * 0.8, 360 - h * 0.8], [x, 360 - h], [x + w * 0.8, 360 - h * 0.8], [x + w, 360]], { fill: c, opacity: 0.85, stroke: '#d8f4ff', 'stroke-width': 1.5 });
    }
    return s + rect(0, 355, W, 30, { fill: '#1b2a4a' });
  },
  mushrooms: (rand) => {
    let s = rect(0, 340, W, 50, { fill: '#1e3324' });
    for (let i = 0; i < 6; i++) {
      const x = 20 + i * 55 + rand() * 20;
      const h = 40 + rand() * 70;
      s += rect(x - 5, 340 - h, 10, h, { fill: '#e9dcc0' }) + path(`M${r(x - 30)} ${r(340 - h)} Q${r(x)} ${r(340 - h - 40)} ${r(x + 30)} ${r(340 - h)} Z`, { fill: i % 2 ? '#c0394a' : '#8a4fc0' });
    }
    return s;
  },
  coral: (rand) => {
    let s = '';
    for (let i = 0; i < 6; i++) {
      const x = 20 + i * 55;
      const c = ['#ff7f6b', '#ffb36b', '#d06bd0'][i % 3];
      s += path(`M${x} 384 L${x} ${300 - i * 5} M${x} ${330} L${x - 18} ${290} M${x} ${320} L${x + 16} ${280}`, { stroke: c, 'stroke-width': 7, 'stroke-linecap': 'round', fill: 'none' });
    }
    for (let i = 0; i < 14; i++) s += circle(rand() * W, rand() * 300, 2 + rand() * 3, { fill: 'none', stroke: '#bfe8ff', opacity: 0.6 });
    return s;
  },
  houses: (rand, snow = true) => {
    let s = '';
    for (let i = 0; i < 5; i++) {
      const x = 10 + i * 64;
      const y = 300 - (i % 2) * 14;
      s += rect(x, y, 50, 60, { fill: '#3a2e4a' }) + poly([[x - 6, y], [x + 25, y - 30], [x + 56, y]], { fill: snow ? '#eef4ff' : '#6b3a2e' }) + rect(x + 18, y + 18, 12, 12, { fill: GOLD_LIGHT });
    }
    return s + rect(0, 355, W, 40, { fill: snow ? '#dfe8f8' : '#2c3a2a' });
  },
  blossomTree: (rand) => {
    let s = path('M160 384 Q150 300 170 240 Q130 210 100 200 M170 240 Q210 210 240 200', { fill: 'none', stroke: '#3a2430', 'stroke-width': 12, 'stroke-linecap': 'round' });
    for (let i = 0; i < 40; i++) s += circle(70 + rand() * 190, 140 + rand() * 100, 10 + rand() * 14, { fill: ['#f5a8c8', '#f7c2d8', '#e887ad'][i % 3], opacity: 0.85 });
    return s;
  },
  rows: (rand, c) => {
    let s = '';
    for (let i = 0; i < 6; i++) s += path(`M${-40 + i * 20} 384 Q${160} ${300 + i * 4} ${360 - i * 20} 384`, { fill: 'none', stroke: c, 'stroke-width': 8, opacity: 0.9 });
    return s;
  },
  waterfall: () => rect(130, 90, 60, 260, { fill: '#9fd0f0', opacity: 0.75 }) + rect(145, 90, 8, 260, { fill: '#ffffff', opacity: 0.5 }) + ellipse(160, 350, 90, 20, { fill: '#d8f0ff', opacity: 0.6 }),
  islands: () => path('M60 200 L160 200 L120 260 Z', { fill: '#4a3a2e' }) + ellipse(110, 198, 52, 10, { fill: '#4f9a5a' }) + path('M190 130 L280 130 L245 180 Z', { fill: '#4a3a2e' }) + ellipse(235, 128, 46, 9, { fill: '#4f9a5a' }),
  treehouse: () => rect(140, 120, 36, 264, { fill: '#4a3226' }) + circle(158, 110, 90, { fill: '#2d5a32' }) + rect(110, 180, 100, 50, { fill: '#8a5a3a' }) + poly([[100, 180], [160, 145], [220, 180]], { fill: '#6b3a2e' }) + rect(150, 195, 16, 16, { fill: GOLD_LIGHT }),
  reeds: (rand) => {
    let s = rect(0, 320, W, 70, { fill: '#1e2e22' });
    for (let i = 0; i < 30; i++) { const x = rand() * W; s += path(`M${r(x)} 384 Q${r(x + 6)} ${r(330 - rand() * 40)} ${r(x + rand() * 16)} ${r(280 - rand() * 50)}`, { fill: 'none', stroke: '#3f5a32', 'stroke-width': 3 }); }
    return s + ellipse(160, 320, 200, 18, { fill: '#a8c8b0', opacity: 0.25 });
  },
  steam: () => [90, 160, 230].map((x) => path(`M${x} 330 Q${x - 20} 280 ${x} 240 T${x} 160`, { fill: 'none', stroke: '#ffffff', 'stroke-width': 10, opacity: 0.25, 'stroke-linecap': 'round' })).join('') + ellipse(160, 345, 140, 26, { fill: '#7fc8d8', opacity: 0.7 }),
  chest: () => rect(100, 270, 120, 70, { fill: '#6b3f1e', stroke: GOLD, 'stroke-width': 4 }) + path('M100 270 Q160 220 220 270 Z', { fill: '#8a5228', stroke: GOLD, 'stroke-width': 4 }) + rect(152, 280, 16, 20, { fill: GOLD }) + [70, 90, 240, 255, 120, 200].map((x, i) => ellipse(x, 345 - (i % 3) * 4, 12, 5, { fill: GOLD_LIGHT })).join(''),
  lightning: () => path('M200 40 L170 130 L192 130 L150 240 L215 120 L190 120 L225 40 Z', { fill: '#fff3b0', opacity: 0.9 }),
  mesas: (rand, c) => path('M0 384 L0 230 L60 230 L70 260 L120 260 L130 200 L210 200 L220 250 L270 250 L280 215 L320 215 L320 384 Z', { fill: c }),
  dunes: (rand, c) => path(rolling(rand, 300, 50, 2), { fill: c }) + path(rolling(rand, 340, 30, 3), { fill: '#000', opacity: 0.18 }),
  icicles: (rand) => {
    let s = '';
    for (let i = 0; i < 8; i++) { const x = 10 + i * 40; s += poly([[x, 384], [x + 12, 240 - rand() * 80], [x + 24, 384]], { fill: '#cfe8ff', opacity: 0.8, stroke: '#ffffff', 'stroke-width': 1.5 }); }
    return s;
  },
  planets: () => circle(80, 90, 28, { fill: '#c77dde' }) + ellipse(80, 90, 46, 9, { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 3 }) + circle(250, 280, 50, { fill: '#3b6fd0' }) + circle(235, 265, 16, { fill: '#ffffff', opacity: 0.2 }),
  nebula: () => ellipse(160, 180, 150, 80, { fill: '#8f3fd0', opacity: 0.25 }) + ellipse(190, 220, 110, 50, { fill: '#3fb0d0', opacity: 0.2 }),
  hedges: () => rect(0, 300, W, 90, { fill: '#2a4a2a' }) + path('M110 300 L110 200 Q160 150 210 200 L210 300 L196 300 L196 204 Q160 170 124 204 L124 300 Z', { fill: '#3f6b38' }) + [40, 280].map((x) => circle(x, 290, 30, { fill: '#3f6b38' })).join('') + [60, 130, 190, 250].map((x, i) => circle(x, 320, 6, { fill: ['#ff8fb0', '#ffd36b', '#ffffff', '#c08fff'][i] })).join(''),
  flowers: (rand) => {
    let s = '';
    for (let i = 0; i < 30; i++) s += circle(rand() * W, 320 + rand() * 60, 3 + rand() * 3, { fill: ['#ffd36b', '#ff8fb0', '#ffffff', '#c08fff'][i % 4] });
    return s;
  },
  leaves: (rand) => {
    let s = '';
    for (let i = 0; i < 22; i++) s += ellipse(rand() * W, rand() * H, 6, 3, { fill: ['#e0702e', '#d9a441', '#b3412e'][i % 3], opacity: 0.8, transform: `rotate(${Math.floor(rand() * 180)} 0 0)` });
    return s;
  },
};

// sky: [top, bottom]; glow: warm light at the horizon; layers in back-to-front order.
const SCENES = {
  bg_meadow: { sky: ['#1c2a5a', '#6a7fb8'], layers: (g) => [L.stars(g, 20), L.moon(g), L.hills(g, '#3b6b3a', 270), L.hills(g, '#2c5230', 320), L.flowers(g)] },
  bg_portal: { sky: ['#140b2e', '#3a1f6b'], layers: (g) => [L.stars(g), L.glowRing(g, '#b07aff'), L.columns(g, '#241a3a')] },
  bg_moonlake: { sky: ['#0c1638', '#2c3f7a'], layers: (g) => [L.stars(g), L.moon(g, 160, 90), L.mountains(g, '#1a2450', 260, 70), L.water(g, '#1c2d66', 280)] },
  bg_garden: { sky: ['#1a2a4a', '#5a7a9a'], layers: (g) => [L.stars(g, 15), L.hedges(g)] },
  bg_canyon: { sky: ['#3a1a2a', '#c0603a'], layers: (g) => [L.sun(g, 80, 180, '#ffb06b'), L.mesas(g, '#7a3420'), L.dunes(g, '#5a2614')] },
  bg_library: { sky: ['#1a1020', '#3a2418'], layers: (g) => [L.shelves(g), rect(0, 0, W, H, { fill: '#ffcf6b', opacity: 0.06 })] },
  bg_sakura: { sky: ['#2a1a3a', '#a0607a'], layers: (g) => [L.moon(g, 70, 70), L.hills(g, '#3a2a4a', 320), L.blossomTree(g)] },
  bg_pyramid: { sky: ['#1a1a40', '#c07a4a'], layers: (g) => [L.stars(g, 25), L.pyramid(g, '#8a5a30'), L.dunes(g, '#6a4220')] },
  bg_volcano: { sky: ['#1a0a10', '#6a1a10'], layers: (g) => [L.volcano(g, '#2a1410'), L.hills(g, '#1a0c08', 350, 20)] },
  bg_bamboo: { sky: ['#0c2018', '#2a5a3a'], layers: (g) => [L.moon(g, 230, 60), L.bamboo(g, '#2f7a4a')] },
  bg_cosmic: { sky: ['#06051a', '#1a1050'], layers: (g) => [L.nebula(g), L.stars(g, 90), L.planets(g)] },
  bg_ruins: { sky: ['#1a2038', '#6a6a8a'], layers: (g) => [L.stars(g, 20), L.columns(g, '#4a4a5a')] },
  bg_treehouse: { sky: ['#0e1a2a', '#3a5a4a'], layers: (g) => [L.stars(g, 25), L.treehouse(g), L.hills(g, '#1a2a1a', 350, 10)] },
  bg_swamp: { sky: ['#0a1a14', '#2a3a2a'], layers: (g) => [L.moon(g, 80, 80), L.roundTrees(g, '#16261a', 310, 5, 90), L.reeds(g)] },
  bg_hotspring: { sky: ['#101a3a', '#4a5a8a'], layers: (g) => [L.stars(g, 30), L.mountains(g, '#2a3050', 260, 60), L.steam(g)] },
  bg_treasure: { sky: ['#140c08', '#3a2410'], layers: (g) => [radialGradientLayer('#ffcf6b', 0.3), L.chest(g)] },
  bg_storm: { sky: ['#0a0e1a', '#2a3040'], layers: (g) => [L.clouds(g, '#3a4050', 5, 40), L.lightning(g), L.water(g, '#141a2a', 310)] },
  bg_snowvillage: { sky: ['#0c1630', '#3a4a7a'], layers: (g) => [L.stars(g, 50), L.mountains(g, '#cfd8ee', 250, 60), L.houses(g, true)] },
  bg_carnival: { sky: ['#1a0c2a', '#5a2a5a'], layers: (g) => [L.stars(g, 30), L.lanterns(g), L.tent(g), rect(0, 330, W, 60, { fill: '#2a1a2a' })] },
  bg_sunset: { sky: ['#2a1a4a', '#f08a4a'], layers: (g) => [L.sun(g, 160, 280, '#ffcf6b'), L.water(g, '#3a2a5a', 290)] },
  bg_clouds: { sky: ['#2a3a7a', '#9ab0e0'], layers: (g) => [L.sun(g, 240, 60, '#fff0b0'), L.clouds(g, '#e8eef8', 6, 150), L.clouds(g, '#ffffff', 3, 280)] },
  bg_aurora: { sky: ['#040c1a', '#12304a'], layers: (g) => [L.stars(g, 60), L.aurora(g), L.mountains(g, '#0a1624', 300, 60), L.hills(g, '#dfe8f8', 360, 10)] },
  bg_ocean: { sky: ['#0a1a3a', '#2a5a8a'], layers: (g) => [L.stars(g, 30), L.moon(g, 90, 80), L.water(g, '#143a6a', 240)] },
  bg_forest: { sky: ['#0a1a14', '#2a4a3a'], layers: (g) => [L.stars(g, 20), L.pines(g, '#163a24', 300, 8, 110), L.pines(g, '#0c2416', 350, 10, 90)] },
  bg_desert: { sky: ['#1a1a4a', '#e0a060'], layers: (g) => [L.stars(g, 20), L.dunes(g, '#b07a40')] },
  bg_waterfall: { sky: ['#0c1a2a', '#2a5a6a'], layers: (g) => [L.mountains(g, '#1e3a3a', 200, 30), L.waterfall(g), L.pines(g, '#14301e', 360, 7, 70)] },
  bg_crystal: { sky: ['#0a0a2a', '#2a2a6a'], layers: (g) => [L.stars(g, 40), L.crystals(g, '#6fb8e8')] },
  bg_frost: { sky: ['#0c1a3a', '#6a8ab8'], layers: (g) => [L.stars(g, 40), L.icicles(g)] },
  bg_lighthouse: { sky: ['#0a1430', '#2a3a6a'], layers: (g) => [L.stars(g, 30), L.lighthouse(g), L.water(g, '#142a50', 320)] },
  bg_mushroom: { sky: ['#140a2a', '#3a1a4a'], layers: (g) => [L.stars(g, 25), L.mushrooms(g)] },
  bg_autumn: { sky: ['#2a1a2a', '#a05a3a'], layers: (g) => [L.roundTrees(g, '#a0461e', 330, 5, 110), L.leaves(g)] },
  bg_coral: { sky: ['#06263a', '#0c4a6a'], layers: (g) => [L.coral(g), rect(0, 370, W, 20, { fill: '#d8c08a' })] },
  bg_skyisland: { sky: ['#1a2a6a', '#7a9ad8'], layers: (g) => [L.clouds(g, '#e8eef8', 4, 280), L.islands(g)] },
  bg_lavender: { sky: ['#2a1a4a', '#8a6ab8'], layers: (g) => [L.moon(g, 240, 70), L.hills(g, '#4a2a6a', 280), L.rows(g, '#9a6ad8')] },
};

function radialGradientLayer(colour, opacity) {
  return circle(160, 260, 180, { fill: colour, opacity });
}

export const SCENE_NAMES = Object.keys(SCENES);

/** The background picture of the given name, as SVG text. */
export function backgroundSvg(name) {
  const scene = SCENES[name];
  if (!scene) throw new Error(`no scene for background ${name}`);
  const g = rng(hashText(name));
  const defs = linearGradient('sky', [[0, scene.sky[0]], [1, scene.sky[1]]]) +
    radialGradient('vignette', [[0.55, '#000000', 0], [1, '#05060f', 0.7]]);
  const body = rect(0, 0, W, H, { fill: 'url(#sky)' }) + scene.layers(g).join('') +
    rect(0, 0, W, H, { fill: 'url(#vignette)' }) +
    rect(6, 6, W - 12, H - 12, { rx: 10, fill: 'none', stroke: GOLD, 'stroke-width': 2, opacity: 0.55 }) +
    poly(starPoints(160, 18, 6, 2.5, 4), { fill: GOLD, opacity: 0.7 });
  return svgDoc(W, H, body, defs);
}
