import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SoundManager } from '../../ui/sound/soundManager';
import { AUDIO_PREFS_KEY, loadAudioPrefs } from '../../ui/sound/prefs';
import { MUSIC_TRACKS, musicElementVolume, pickNextTrack } from '../../ui/sound/music';

/** An audio context that records which sources were started. */
function fakeContext() {
  const started: string[] = [];
  const param = () => ({ value: 0, setValueAtTime() {}, linearRampToValueAtTime() {}, exponentialRampToValueAtTime() {}, setTargetAtTime(v: number) { this.value = v; } });
  const node = () => ({ connect() {}, gain: param(), frequency: param(), Q: param() });
  const ctx = {
    currentTime: 0, sampleRate: 8000, destination: {},
    resume: async () => {},
    createGain: () => node(),
    createBiquadFilter: () => ({ ...node(), type: '' }),
    createOscillator: () => ({ ...node(), type: 'sine', start() { started.push(`osc:${this.type}`); }, stop() {} }),
    createBufferSource: () => ({ ...node(), buffer: null, start() { started.push('noise'); }, stop() {} }),
    createBuffer: (_c: number, n: number, rate: number) => ({ sampleRate: rate, getChannelData: () => new Float32Array(n) }),
  };
  return { ctx: ctx as unknown as AudioContext, started };
}

function fakeAudio() {
  const el = new EventTarget() as EventTarget & Record<string, unknown>;
  Object.assign(el, {
    paused: true, volume: 1, src: '', loop: true, playbackRate: 1, preload: '',
    play() { el.paused = false; return Promise.resolve(); },
    pause() { el.paused = true; },
  });
  return el as unknown as HTMLAudioElement;
}

function memoryStorage(initial: Record<string, string> = {}) {
  const data = new Map(Object.entries(initial));
  return { getItem: (k: string) => data.get(k) ?? null, setItem: (k: string, v: string) => { data.set(k, v); } } as unknown as Storage;
}

async function makeUnit(storage = memoryStorage()) {
  const { ctx, started } = fakeContext();
  const audio = fakeAudio();
  const unit = new SoundManager({
    createContext: () => ctx, createAudio: () => audio, resolveSource: async (t) => `blob:${t}`,
    storage, events: null, random: () => 0.5,
  });
  await unit.init();
  await Promise.resolve();
  await Promise.resolve();
  return { unit, started, audio, storage };
}

describe('SoundManager', () => {
  beforeEach(() => { vi.useFakeTimers(); });
  afterEach(() => { vi.useRealTimers(); });

  it('is silent before the first gesture and starts music after init', async () => {
    const { ctx, started } = fakeContext();
    const unit = new SoundManager({ createContext: () => ctx, createAudio: fakeAudio, resolveSource: async (t) => t, storage: null, events: null });
    unit.playCoin();
    expect(started).toEqual([]);
    await unit.init();
    await Promise.resolve();
    unit.playCoin();
    expect(started).toEqual(['osc:triangle', 'osc:sine']);
    expect(unit.currentTrack).not.toBeNull();
    expect(unit.musicElement?.playbackRate).toBe(0.94);
  });

  it('muting silences effects and music at once; unmuting restarts the music and persists', async () => {
    const { unit, started, audio, storage } = await makeUnit();
    unit.toggleMute();
    unit.playClick();
    unit.playPaparazziShutter();
    expect(started).toEqual([]);
    expect(audio.volume).toBe(0);
    expect(audio.paused).toBe(true);
    expect(JSON.parse(storage.getItem(AUDIO_PREFS_KEY)!)).toEqual({ isMuted: true, ambientEnabled: true, volume: 0.5 });
    unit.toggleMute();
    expect(audio.paused).toBe(false);
    expect(audio.volume).toBeCloseTo(0.5 * 0.22);
    unit.playPaparazziShutter();
    expect(started.filter((s) => s === 'noise')).toHaveLength(2);
  });

  it('two coins keep the music ducked until 260 ms after the second, then it recovers to 1', async () => {
    const { unit, audio } = await makeUnit();
    unit.playCoin();
    expect(unit.duck).toBe(0.62);
    vi.advanceTimersByTime(200);
    unit.playCoin();
    vi.advanceTimersByTime(250);
    expect(unit.duck).toBe(0.62);
    vi.advanceTimersByTime(20 + 40);
    expect(unit.duck).toBeCloseTo(0.70);
    vi.advanceTimersByTime(40 * 5);
    expect(unit.duck).toBe(1);
    expect(audio.volume).toBeCloseTo(0.11);
  });

  it('a track never repeats immediately and an ended track moves on', async () => {
    for (let cur = 0; cur < MUSIC_TRACKS.length; cur += 1) {
      for (const r of [0, 0.34, 0.67, 0.9999]) expect(pickNextTrack(cur, () => r)).not.toBe(cur);
    }
    const { unit, audio } = await makeUnit();
    const first = unit.currentTrack;
    audio.dispatchEvent(new Event('ended'));
    await Promise.resolve();
    await Promise.resolve();
    expect(unit.currentTrack).not.toBe(first);
    expect(audio.src).toBe(`blob:${unit.currentTrack}`);
  });

  it('moves on after a track fails to load, three times at most', async () => {
    const { ctx } = fakeContext();
    const tried: string[] = [];
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const unit = new SoundManager({
      createContext: () => ctx, createAudio: fakeAudio, storage: null, events: null, random: () => 0.2,
      resolveSource: async (t) => { tried.push(t); throw new Error('404'); },
    });
    await unit.init();
    for (let i = 0; i < 10; i += 1) await Promise.resolve();
    expect(tried).toHaveLength(4); // the first track and three moves on
    expect(new Set(tried).size).toBeGreaterThan(1);
  });

  it('reads stored preferences, ignoring invalid fields, and clamps the volume', () => {
    expect(loadAudioPrefs(memoryStorage({ [AUDIO_PREFS_KEY]: '{"isMuted":"yes","ambientEnabled":false,"volume":7}' })))
      .toEqual({ isMuted: false, ambientEnabled: false, volume: 1 });
    expect(loadAudioPrefs(memoryStorage({ [AUDIO_PREFS_KEY]: 'not json' }))).toEqual({ isMuted: false, ambientEnabled: true, volume: 0.5 });
    expect(musicElementVolume(1, false, true, 1)).toBeCloseTo(0.22);
    expect(musicElementVolume(1, false, false, 1)).toBe(0);
  });
});
