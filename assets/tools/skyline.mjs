// Skyline sprites for named board spaces: one building kit (towers, domes,
// bridges, gates…) in the house style, a shape chosen per landmark name, and
// seeded variation so no two sprites of a kind are the same.
import { GOLD, GOLD_LIGHT, INK, INK_2, PARCHMENT, circle, ellipse, hashText, path, poly, rect, rng, r, starPoints, svgDoc } from './style.mjs';

export const SKY_W = 240;
export const SKY_H = 300;
const CX = 120;
const G = 270; // ground line

const outline = { stroke: GOLD, 'stroke-width': 3, 'stroke-linejoin': 'round' };
const bodyA = (fill = INK_2) => ({ fill, ...outline });

function windows(x, y, w, h, rand, cols, rows) {
  let s = '';
  const cw = w / cols;
  const rh = h / rows;
  for (let i = 0; i < cols; i++) {
    for (let j = 0; j < rows; j++) {
      if (rand() < 0.72) s += rect(x + i * cw + cw * 0.25, y + j * rh + rh * 0.25, cw * 0.5, rh * 0.45, { fill: GOLD_LIGHT, opacity: r(0.55 + rand() * 0.45) });
    }
  }
  return s;
}

const K = {
  tower: (g, a) => {
    const tiers = g.int(2, 4);
    let w = g.range(70, 100);
    let y = G;
    let s = '';
    const total = g.range(170, 220);
    for (let t = 0; t < tiers; t++) {
      const h = total / tiers * (t === 0 ? 1.3 : 0.85);
      s += rect(CX - w / 2, y - h, w, h, bodyA()) + windows(CX - w / 2, y - h, w, h, g, Math.max(2, Math.round(w / 18)), Math.max(2, Math.round(h / 22)));
      y -= h;
      w *= 0.74;
    }
    s += poly([[CX - w / 2, y], [CX, y - 30], [CX + w / 2, y]], bodyA(a));
    return s + path(`M${CX} ${r(y - 30)} L${CX} ${r(y - 52)}`, { stroke: GOLD, 'stroke-width': 3 });
  },
  needle: (g, a) => {
    let s = '';
    let w = 64;
    let y = G;
    for (let t = 0; t < 5; t++) {
      const h = 44 - t * 3;
      s += poly([[CX - w / 2, y], [CX - w * 0.4, y - h], [CX + w * 0.4, y - h], [CX + w / 2, y]], bodyA()) + rect(CX - 3, y - h + 6, 6, h - 12, { fill: GOLD_LIGHT, opacity: 0.7 });
      y -= h;
      w *= 0.78;
    }
    return s + poly([[CX - 5, y], [CX, y - 50], [CX + 5, y]], bodyA(a));
  },
  lattice: (g, a) => {
    a = a === 'bronze' ? '#9a6a34' : '#e0522e';
    const top = G - 230;
    let s = path(`M${CX - 70} ${G} Q${CX - 20} ${G - 90} ${CX - 8} ${top} L${CX + 8} ${top} Q${CX + 20} ${G - 90} ${CX + 70} ${G} L${CX + 44} ${G} Q${CX} ${G - 60} ${CX - 44} ${G} Z`, bodyA(a));
    for (let i = 1; i < 7; i++) {
      const y = G - i * 30;
      const hw = 60 * (1 - i / 7.6) + 6;
      s += path(`M${r(CX - hw)} ${y} L${r(CX + hw)} ${y}`, { stroke: GOLD_LIGHT, 'stroke-width': 2 });
    }
    return s + rect(CX - 30, G - 80, 60, 8, bodyA()) + rect(CX - 18, G - 150, 36, 6, bodyA()) + path(`M${CX} ${top} L${CX} ${top - 26}`, { stroke: GOLD, 'stroke-width': 3 });
  },
  dome: (g, a) => {
    const w = g.range(130, 170);
    let s = rect(CX - w / 2, G - 70, w, 70, bodyA());
    for (let x = CX - w / 2 + 12; x < CX + w / 2 - 6; x += 18) s += rect(x, G - 60, 7, 56, { fill: PARCHMENT, opacity: 0.8 });
    s += poly([[CX - w / 2 - 6, G - 70], [CX, G - 96], [CX + w / 2 + 6, G - 70]], bodyA());
    s += rect(CX - 36, G - 128, 72, 34, bodyA()) + path(`M${CX - 44} ${G - 128} A44 50 0 0 1 ${CX + 44} ${G - 128} Z`, bodyA(a));
    return s + rect(CX - 6, G - 190, 12, 14, bodyA()) + circle(CX, G - 196, 5, { fill: GOLD });
  },
  gothic: (g, a) => {
    let s = rect(CX - 50, G - 110, 100, 110, bodyA()) + poly([[CX - 50, G - 110], [CX, G - 150], [CX + 50, G - 110]], bodyA(a));
    for (const dx of [-62, 62]) s += rect(CX + dx - 16, G - 170, 32, 170, bodyA()) + poly([[CX + dx - 18, G - 170], [CX + dx, G - 225], [CX + dx + 18, G - 170]], bodyA(a)) + rect(CX + dx - 5, G - 150, 10, 24, { fill: GOLD_LIGHT, opacity: 0.8 });
    s += circle(CX, G - 80, 18, { fill: GOLD_LIGHT, stroke: GOLD, 'stroke-width': 3 }) + poly(starPoints(CX, G - 80, 14, 6, 8), { fill: a, opacity: 0.8 });
    return s + path(`M${CX - 14} ${G} L${CX - 14} ${G - 36} Q${CX} ${G - 52} ${CX + 14} ${G - 36} L${CX + 14} ${G} Z`, { fill: INK });
  },
  clock: (g, a) =>
    rect(CX - 26, G - 190, 52, 190, bodyA()) + windows(CX - 26, G - 140, 52, 130, g, 2, 6) +
    rect(CX - 32, G - 236, 64, 50, bodyA()) + circle(CX, G - 211, 19, { fill: PARCHMENT, stroke: GOLD, 'stroke-width': 3 }) +
    path(`M${CX} ${G - 211} L${CX} ${G - 224} M${CX} ${G - 211} L${CX + 9} ${G - 207}`, { stroke: INK, 'stroke-width': 3, 'stroke-linecap': 'round' }) +
    poly([[CX - 32, G - 236], [CX, G - 290], [CX + 32, G - 236]], bodyA(a)),
  bridge: (g, a) => {
    let s = rect(4, G - 70, 232, 12, bodyA(a));
    for (const x of [62, 178]) s += path(`M${x - 12} ${G} L${x - 9} ${G - 170} L${x + 9} ${G - 170} L${x + 12} ${G} Z M${x - 8} ${G - 150} L${x + 8} ${G - 150} L${x + 8} ${G - 120} L${x - 8} ${G - 120} Z`, { ...bodyA(), 'fill-rule': 'evenodd' });
    s += path(`M0 ${G - 120} Q30 ${G - 80} 62 ${G - 168} Q120 ${G - 60} 178 ${G - 168} Q210 ${G - 80} 240 ${G - 120}`, { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 3 });
    for (let x = 20; x < 230; x += 16) s += path(`M${x} ${G - 70} L${x} ${r(G - 70 - 40 * Math.abs(Math.sin(((x - 62) / 116) * Math.PI)))}`, { stroke: GOLD_LIGHT, 'stroke-width': 1.2 });
    return s;
  },
  arch: (g, a) =>
    path(`M${CX - 80} ${G} L${CX - 80} ${G - 170} L${CX + 80} ${G - 170} L${CX + 80} ${G} L${CX + 32} ${G} L${CX + 32} ${G - 80} Q${CX} ${G - 126} ${CX - 32} ${G - 80} L${CX - 32} ${G} Z`, bodyA()) +
    rect(CX - 88, G - 194, 176, 26, bodyA(a)) + rect(CX - 70, G - 158, 140, 10, { fill: GOLD_LIGHT, opacity: 0.6 }),
  gate: (g, a) =>
    rect(CX - 70, G - 160, 16, 160, bodyA(a)) + rect(CX + 54, G - 160, 16, 160, bodyA(a)) +
    path(`M${CX - 100} ${G - 170} Q${CX} ${G - 150} ${CX + 100} ${G - 170} L${CX + 96} ${G - 186} Q${CX} ${G - 166} ${CX - 96} ${G - 186} Z`, bodyA(a)) +
    rect(CX - 80, G - 138, 160, 12, bodyA(a)) + rect(CX - 16, G - 150, 32, 26, { fill: INK, stroke: GOLD, 'stroke-width': 2 }) +
    ellipse(CX, G - 60, 24, 36, { fill: '#c0392b', stroke: GOLD, 'stroke-width': 3 }),
  pagoda: (g, a) => {
    let s = '';
    let w = 170;
    let y = G;
    for (let t = 0; t < 4; t++) {
      s += rect(CX - w * 0.32, y - 34, w * 0.64, 34, bodyA()) + rect(CX - 8, y - 28, 16, 20, { fill: GOLD_LIGHT, opacity: 0.8 });
      y -= 34;
      s += path(`M${r(CX - w / 2)} ${y + 6} Q${CX} ${y - 10} ${r(CX + w / 2)} ${y + 6} L${r(CX + w * 0.36)} ${y - 10} L${r(CX - w * 0.36)} ${y - 10} Z`, bodyA(a));
      y -= 10;
      w *= 0.8;
    }
    return s + path(`M${CX} ${y} L${CX} ${y - 40}`, { stroke: GOLD, 'stroke-width': 4 });
  },
  wheel: (g, a) => {
    const cy = G - 124;
    let s = poly([[CX - 50, G], [CX, cy], [CX + 50, G]], { fill: 'none', stroke: GOLD, 'stroke-width': 5 });
    s += circle(CX, cy, 104, { fill: 'none', stroke: GOLD, 'stroke-width': 5 }) + circle(CX, cy, 92, { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 1.5 });
    for (let i = 0; i < 16; i++) {
      const ang = (i / 16) * Math.PI * 2;
      s += path(`M${CX} ${cy} L${r(CX + Math.cos(ang) * 104)} ${r(cy + Math.sin(ang) * 104)}`, { stroke: GOLD_LIGHT, 'stroke-width': 1.2 });
      s += ellipse(CX + Math.cos(ang) * 106, cy + Math.sin(ang) * 106, 8, 6, { fill: a, stroke: INK, 'stroke-width': 1.5 });
    }
    return s + circle(CX, cy, 10, bodyA(a));
  },
  statue: (g, a) =>
    rect(CX - 40, G - 60, 80, 60, bodyA()) + rect(CX - 50, G - 70, 100, 12, bodyA()) +
    path(`M${CX - 20} ${G - 70} L${CX - 16} ${G - 170} Q${CX} ${G - 186} ${CX + 16} ${G - 170} L${CX + 20} ${G - 70} Z`, bodyA('#4fa38a')) +
    circle(CX, G - 190, 14, bodyA('#4fa38a')) + poly(starPoints(CX, G - 196, 22, 12, 7), { fill: '#4fa38a', stroke: GOLD, 'stroke-width': 2 }) +
    path(`M${CX + 14} ${G - 160} L${CX + 34} ${G - 226}`, { stroke: '#4fa38a', 'stroke-width': 10, 'stroke-linecap': 'round' }) +
    path(`M${CX + 34} ${G - 232} Q${CX + 26} ${G - 252} ${CX + 38} ${G - 262} Q${CX + 46} ${G - 246} ${CX + 34} ${G - 232} Z`, { fill: '#ffcf6b', stroke: GOLD, 'stroke-width': 2 }),
  bull: (g, a) =>
    rect(CX - 90, G - 26, 180, 26, bodyA()) +
    path(`M${CX - 70} ${G - 30} L${CX - 66} ${G - 80} Q${CX - 60} ${G - 120} ${CX + 10} ${G - 118} Q${CX + 50} ${G - 124} ${CX + 62} ${G - 96} L${CX + 84} ${G - 84} L${CX + 76} ${G - 66} L${CX + 50} ${G - 70} L${CX + 46} ${G - 30} L${CX + 30} ${G - 30} L${CX + 26} ${G - 66} L${CX - 40} ${G - 66} L${CX - 46} ${G - 30} Z`, bodyA('#a0712e')) +
    path(`M${CX + 60} ${G - 110} Q${CX + 80} ${G - 130} ${CX + 96} ${G - 122} M${CX + 52} ${G - 114} Q${CX + 40} ${G - 140} ${CX + 56} ${G - 146}`, { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 5, 'stroke-linecap': 'round' }) +
    path(`M${CX - 68} ${G - 96} Q${CX - 96} ${G - 100} ${CX - 92} ${G - 130}`, { fill: 'none', stroke: GOLD, 'stroke-width': 4 }),
  classical: (g, a) => {
    const w = g.range(160, 200);
    let s = rect(CX - w / 2, G - 20, w, 20, bodyA()) + rect(CX - w / 2 + 6, G - 130, w - 12, 12, bodyA());
    const n = 6;
    for (let i = 0; i < n; i++) s += rect(CX - w / 2 + 16 + (i * (w - 44)) / (n - 1), G - 118, 12, 98, { fill: PARCHMENT, stroke: GOLD, 'stroke-width': 1.5 });
    return s + poly([[CX - w / 2, G - 130], [CX, G - 180], [CX + w / 2, G - 130]], bodyA(a)) + circle(CX, G - 150, 8, { fill: GOLD });
  },
  glassPyramid: (g, a) => {
    let s = poly([[CX - 100, G], [CX, G - 150], [CX + 100, G]], { fill: '#7fb8d8', 'fill-opacity': 0.55, ...outline });
    for (let i = 1; i < 6; i++) s += path(`M${r(CX - 100 + i * 16.6)} ${r(G - i * 25)} L${r(CX + 100 - i * 16.6)} ${r(G - i * 25)}`, { stroke: GOLD_LIGHT, 'stroke-width': 1.2 });
    return s + path(`M${CX} ${G - 150} L${CX} ${G}`, { stroke: GOLD_LIGHT, 'stroke-width': 1.5 });
  },
  theater: (g, a) => {
    let s = rect(CX - 80, G - 150, 160, 150, bodyA()) + windows(CX - 80, G - 150, 160, 70, g, 6, 2);
    s += rect(CX - 90, G - 74, 180, 30, { fill: a, stroke: GOLD, 'stroke-width': 3 });
    for (let x = CX - 84; x <= CX + 84; x += 12) s += circle(x, G - 78, 3, { fill: GOLD_LIGHT });
    s += rect(CX - 22, G - 190, 44, 46, bodyA(a)) + poly(starPoints(CX, G - 167, 14, 6), { fill: GOLD_LIGHT });
    return s + rect(CX - 30, G - 40, 60, 40, { fill: INK, stroke: GOLD, 'stroke-width': 2 });
  },
  windmill: (g, a) => {
    let s = rect(CX - 60, G - 80, 120, 80, bodyA('#8a2430'));
    s += poly([[CX - 28, G - 80], [CX - 20, G - 180], [CX + 20, G - 180], [CX + 28, G - 80]], bodyA('#b8323e'));
    const cy = G - 168;
    for (let i = 0; i < 4; i++) {
      const ang = Math.PI / 4 + (i * Math.PI) / 2;
      const ex = CX + Math.cos(ang) * 86;
      const ey = cy + Math.sin(ang) * 86;
      s += poly([[CX, cy], [ex + Math.sin(ang) * 12, ey - Math.cos(ang) * 12], [ex, ey]], { fill: PARCHMENT, stroke: GOLD, 'stroke-width': 2 });
    }
    return s + circle(CX, cy, 8, { fill: GOLD });
  },
  park: (g, a) => {
    let s = ellipse(CX, G - 6, 110, 20, { fill: '#3f7a3a', stroke: GOLD, 'stroke-width': 2 });
    for (const [x, h] of [[CX - 70, 90], [CX + 70, 110], [CX - 30, 130], [CX + 34, 80]]) s += rect(x - 4, G - h / 2 - 6, 8, h / 2, { fill: '#5a3a24' }) + circle(x, G - h * 0.6, h * 0.3, { fill: '#4f9a4a', stroke: GOLD, 'stroke-width': 2 });
    return s + ellipse(CX, G - 14, 30, 8, { fill: '#7fc8e8', stroke: GOLD, 'stroke-width': 2 }) + path(`M${CX} ${G - 14} L${CX} ${G - 44}`, { stroke: '#bfe8ff', 'stroke-width': 4 });
  },
  castle: (g, a) => {
    let s = rect(CX - 70, G - 100, 140, 100, bodyA());
    for (let x = CX - 70; x < CX + 70; x += 20) s += rect(x, G - 112, 12, 12, bodyA());
    for (const dx of [-70, 70]) s += rect(CX + dx - 20, G - 160, 40, 160, bodyA()) + poly([[CX + dx - 24, G - 160], [CX + dx, G - 200], [CX + dx + 24, G - 160]], bodyA(a)) + rect(CX + dx - 5, G - 140, 10, 18, { fill: GOLD_LIGHT });
    return s + path(`M${CX - 18} ${G} L${CX - 18} ${G - 40} Q${CX} ${G - 58} ${CX + 18} ${G - 40} L${CX + 18} ${G} Z`, { fill: INK });
  },
  lighthouse: (g, a) =>
    poly([[CX - 30, G], [CX - 18, G - 180], [CX + 18, G - 180], [CX + 30, G]], bodyA('#c0392b')) +
    rect(CX - 27, G - 120, 52, 18, { fill: PARCHMENT }) + rect(CX - 24, G - 60, 48, 18, { fill: PARCHMENT }) +
    rect(CX - 24, G - 210, 48, 30, bodyA(GOLD_LIGHT)) + poly([[CX - 28, G - 210], [CX, G - 240], [CX + 28, G - 210]], bodyA('#c0392b')) +
    poly([[CX, G - 195], [CX + 120, G - 230], [CX + 120, G - 160]], { fill: GOLD_LIGHT, opacity: 0.3 }),
  modern: (g, a) => {
    const h = g.range(160, 230);
    let s = path(`M${CX - 50} ${G} L${CX - 50} ${G - h} Q${CX + 20} ${G - h - 30} ${CX + 50} ${G - h + 20} L${CX + 50} ${G} Z`, bodyA('#2a4a7a'));
    for (let y = G - h + 24; y < G - 8; y += 14) s += path(`M${CX - 46} ${y} L${CX + 46} ${y}`, { stroke: '#9fd0f0', 'stroke-width': 1.5, opacity: 0.7 });
    return s + path(`M${CX - 50} ${G} L${CX - 50} ${G - h}`, { stroke: PARCHMENT, 'stroke-width': 3 });
  },
  frame: (g, a) => path(`M${CX - 70} ${G} L${CX - 70} ${G - 230} L${CX + 70} ${G - 230} L${CX + 70} ${G} L${CX + 46} ${G} L${CX + 46} ${G - 200} L${CX - 46} ${G - 200} L${CX - 46} ${G} Z`, bodyA('#d9a441')) + rect(CX - 46, G - 230, 92, 30, { fill: '#7fb8d8', stroke: GOLD, 'stroke-width': 2 }),
  torus: (g, a) => ellipse(CX, G - 120, 80, 110, { fill: '#c8ccd8', stroke: GOLD, 'stroke-width': 3 }) + ellipse(CX + 6, G - 120, 38, 70, { fill: INK }) + path(`M${CX - 60} ${G - 180} Q${CX - 40} ${G - 120} ${CX - 70} ${G - 70}`, { fill: 'none', stroke: INK_2, 'stroke-width': 3 }) + rect(CX - 70, G - 20, 140, 20, bodyA()),
  sail: (g, a) => path(`M${CX - 40} ${G} L${CX - 40} ${G - 240} Q${CX + 80} ${G - 160} ${CX + 60} ${G} Z`, bodyA(PARCHMENT)) + path(`M${CX - 40} ${G} L${CX - 40} ${G - 260}`, { stroke: GOLD, 'stroke-width': 5 }) + path(`M${CX - 36} ${G - 200} Q${CX + 30} ${G - 140} ${CX + 40} ${G - 40}`, { fill: 'none', stroke: GOLD, 'stroke-width': 1.5 }) + ellipse(CX + 30, G - 200, 18, 5, { fill: a, stroke: GOLD, 'stroke-width': 2 }),
  twist: (g, a) => {
    let s = '';
    for (let i = 0; i < 10; i++) {
      const y = G - i * 22;
      const off = Math.sin(i * 0.5) * 16;
      s += rect(CX - 26 + off, y - 22, 52, 22, bodyA()) + rect(CX - 18 + off, y - 16, 36, 8, { fill: GOLD_LIGHT, opacity: 0.7 });
    }
    return s;
  },
  station: (g, a) => {
    let s = rect(CX - 96, G - 90, 192, 90, bodyA()) + path(`M${CX - 96} ${G - 90} Q${CX} ${G - 170} ${CX + 96} ${G - 90} Z`, bodyA(a));
    for (let x = CX - 80; x <= CX + 80; x += 32) s += path(`M${x} ${G} L${x} ${G - 56} Q${x + 16} ${G - 76} ${x + 32} ${G - 56}`, { fill: 'none', stroke: GOLD_LIGHT, 'stroke-width': 2 });
    return s + circle(CX, G - 112, 12, { fill: PARCHMENT, stroke: GOLD, 'stroke-width': 2 });
  },
  column: (g, a) =>
    rect(CX - 36, G - 40, 72, 40, bodyA()) + rect(CX - 28, G - 52, 56, 14, bodyA()) +
    rect(CX - 10, G - 220, 20, 170, bodyA(PARCHMENT)) + rect(CX - 16, G - 226, 32, 10, bodyA()) +
    path(`M${CX - 6} ${G - 226} L${CX - 5} ${G - 258} Q${CX} ${G - 266} ${CX + 5} ${G - 258} L${CX + 6} ${G - 226} Z`, bodyA(a)) +
    circle(CX, G - 268, 6, bodyA(a)),
  dog: (g, a) =>
    rect(CX - 60, G - 50, 120, 50, bodyA()) + rect(CX - 68, G - 60, 136, 12, bodyA()) +
    path(`M${CX - 40} ${G - 60} Q${CX - 44} ${G - 110} ${CX - 20} ${G - 130} L${CX - 10} ${G - 160} Q${CX + 10} ${G - 176} ${CX + 30} ${G - 160} L${CX + 48} ${G - 150} L${CX + 44} ${G - 136} L${CX + 24} ${G - 134} L${CX + 22} ${G - 100} L${CX + 28} ${G - 60} Z`, bodyA('#8a7a5a')) +
    poly([[CX - 6, G - 166], [CX - 2, G - 186], [CX + 8, G - 170]], bodyA('#8a7a5a')) + poly([[CX + 12, G - 170], [CX + 20, G - 188], [CX + 26, G - 166]], bodyA('#8a7a5a')) +
    circle(CX + 18, G - 154, 3, { fill: INK }) +
    path(`M${CX - 40} ${G - 70} Q${CX - 64} ${G - 80} ${CX - 60} ${G - 110}`, { fill: 'none', stroke: GOLD, 'stroke-width': 6, 'stroke-linecap': 'round' }),
  gherkin: (g, a) => {
    const shape = `M${CX - 46} ${G} Q${CX - 64} ${G - 140} ${CX} ${G - 240} Q${CX + 64} ${G - 140} ${CX + 46} ${G} Z`;
    let s = `<clipPath id="gherkin"><path d="${shape}"/></clipPath>` + path(shape, bodyA('#2a5a6a')) + '<g clip-path="url(#gherkin)">';
    for (let i = -4; i <= 4; i++) {
      s += path(`M${CX + i * 22 - 40} ${G} Q${CX + i * 10} ${G - 120} ${CX + i * 4 + 30} ${G - 230}`, { fill: 'none', stroke: '#9fd0f0', 'stroke-width': 1.4, opacity: 0.7 });
      s += path(`M${CX + i * 22 + 40} ${G} Q${CX + i * 10} ${G - 120} ${CX + i * 4 - 30} ${G - 230}`, { fill: 'none', stroke: '#9fd0f0', 'stroke-width': 1.4, opacity: 0.5 });
    }
    return s + '</g>' + path(shape, { fill: 'none', ...outline });
  },
  mansion: (g, a) => {
    let s = rect(CX - 90, G - 90, 180, 90, bodyA()) + windows(CX - 90, G - 90, 180, 80, g, 7, 3);
    return s + poly([[CX - 100, G - 90], [CX, G - 140], [CX + 100, G - 90]], bodyA(a)) + rect(CX - 14, G - 36, 28, 36, { fill: INK, stroke: GOLD, 'stroke-width': 2 });
  },
};

// A shop: a storefront with a striped awning and a sign showing its trade.
const SHOP_ICONS = {
  cup: (x, y) => path(`M${x - 12} ${y - 10} L${x + 12} ${y - 10} L${x + 9} ${y + 10} L${x - 9} ${y + 10} Z M${x + 12} ${y - 4} Q${x + 20} ${y} ${x + 11} ${y + 6}`, { fill: PARCHMENT, stroke: INK, 'stroke-width': 2 }),
  book: (x, y) => rect(x - 14, y - 10, 28, 20, { fill: '#7a2e2e', stroke: PARCHMENT, 'stroke-width': 2 }) + path(`M${x} ${y - 10} L${x} ${y + 10}`, { stroke: PARCHMENT, 'stroke-width': 2 }),
  paper: (x, y) => rect(x - 12, y - 12, 24, 24, { fill: PARCHMENT }) + path(`M${x - 8} ${y - 5} L${x + 8} ${y - 5} M${x - 8} ${y} L${x + 8} ${y} M${x - 8} ${y + 5} L${x + 4} ${y + 5}`, { stroke: INK, 'stroke-width': 2 }),
  bar: (x, y) => poly([[x - 16, y + 8], [x - 10, y - 8], [x + 10, y - 8], [x + 16, y + 8]], { fill: GOLD_LIGHT, stroke: INK, 'stroke-width': 2 }),
  dice: (x, y) => rect(x - 11, y - 11, 22, 22, { rx: 4, fill: PARCHMENT, stroke: INK, 'stroke-width': 2 }) + circle(x - 5, y - 5, 2.5, { fill: INK }) + circle(x + 5, y + 5, 2.5, { fill: INK }) + circle(x, y, 2.5, { fill: INK }),
  lamp: (x, y) => path(`M${x} ${y + 14} L${x} ${y - 2}`, { stroke: PARCHMENT, 'stroke-width': 3 }) + circle(x, y - 8, 8, { fill: GOLD_LIGHT, stroke: INK, 'stroke-width': 2 }),
  vinyl: (x, y) => circle(x, y, 13, { fill: INK, stroke: PARCHMENT, 'stroke-width': 2 }) + circle(x, y, 4, { fill: '#c0392b' }),
  diamond: (x, y) => poly([[x - 14, y - 4], [x - 7, y - 12], [x + 7, y - 12], [x + 14, y - 4], [x, y + 13]], { fill: '#bfe8ff', stroke: INK, 'stroke-width': 2 }),
  lantern: (x, y) => ellipse(x, y, 10, 13, { fill: '#c0392b', stroke: GOLD_LIGHT, 'stroke-width': 2 }),
  frame: (x, y) => rect(x - 14, y - 11, 28, 22, { fill: '#3f6b8a', stroke: GOLD_LIGHT, 'stroke-width': 3 }),
  pizza: (x, y) => poly([[x - 13, y - 10], [x + 13, y - 10], [x, y + 13]], { fill: '#f0c05a', stroke: '#a0461e', 'stroke-width': 2 }) + circle(x - 3, y - 4, 2.5, { fill: '#c0392b' }) + circle(x + 4, y - 3, 2.5, { fill: '#c0392b' }),
  flower: (x, y) => [0, 1, 2, 3, 4].map((i) => circle(x + Math.cos(i * 1.256) * 7, y + Math.sin(i * 1.256) * 7, 5, { fill: '#ff8fb0' })).join('') + circle(x, y, 4, { fill: GOLD_LIGHT }),
  suit: (x, y) => poly([[x - 12, y - 12], [x, y - 4], [x + 12, y - 12], [x + 10, y + 12], [x - 10, y + 12]], { fill: INK_2, stroke: PARCHMENT, 'stroke-width': 2 }) + poly([[x - 3, y - 6], [x + 3, y - 6], [x, y + 6]], { fill: '#c0392b' }),
  film: (x, y) => rect(x - 14, y - 10, 28, 20, { fill: INK, stroke: PARCHMENT, 'stroke-width': 2 }) + circle(x - 6, y, 4, { fill: PARCHMENT }) + circle(x + 6, y, 4, { fill: PARCHMENT }),
  gelato: (x, y) => poly([[x - 8, y], [x + 8, y], [x, y + 14]], { fill: '#d9a441' }) + circle(x, y - 4, 9, { fill: '#ffb3d0', stroke: INK, 'stroke-width': 1.5 }),
  clock: (x, y) => circle(x, y, 12, { fill: PARCHMENT, stroke: INK, 'stroke-width': 2 }) + path(`M${x} ${y} L${x} ${y - 8} M${x} ${y} L${x + 6} ${y + 2}`, { stroke: INK, 'stroke-width': 2 }),
  anchor: (x, y) => path(`M${x} ${y - 12} L${x} ${y + 10} M${x - 10} ${y + 2} Q${x} ${y + 16} ${x + 10} ${y + 2} M${x - 6} ${y - 6} L${x + 6} ${y - 6}`, { fill: 'none', stroke: PARCHMENT, 'stroke-width': 3, 'stroke-linecap': 'round' }),
  bank: (x, y) => poly([[x - 14, y - 4], [x, y - 13], [x + 14, y - 4]], { fill: PARCHMENT }) + [-9, -3, 3, 9].map((d) => rect(x + d - 1.5, y - 3, 3, 12, { fill: PARCHMENT })).join(''),
};

const SHOP_TRADES = [
  [/espresso|caf/, 'cup'], [/bookshop/, 'book'], [/newsstand/, 'paper'], [/bullion|vault/, 'bar'], [/arcade|jackpot/, 'dice'],
  [/lamp/, 'lamp'], [/vinyl|jazz/, 'vinyl'], [/diamond|jewel/, 'diamond'], [/ramen|lantern/, 'lantern'], [/auction|art/, 'frame'],
  [/pizz/, 'pizza'], [/florist/, 'flower'], [/tailor/, 'suit'], [/cinema/, 'film'], [/gelato/, 'gelato'], [/clock/, 'clock'],
  [/yacht|lobster/, 'anchor'], [/bank|trust/, 'bank'],
];

function shop(g, a, key) {
  const trade = (SHOP_TRADES.find(([re]) => re.test(key)) ?? [null, 'lamp'])[1];
  const h = g.range(120, 150);
  let s = rect(CX - 70, G - h, 140, h, bodyA()) + windows(CX - 70, G - h, 140, h - 70, g, 4, 2);
  const stripes = 7;
  for (let i = 0; i < stripes; i++) s += poly([[CX - 80 + i * (160 / stripes), G - 70], [CX - 80 + (i + 1) * (160 / stripes), G - 70], [CX - 80 + (i + 1) * (160 / stripes), G - 52], [CX - 80 + i * (160 / stripes), G - 52]], { fill: i % 2 ? PARCHMENT : a });
  s += rect(CX - 80, G - 70, 160, 18, { fill: 'none', stroke: GOLD, 'stroke-width': 2 });
  s += rect(CX - 60, G - 48, 120, 48, { fill: '#2a3a5a', stroke: GOLD, 'stroke-width': 2 }) + rect(CX - 12, G - 40, 24, 40, { fill: INK, stroke: GOLD, 'stroke-width': 2 });
  s += circle(CX, G - h - 26, 26, { fill: INK, stroke: GOLD, 'stroke-width': 3 }) + SHOP_ICONS[trade](CX, G - h - 26);
  return s;
}

// Special tiles keep the same kit with a clear symbol of their role.
const SPECIAL = {
  space_start_go: (g) => K.arch(g, '#3c9a58') + circle(CX, G - 208, 22, { fill: GOLD_LIGHT, stroke: GOLD, 'stroke-width': 3 }) + path(`M${CX - 10} ${G - 208} L${CX + 12} ${G - 208} M${CX + 4} ${G - 216} L${CX + 12} ${G - 208} L${CX + 4} ${G - 200}`, { stroke: INK, 'stroke-width': 4, fill: 'none', 'stroke-linecap': 'round' }),
  space_jail_precinct: (g) => {
    let s = rect(CX - 80, G - 140, 160, 140, bodyA('#3a4258')) + poly([[CX - 90, G - 140], [CX, G - 170], [CX + 90, G - 140]], bodyA('#2a5ab0'));
    s += rect(CX - 50, G - 110, 100, 70, { fill: INK, stroke: GOLD, 'stroke-width': 2 });
    for (let x = CX - 40; x <= CX + 40; x += 16) s += rect(x - 2.5, G - 110, 5, 70, { fill: '#c8ccd8' });
    return s + poly(starPoints(CX, G - 152, 9, 4), { fill: GOLD_LIGHT });
  },
  space_fortune_pavilion: (g) => {
    let s = rect(CX - 66, G - 100, 132, 100, bodyA('#3a2a5a')) + path(`M${CX - 86} ${G - 100} Q${CX} ${G - 200} ${CX + 86} ${G - 100} Z`, bodyA('#8a4fc0'));
    s += circle(CX, G - 50, 28, { fill: '#9fd0ff', stroke: GOLD, 'stroke-width': 3, opacity: 0.95 }) + rect(CX - 24, G - 24, 48, 12, bodyA());
    return s + poly(starPoints(CX, G - 170, 12, 5), { fill: GOLD_LIGHT }) + poly(starPoints(CX - 8, G - 58, 6, 2.5, 4), { fill: '#ffffff' });
  },
  space_tax_pavilion: (g) => K.classical(g, '#c0392b') + circle(CX, G - 60, 24, { fill: GOLD_LIGHT, stroke: GOLD, 'stroke-width': 3 }) + `<text x="${CX}" y="${G - 50}" text-anchor="middle" font-family="DejaVu Serif, serif" font-weight="bold" font-size="28" fill="${INK}">$</text>`,
};

function crossroads(g, a, key) {
  let s = rect(CX - 6, G - 200, 12, 200, bodyA());
  const arms = [[-1, G - 180], [1, G - 150], [-1, G - 120], [1, G - 90]];
  arms.forEach(([dir, y], i) => {
    const x0 = CX + dir * 6;
    const x1 = CX + dir * 84;
    s += poly([[x0, y - 12], [x1, y - 12], [x1 + dir * 14, y], [x1, y + 12], [x0, y + 12]], { fill: i % 2 ? PARCHMENT : a, stroke: GOLD, 'stroke-width': 2 });
  });
  return s + poly(starPoints(CX, G - 212, 18, 7, 8), { fill: GOLD_LIGHT, stroke: GOLD, 'stroke-width': 2 }) + ellipse(CX, G - 4, 40, 8, { fill: INK_2, stroke: GOLD, 'stroke-width': 2 });
}

// Shape per landmark: an exact override, else the first rule whose pattern matches the normalised name.
const OVERRIDES = {
  empire_state_building: 'tower', macys_herald_square: 'modern', times_square: 'theater', piccadilly_circus: 'theater',
  madison_square_garden: 'theater', columbus_circle_monument: 'column', hachiko_statue: 'dog', sacrcur: 'dome',
  the_gherkin: 'gherkin', washington_square_arch: 'arch', chinatown_gate: 'gate', tate_modern: 'modern',
};

const RULES = [
  [/^(eiffel_tower|tokyo_tower)$/, 'lattice'], [/burj_khalifa|skytree|one_world|emirates_towers|shard|cocoon/, 'needle'],
  [/statue_of_liberty/, 'statue'], [/charging_bull/, 'bull'], [/big_ben|clock|observatory/, 'clock'],
  [/kaminarimon|kabukicho|torii|meiji|shrine/, 'gate'],
  [/bridge|pont_/, 'bridge'], [/london_eye|ain_dubai/, 'wheel'], [/arch|arc_de|grande_arche|gate$/, 'arch'], [/sensoji|temple|zojoji/, 'pagoda'], [/moulin_rouge/, 'windmill'],
  [/louvre/, 'glassPyramid'], [/dubai_frame/, 'frame'], [/museum_of_the_future/, 'torus'], [/burj_al_arab/, 'sail'],
  [/cayan|twisted/, 'twist'], [/lighthouse/, 'lighthouse'], [/castle|cloisters|tower_of_london|belvedere/, 'castle'],
  [/cathedral|church|abbey|notredame|chapelle|sacrcur|divine/, 'gothic'],
  [/pantheon|panthon|capitol|invalides|grand_palais|palais_garnier|opra|opera|st_pauls|mosque|memorial$|grant_national/, 'dome'],
  [/theater|theatre|music_hall|apollo|cotton_club|carnegie|broadway|arena|o2|hall$|radio_city|jazz/, 'theater'],
  [/station|terminal|tramway|ferry|seaport|big_sight|market/, 'station'],
  [/park|zoo|garden|high_line|inwood|square$|bethesda|terrace|central_park|pools/, 'park'],
  [/museum|library|exchange|federal_hall|city_hall|university|college|center|collection|headquarters|schomburg|frick/, 'classical'],
  [/mansion|dakota|grange|palace|versailles|tavern|restaurant|katz|sylvia|striver|row$|apartments|plaza_hotel|palazzo/, 'mansion'],
  [/mall|galeries|harrods|macys|shibuya|diver|akihabara|fondation|pompidou|tate_modern|frame|dome$|times_square|piccadilly/, 'modern'],
];

const CITY_ACCENTS = ['#c0392b', '#2a6ab0', '#3c9a58', '#8a4fc0', '#d9a441', '#e0652e'];

/** Shape kind of a landmark key (exported for the README table and tests). */
export function landmarkKind(key) {
  if (key in SPECIAL) return key;
  if (key.startsWith('space_crossroads')) return 'crossroads';
  if (key in OVERRIDES) return OVERRIDES[key];
  for (const [re, kind] of RULES) if (re.test(key)) return kind;
  return 'tower';
}

/** The skyline sprite of a normalised landmark key, as SVG text. */
export function landmarkSvg(key, { isShop = false } = {}) {
  const g = rng(hashText(key));
  const accent = CITY_ACCENTS[hashText(key) % CITY_ACCENTS.length];
  let art;
  if (isShop) art = shop(g, accent, key);
  else if (key in SPECIAL) art = SPECIAL[key](g);
  else if (key.startsWith('space_crossroads')) art = crossroads(g, accent, key);
  else art = K[landmarkKind(key)](g, key.startsWith('eiffel') ? 'bronze' : accent);
  const plinth = ellipse(CX, G + 4, 112, 18, { fill: INK, opacity: 0.55 }) + ellipse(CX, G, 104, 12, { fill: '#2a3350', stroke: GOLD, 'stroke-width': 2 });
  return svgDoc(SKY_W, SKY_H, plinth + art);
}

/** Pictures the dialogs and the board ask for by name: event props, hub and tile vignettes. */
export function namedSprites() {
  return [
    { name: 'prop_cozy_cafe', svg: landmarkSvg('cozy_cafe', { isShop: true }) },
    { name: 'prop_ramen_izakaya', svg: landmarkSvg('ramen_izakaya', { isShop: true }) },
    { name: 'prop_arcade_kiosk', svg: landmarkSvg('arcade_kiosk', { isShop: true }) },
    { name: 'prop_cinema_theater', svg: landmarkSvg('cinema_theater', { isShop: true }) },
    { name: 'prop_jewelry_atelier', svg: landmarkSvg('jewelry_atelier', { isShop: true }) },
    { name: 'hub_grand_central', svg: landmarkSvg('hub_grand_central_station') },
    { name: 'tile_tax_treasury', svg: landmarkSvg('space_tax_pavilion') },
    { name: 'tile_jail_precinct', svg: landmarkSvg('space_jail_precinct') },
    { name: 'tile_fortune_kiosk', svg: landmarkSvg('space_fortune_pavilion') },
  ];
}

/** Generic sprites for names the boards never hand out. */
export function genericLandmarkSvg(kind) {
  return kind === 'shop' ? landmarkSvg('generic_shop', { isShop: true }) : landmarkSvg('generic_giant');
}
