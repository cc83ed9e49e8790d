// Draws docs/cards-contact-sheet.png: every card of the three themes, each
// foreground over its background, from the built media folder.
// Usage: node assets/tools/contactSheet.mjs [media folder] [out.png]
import { execFileSync } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { CARDS, THEME_FOLDERS } from './cards.mjs';
import { GOLD, NIGHT, PARCHMENT, SERIF } from './style.mjs';

const media = resolve(process.argv[2] ?? 'build/Velmora-Assets');
const out = resolve(process.argv[3] ?? 'docs/cards-contact-sheet.png');
const COLS = 13;
const W = 92;
const H = 110;
const GAP = 6;
const TITLE = 34;
const blockH = TITLE + Math.ceil(CARDS.length / COLS) * (H + GAP);
const width = COLS * (W + GAP) + GAP;
const height = Object.keys(THEME_FOLDERS).length * blockH + GAP;

// rsvg only loads pictures below the SVG's own folder, so the SVG sits beside the media folder.
const svgPath = join(dirname(media), 'cards-contact-sheet.svg');
const href = (file) => relative(dirname(svgPath), join(media, file));
let body = `<rect width="${width}" height="${height}" fill="${NIGHT}"/>`;
Object.entries(THEME_FOLDERS).forEach(([theme, folder], t) => {
  const y0 = t * blockH + GAP;
  body += `<text x="${GAP + 4}" y="${y0 + 22}" font-family="${SERIF}" font-size="20" font-weight="bold" fill="${GOLD}">${theme}</text>`;
  CARDS.forEach((card, i) => {
    const x = GAP + (i % COLS) * (W + GAP);
    const y = y0 + TITLE + Math.floor(i / COLS) * (H + GAP);
    body += `<clipPath id="c${t}_${i}"><rect x="${x}" y="${y}" width="${W}" height="${H}" rx="7"/></clipPath>` +
      `<g clip-path="url(#c${t}_${i})"><image href="${href(`cards/backgrounds_fantasy/${card.background}.png`)}" x="${x}" y="${y}" width="${W}" height="${H}" preserveAspectRatio="xMidYMid slice"/>` +
      `<image href="${href(`cards/${folder}/${card.file}.png`)}" x="${x}" y="${y}" width="${W}" height="${H}"/></g>` +
      `<rect x="${x}" y="${y}" width="${W}" height="${H}" rx="7" fill="none" stroke="${PARCHMENT}" stroke-width="1.5"/>`;
  });
});
writeFileSync(svgPath, `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${body}</svg>\n`);
execFileSync('rsvg-convert', ['-o', out, svgPath]);
rmSync(svgPath);
console.log(`[assets] contact sheet ${width}×${height} → ${out}`);
