// Renders one score of assets/music/scores.mjs to a WAV file.
// Usage: node renderTrack.mjs <track name> <out.wav>
import { writeFileSync } from 'node:fs';
import { SCORES } from '../music/scores.mjs';
import { renderScore, wavFile } from './music.mjs';

const [name, out] = process.argv.slice(2);
const score = SCORES.find((s) => s.name === name);
if (!score || !out) {
  console.error(`renderTrack: unknown track "${name}" or no output path`);
  process.exit(1);
}
writeFileSync(out, wavFile(renderScore(score)));
