// A tiny synthesiser: renders a score (assets/music/scores.mjs) to 16-bit
// stereo PCM with a marimba/pluck/bell lead, a round bass, soft chord pads and
// a light kick/snare/hat groove. No randomness beyond a fixed-seed noise source.
import { rng } from './style.mjs';

export const SAMPLE_RATE = 32000;
const MAJOR = [0, 2, 4, 5, 7, 9, 11];
const CHORDS = { I: 0, ii: 1, iii: 2, IV: 3, V: 4, vi: 5 };

const midiHz = (m) => 440 * 2 ** ((m - 69) / 12);
const degreeToMidi = (root, degree) => root + 12 * Math.floor(degree / 7) + MAJOR[((degree % 7) + 7) % 7];

function chordTones(root, numeral) {
  const d = CHORDS[numeral];
  return [d, d + 2, d + 4].map((x) => degreeToMidi(root, x));
}

class Mix {
  constructor(seconds) {
    this.n = Math.ceil(seconds * SAMPLE_RATE);
    this.l = new Float32Array(this.n);
    this.r = new Float32Array(this.n);
  }
  add(start, samples, gain, pan = 0) {
    const i0 = Math.floor(start * SAMPLE_RATE);
    const gl = gain * Math.cos(((pan + 1) * Math.PI) / 4);
    const gr = gain * Math.sin(((pan + 1) * Math.PI) / 4);
    for (let i = 0; i < samples.length && i0 + i < this.n; i++) {
      this.l[i0 + i] += samples[i] * gl;
      this.r[i0 + i] += samples[i] * gr;
    }
  }
}

function voice(kind, hz, dur) {
  const len = Math.floor((dur + 0.6) * SAMPLE_RATE);
  const out = new Float32Array(len);
  const w = (2 * Math.PI * hz) / SAMPLE_RATE;
  for (let i = 0; i < len; i++) {
    const t = i / SAMPLE_RATE;
    const attack = Math.min(1, t / 0.004);
    let v;
    switch (kind) {
      case 'marimba': v = (Math.sin(w * i) + 0.35 * Math.sin(w * i * 4) * Math.exp(-t * 30)) * Math.exp(-t * 7); break;
      case 'pluck': v = (Math.sin(w * i) + 0.5 * Math.sin(w * i * 2) * Math.exp(-t * 12) + 0.2 * Math.sin(w * i * 3) * Math.exp(-t * 18)) * Math.exp(-t * 5.5); break;
      case 'bell': v = (Math.sin(w * i + 1.6 * Math.sin(w * i * 3.5) * Math.exp(-t * 6))) * Math.exp(-t * 3.5); break;
      case 'bass': v = (Math.sin(w * i) + 0.25 * Math.sin(w * i * 2)) * Math.min(1, Math.exp(-(t - dur) * 18)) * Math.exp(-t * 1.2); break;
      case 'pad': {
        const env = Math.min(1, t / 0.25) * Math.min(1, Math.exp(-(t - dur) * 6));
        v = (Math.sin(w * i) + 0.4 * Math.sin(w * 1.003 * i * 2) + 0.2 * Math.sin(w * 0.997 * i * 3)) * env;
        break;
      }
      default: v = 0;
    }
    out[i] = v * attack;
  }
  return out;
}

const noise = rng(0x5eed);
const NOISE = Float32Array.from({ length: SAMPLE_RATE }, () => noise() * 2 - 1);

function drum(kind) {
  const len = Math.floor((kind === 'kick' ? 0.3 : kind === 'snare' ? 0.2 : 0.06) * SAMPLE_RATE);
  const out = new Float32Array(len);
  let phase = 0;
  let lp = 0;
  for (let i = 0; i < len; i++) {
    const t = i / SAMPLE_RATE;
    if (kind === 'kick') {
      phase += (2 * Math.PI * (45 + 110 * Math.exp(-t * 35))) / SAMPLE_RATE;
      out[i] = Math.sin(phase) * Math.exp(-t * 11);
    } else if (kind === 'snare') {
      lp += 0.45 * (NOISE[i] - lp);
      out[i] = (0.7 * lp + 0.4 * Math.sin(2 * Math.PI * 190 * t)) * Math.exp(-t * 22);
    } else {
      const hp = NOISE[(i * 7) % NOISE.length] - NOISE[(i * 7 + 1) % NOISE.length];
      out[i] = hp * 0.5 * Math.exp(-t * 70);
    }
  }
  return out;
}

/** Renders one score to interleaved 16-bit stereo PCM. */
export function renderScore(score) {
  const beat = 60 / score.bpm;
  const bar = beat * 4;
  const barsPerSection = score.progression.length * 2;
  const seconds = score.form.length * barsPerSection * bar + 2;
  const mix = new Mix(seconds);
  const kick = drum('kick');
  const snare = drum('snare');
  const hat = drum('hat');
  const motifs = score.motifs.map((m) => m.split(/\s+/));
  let barIndex = 0;
  for (const section of score.form) {
    for (let b = 0; b < barsPerSection; b++, barIndex++) {
      const t0 = barIndex * bar;
      const numeral = score.progression[b % score.progression.length];
      const tones = chordTones(score.root, numeral);
      const fade = section === 'outro' ? 1 - b / barsPerSection : 1;
      // pad and bass
      for (const m of tones) mix.add(t0, voice('pad', midiHz(m - 12), bar * 0.95), 0.045 * fade, (m % 3) * 0.3 - 0.3);
      [0, 1.5, 2, 3.5].forEach((pos, i) => mix.add(t0 + pos * beat, voice('bass', midiHz(tones[i === 3 ? 2 : 0] - 24), beat * 0.45), 0.26 * fade));
      // drums: the intro keeps only the hats
      for (let e = 0; e < 8; e++) {
        const swing = e % 2 === 1 ? score.swing * beat : 0;
        mix.add(t0 + e * beat * 0.5 + swing, hat, (e % 2 ? 0.08 : 0.12) * fade, 0.35);
      }
      if (section !== 'intro') {
        mix.add(t0, kick, 0.5 * fade);
        mix.add(t0 + 2.5 * beat, kick, 0.35 * fade);
        mix.add(t0 + beat, snare, 0.22 * fade, -0.1);
        mix.add(t0 + 3 * beat, snare, 0.22 * fade, -0.1);
      }
      // lead: section B transposes the motifs up a third
      if (section === 'A' || section === 'B' || (section === 'outro' && b < 4)) {
        const motif = motifs[(b + (section === 'B' ? 2 : 0)) % motifs.length];
        motif.forEach((step, e) => {
          if (step === '-') return;
          const degree = Number(step) + (section === 'B' ? 2 : 0);
          const swing = e % 2 === 1 ? score.swing * beat : 0;
          mix.add(t0 + e * beat * 0.5 + swing, voice(score.lead, midiHz(degreeToMidi(score.root + 12, degree)), beat * 0.5), 0.2 * fade, e % 2 ? 0.25 : -0.25);
        });
      }
    }
  }
  // normalise to -1 dBFS and interleave
  let peak = 1e-9;
  for (let i = 0; i < mix.n; i++) peak = Math.max(peak, Math.abs(mix.l[i]), Math.abs(mix.r[i]));
  const g = 0.89 / peak;
  const pcm = Buffer.alloc(mix.n * 4);
  for (let i = 0; i < mix.n; i++) {
    pcm.writeInt16LE(Math.round(Math.max(-1, Math.min(1, mix.l[i] * g)) * 32767), i * 4);
    pcm.writeInt16LE(Math.round(Math.max(-1, Math.min(1, mix.r[i] * g)) * 32767), i * 4 + 2);
  }
  return pcm;
}

/** A WAV file around 16-bit stereo PCM. */
export function wavFile(pcm) {
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + pcm.length, 4); h.write('WAVE', 8);
  h.write('fmt ', 12); h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(2, 22);
  h.writeUInt32LE(SAMPLE_RATE, 24); h.writeUInt32LE(SAMPLE_RATE * 4, 28); h.writeUInt16LE(4, 32); h.writeUInt16LE(16, 34);
  h.write('data', 36); h.writeUInt32LE(pcm.length, 40);
  return Buffer.concat([h, pcm]);
}
