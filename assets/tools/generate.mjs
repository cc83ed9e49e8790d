// Builds the media folder "Velmora-Assets" from source: every card foreground
// (three themes), the card backgrounds, a skyline sprite per named board space,
// tokens, props, traffic and sky sprites (SVG rasterised with rsvg-convert), and
// the four music tracks (rendered by music.mjs, encoded with lame).
// Usage: node assets/tools/generate.mjs <out folder>
import { spawn } from 'node:child_process';
import { mkdir, rm, rename, writeFile } from 'node:fs/promises';
import { cpus } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { BACKGROUNDS, CARDS, THEME_FOLDERS, cardForegroundSvg } from './cards.mjs';
import { withClientModules } from './clientModules.mjs';
import { SCORES } from '../music/scores.mjs';
import { pieceSprites } from './pieces.mjs';
import { backgroundSvg } from './scenes.mjs';
import { genericLandmarkSvg, landmarkSvg, namedSprites } from './skyline.mjs';

const here = dirname(fileURLToPath(import.meta.url));

function run(cmd, args) {
  return new Promise((ok, fail) => {
    const child = spawn(cmd, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    child.on('error', fail);
    child.on('close', (code) => (code === 0 ? ok() : fail(new Error(`${cmd} ${args.join(' ')} failed (${code}): ${err}`))));
  });
}

async function pool(items, workers, task) {
  let next = 0;
  await Promise.all(Array.from({ length: Math.min(workers, items.length) }, async () => {
    while (next < items.length) await task(items[next++]);
  }));
}

/** Every picture as {file (relative to the folder, .png), svg}. */
async function pictureJobs() {
  const jobs = [];
  for (const bg of BACKGROUNDS) jobs.push({ file: `cards/backgrounds_fantasy/${bg}.png`, svg: backgroundSvg(bg) });
  for (const [theme, folder] of Object.entries(THEME_FOLDERS)) {
    for (const card of CARDS) jobs.push({ file: `cards/${folder}/${card.file}.png`, svg: cardForegroundSvg(card, theme) });
  }
  const { keys, shopKeys, files } = await withClientModules(
    ['/platform/media/landmarkFile.ts', '/core/board/presets.ts', '/core/board/landmarkNames.ts'],
    (lf, presets, names) => ({
      keys: [...lf.LANDMARK_SPRITE_KEYS],
      shopKeys: new Set(presets.SHOP_NAMES.map((n) => names.normalizeLandmarkName(n))),
      files: { key: lf.landmarkFileForKey, giant: lf.GENERIC_LANDMARK_FILE, shop: lf.GENERIC_SHOP_FILE },
    }),
  );
  const landmarks = 'assets/landmarks/';
  for (const key of keys) jobs.push({ file: landmarks + files.key(key), svg: landmarkSvg(key, { isShop: shopKeys.has(key) }) });
  jobs.push({ file: landmarks + files.giant, svg: genericLandmarkSvg('giant') });
  jobs.push({ file: landmarks + files.shop, svg: genericLandmarkSvg('shop') });
  for (const piece of [...pieceSprites(), ...namedSprites()]) jobs.push({ file: `${landmarks}${piece.name}.png`, svg: piece.svg });
  return jobs;
}

async function main() {
  const out = resolve(process.argv[2] ?? 'build/Velmora-Assets');
  const staging = `${out}.partial`;
  const svgDir = `${out}.svg`;
  const started = Date.now();
  await rm(staging, { recursive: true, force: true });
  await rm(svgDir, { recursive: true, force: true });
  const workers = Math.max(2, cpus().length);

  const pictures = await pictureJobs();
  const rasterise = pool(pictures, workers, async (job) => {
    const svgPath = join(svgDir, job.file.replace(/\.png$/, '.svg'));
    const pngPath = join(staging, job.file);
    await mkdir(dirname(svgPath), { recursive: true });
    await mkdir(dirname(pngPath), { recursive: true });
    await writeFile(svgPath, job.svg);
    await run('rsvg-convert', ['-o', pngPath, svgPath]);
  });
  // Each track renders in its own process so they run beside the rasteriser.
  await mkdir(join(staging, 'audio'), { recursive: true });
  const music = pool(SCORES, 2, async (score) => {
    const wav = join(svgDir, `${score.name}.wav`);
    await mkdir(svgDir, { recursive: true });
    await run(process.execPath, [join(here, 'renderTrack.mjs'), score.name, wav]);
    await run('lame', ['--quiet', '-b', '96', '--noreplaygain', wav, join(staging, 'audio', `${score.name}.mp3`)]);
  });
  await Promise.all([rasterise, music]);

  await rm(out, { recursive: true, force: true });
  await rename(staging, out);
  await rm(svgDir, { recursive: true, force: true });
  console.log(`[assets] ${pictures.length} pictures and ${SCORES.length} tracks in ${((Date.now() - started) / 1000).toFixed(1)} s → ${out}`);
}

main().catch((err) => {
  console.error('[assets]', err);
  process.exit(1);
});
