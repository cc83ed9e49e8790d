// Every sound effect is synthesised from oscillators and a short noise buffer. A recipe is plain data:
// voices with frequency and gain envelopes, times in seconds from the call.

export type Ramp = 'set' | 'exp' | 'lin';
/** [time, value, how the value is reached at that time] */
export type EnvPoint = readonly [number, number, Ramp];

export interface Voice {
  source: OscillatorType | 'noise';
  start: number;
  stop: number;
  freq?: readonly EnvPoint[];
  gain: readonly EnvPoint[];
  filter?: { type: BiquadFilterType; frequency: number; q?: number };
}

export interface Recipe {
  voices: Voice[];
  duck?: { factor: number; holdMs: number };
  haptic?: 'light' | 'medium' | 'heavy';
}

const tone = (source: OscillatorType, start: number, stop: number, freq: EnvPoint[], gain: EnvPoint[],
  filter?: Voice['filter']): Voice => ({ source, start, stop, freq, gain, filter });

/** A gain that rises linearly to `peak` by `rise` and falls exponentially to `floor` by `end`. */
const swell = (from: number, peak: number, rise: number, floor: number, end: number, at = 0): EnvPoint[] => [
  [at, from, 'set'], [at + rise, peak, 'lin'], [at + end, floor, 'exp'],
];
const fall = (from: number, floor: number, end: number, at = 0): EnvPoint[] => [[at, from, 'set'], [at + end, floor, 'exp']];

const COMBO_BASES = [523.25, 587.33, 659.25, 783.99, 880, 1046.5, 1174.66, 1318.51, 1567.98];

export const click = (): Recipe => ({
  voices: [tone('sine', 0, 0.05, [[0, 800, 'set'], [0.05, 100, 'exp']], fall(0.5, 0.01, 0.05))],
});

export const coin = (): Recipe => {
  const gain = swell(0, 0.28, 0.015, 0.01, 0.32);
  return {
    duck: { factor: 0.62, holdMs: 260 },
    voices: [
      tone('triangle', 0, 0.32, [[0, 1174.66, 'set'], [0.055, 1567.98, 'set']], gain),
      tone('sine', 0, 0.32, [[0, 2349.32, 'set'], [0.055, 3135.96, 'set']], gain),
    ],
  };
};

export const comboEscalation = (level = 1): Recipe => {
  const i = Math.min(COMBO_BASES.length, Math.max(1, Math.floor(Number(level) || 1))) - 1;
  const base = COMBO_BASES[i]!;
  const gain = swell(0.001, 0.28, 0.012, 0.008, 0.36);
  return {
    duck: { factor: 0.48, holdMs: 420 },
    voices: [
      tone('triangle', 0, 0.36, [[0, base, 'set'], [0.08, base * 1.015, 'exp']], gain),
      tone('sine', 0, 0.36, [[0, base * 1.5, 'set']], gain),
      tone('sine', 0.025, 0.36, [[0.025, base * 2, 'set']], gain),
    ],
  };
};

export const cardReverseFlip = (toReversed: boolean): Recipe => {
  const gain = swell(0.001, 0.24, 0.01, 0.008, 0.16);
  const tri: EnvPoint[] = toReversed ? [[0, 740, 'set'], [0.13, 392, 'exp']] : [[0, 392, 'set'], [0.13, 784, 'exp']];
  const sin: EnvPoint[] = toReversed ? [[0, 1320, 'set'], [0.055, 580, 'exp']] : [[0, 1568, 'set'], [0.055, 1180, 'exp']];
  return {
    duck: { factor: 0.68, holdMs: 220 },
    voices: [tone('triangle', 0, 0.16, tri, gain), tone('sine', 0, 0.07, sin, gain)],
  };
};

export const jackpotBurst = (kind: 'big' | 'mega' = 'big'): Recipe => {
  const mega = kind === 'mega';
  const notes = mega ? [783.99, 987.77, 1174.66, 1567.98, 2093] : [659.25, 783.99, 1046.5, 1318.51];
  const peak = mega ? 0.22 : 0.17;
  return {
    duck: { factor: mega ? 0.38 : 0.46, holdMs: 560 },
    voices: [
      tone('sine', 0, 0.2, [[0, mega ? 130 : 110, 'set'], [0.18, 48, 'exp']], fall(mega ? 0.34 : 0.22, 0.006, 0.2)),
      ...notes.map((f, i) => {
        const at = i * 0.048;
        return tone('triangle', at, at + 0.28, [[at, f, 'set']], swell(0.001, peak, 0.012, 0.006, 0.28, at));
      }),
    ],
  };
};

export const fanfare = (): Recipe => {
  const notes = [523.25, 659.25, 783.99, 1046.5];
  return {
    duck: { factor: 0.38, holdMs: 650 },
    voices: notes.flatMap((f, i) => {
      const at = i * 0.09;
      const last = i === notes.length - 1;
      const len = last ? 0.55 : 0.22;
      const gain = swell(0.001, last ? 0.26 : 0.18, 0.02, 0.008, len, at);
      return [tone('triangle', at, at + len, [[at, f, 'set']], gain), tone('sine', at, at + len, [[at, f * 1.5, 'set']], gain)];
    }),
  };
};

export const attack = (): Recipe => ({
  voices: [tone('sawtooth', 0, 0.2, [[0, 200, 'set'], [0.15, 30, 'exp']], fall(1, 0.01, 0.2))],
});

export const paparazziShutter = (): Recipe => ({
  haptic: 'heavy',
  voices: [
    ...[0, 0.11].flatMap((at) => [
      { source: 'noise' as const, start: at, stop: at + 0.055, gain: fall(0.95, 0.01, 0.055, at), filter: { type: 'bandpass' as const, frequency: 2600, q: 1.4 } },
      tone('triangle', at, at + 0.04, [[at, 1850, 'set'], [at + 0.035, 420, 'exp']], fall(0.42, 0.01, 0.04, at)),
    ]),
    tone('sine', 0.14, 0.38, [[0.14, 1600, 'set'], [0.36, 3400, 'exp']], [[0.14, 0.001, 'set'], [0.18, 0.11, 'lin'], [0.38, 0.005, 'exp']]),
  ],
});

export const bananaSlip = (): Recipe => ({
  haptic: 'heavy',
  voices: [
    tone('sine', 0, 0.31, [[0, 420, 'set'], [0.14, 1680, 'exp'], [0.29, 260, 'exp']], swell(0.01, 0.38, 0.03, 0.01, 0.31)),
    tone('triangle', 0.24, 0.39, [[0.24, 190, 'set'], [0.38, 45, 'exp']], [[0.24, 0.65, 'set'], [0.39, 0.01, 'exp']]),
  ],
});

export const irsSiren = (): Recipe => ({
  haptic: 'medium',
  voices: [tone('sawtooth', 0, 0.35,
    [[0, 660, 'set'], [0.085, 920, 'set'], [0.17, 660, 'set'], [0.255, 960, 'set']],
    swell(0.01, 0.24, 0.02, 0.01, 0.35), { type: 'lowpass', frequency: 1900 })],
});

export const raccoonChitter = (): Recipe => ({
  haptic: 'heavy',
  voices: [
    ...[980, 1260, 1080, 1420].map((f, i) => {
      const at = i * 0.052;
      return tone('triangle', at, at + 0.045, [[at, f, 'set'], [at + 0.042, f * 0.65, 'exp']], fall(0.28, 0.01, 0.045, at));
    }),
    tone('sawtooth', 0.21, 0.4, [[0.21, 240, 'set'], [0.38, 48, 'exp']], [[0.21, 0.55, 'set'], [0.4, 0.01, 'exp']]),
  ],
});

export const chaosSlotSpin = (): Recipe => {
  const notes = [587.33, 739.99, 880, 1174.66, 1479.98];
  return {
    haptic: 'medium',
    voices: notes.map((f, i) => {
      const at = i * 0.055;
      const len = i === notes.length - 1 ? 0.28 : 0.08;
      return tone('triangle', at, at + len, [[at, f, 'set']], swell(0.01, 0.24, 0.012, 0.008, len, at));
    }),
  };
};

export const block = (): Recipe => ({
  voices: [tone('triangle', 0, 0.3, [[0, 2000, 'set'], [0.1, 800, 'lin']], fall(0.8, 0.01, 0.3))],
});

export const step = (): Recipe => ({
  voices: [tone('triangle', 0, 0.1, [[0, 150, 'set'], [0.1, 40, 'exp']], fall(0.4, 0.01, 0.1))],
});

export const cardSlide = (): Recipe => ({
  voices: [{ source: 'noise', start: 0, stop: 0.1, gain: fall(0.8, 0.01, 0.1), filter: { type: 'bandpass', frequency: 1000, q: 0.5 } }],
});

export const magic = (): Recipe => {
  const gain = swell(0, 0.2, 0.1, 0.01, 0.6);
  return {
    voices: [
      tone('sine', 0, 0.6, [[0, 400, 'set'], [0.4, 800, 'lin']], gain),
      tone('triangle', 0, 0.6, [[0, 405, 'set'], [0.4, 805, 'lin']], gain),
    ],
  };
};

export const error = (): Recipe => ({
  voices: [tone('sawtooth', 0, 0.2, [[0, 150, 'set'], [0.1, 100, 'set']], [[0, 0.2, 'set'], [0.2, 0, 'lin']])],
});
