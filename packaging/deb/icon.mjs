// The application icon: a tilted tarot card with a gold pentacle star on a night-blue tile,
// drawn in the house style and rasterised at the sizes desktops look for.
// Usage: node packaging/deb/icon.mjs OUT_FOLDER   → OUT_FOLDER/velmora.svg, OUT_FOLDER/<n>x<n>/velmora.png
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, PARCHMENT, PARCHMENT_DARK, circle, group, linearGradient, path, poly,
  radialGradient, rect, shadowFilter, starPoints, svgDoc,
} from '../../assets/tools/style.mjs';

export const ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512];

export function iconSvg() {
  const defs = radialGradient('sky', [[0, '#2c3a7a'], [1, NIGHT]], 0.5, 0.35, 0.75) +
    linearGradient('face', [[0, PARCHMENT], [1, PARCHMENT_DARK]]) +
    linearGradient('gold', [[0, GOLD_LIGHT], [1, GOLD_DARK]]) +
    shadowFilter('drop', 10, 10, 0.55);
  const tile = rect(16, 16, 480, 480, { rx: 96, fill: 'url(#sky)', stroke: GOLD_DARK, 'stroke-width': 8 });
  const stars = [[92, 110, 7], [420, 96, 5], [402, 404, 6], [118, 398, 4]]
    .map(([x, y, s]) => poly(starPoints(x, y, s * 2.2, s * 0.9), { fill: GOLD_LIGHT, opacity: 0.8 })).join('');
  const backCard = group(rect(-100, -150, 200, 300, { rx: 20, fill: INK, stroke: GOLD, 'stroke-width': 8 }),
    { transform: 'translate(290 262) rotate(14)', filter: 'url(#drop)' });
  const front = rect(-100, -150, 200, 300, { rx: 20, fill: 'url(#face)', stroke: GOLD_DARK, 'stroke-width': 8 }) +
    rect(-82, -132, 164, 264, { rx: 12, fill: 'none', stroke: GOLD, 'stroke-width': 5 }) +
    circle(0, -6, 62, { fill: 'url(#gold)', stroke: INK, 'stroke-width': 7 }) +
    circle(0, -6, 48, { fill: 'none', stroke: INK, 'stroke-width': 4 }) +
    poly(starPoints(0, -6, 42, 16), { fill: INK }) +
    path('M-40 90 Q0 112 40 90', { fill: 'none', stroke: GOLD_DARK, 'stroke-width': 7, 'stroke-linecap': 'round' });
  const frontCard = group(front, { transform: 'translate(222 262) rotate(-8)', filter: 'url(#drop)' });
  return svgDoc(512, 512, tile + stars + backCard + frontCard, defs);
}

async function main() {
  const out = process.argv[2];
  if (!out) {
    console.error('usage: node packaging/deb/icon.mjs OUT_FOLDER');
    process.exit(2);
  }
  mkdirSync(out, { recursive: true });
  const svgPath = join(out, 'velmora.svg');
  writeFileSync(svgPath, iconSvg());
  for (const size of ICON_SIZES) {
    const dir = join(out, `${size}x${size}`);
    mkdirSync(dir, { recursive: true });
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(dir, 'velmora.png'), svgPath]);
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
