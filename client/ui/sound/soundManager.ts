// The one sound unit: background music from four tracks, synthesised effects that briefly duck the
// music, and persisted preferences. Nothing plays before the first user gesture (`init`).
import { reactive } from 'vue';
import {
  MAX_TRACK_ERRORS, MUSIC_PLAYBACK_RATE, MUSIC_TRACKS, musicElementVolume, pickNextTrack, resolveTrackSource,
} from './music';
import { type AudioPrefs, clampVolume, loadAudioPrefs, saveAudioPrefs } from './prefs';
import * as R from './recipes';
import type { Recipe } from './recipes';

export type HapticLevel = 'light' | 'medium' | 'heavy';

const HAPTIC_PATTERNS: Record<HapticLevel, number[]> = { heavy: [18, 28, 22], medium: [16], light: [8] };
const DUCK_STEP = 0.08;
const DUCK_TICK_MS = 40;
const MUSIC_AFTER_FIRST_FRAME_MS = 600;
const NOISE_SECONDS = 0.1;

export interface SoundManagerOptions {
  createContext?: () => AudioContext | null;
  createAudio?: () => HTMLAudioElement | null;
  resolveSource?: (track: string) => Promise<string>;
  storage?: Storage | null;
  random?: () => number;
  /** Where gestures, visibility and the board's first frame are heard (the page by default). */
  events?: EventTarget | null;
}

interface SoundState extends AudioPrefs {
  isInitialized: boolean;
}

function defaultContext(): AudioContext | null {
  const w = globalThis as { AudioContext?: typeof AudioContext; webkitAudioContext?: typeof AudioContext };
  const Ctor = w.AudioContext ?? w.webkitAudioContext;
  try {
    return Ctor ? new Ctor() : null;
  } catch {
    return null;
  }
}

function defaultStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export class SoundManager {
  readonly state: SoundState;
  private ctx: AudioContext | null = null;
  private master: GainNode | null = null;
  private noise: AudioBuffer | null = null;
  private music: HTMLAudioElement | null = null;
  private trackIndex: number | null = null;
  private trackErrors = 0;
  private duckFactor = 1;
  private duckHoldTimer: ReturnType<typeof setTimeout> | null = null;
  private duckRecoverTimer: ReturnType<typeof setInterval> | null = null;
  private waitingForGesture = false;
  private musicWanted = false;
  private readonly opts: Required<Omit<SoundManagerOptions, 'events'>> & { events: EventTarget | null };

  constructor(options: SoundManagerOptions = {}) {
    this.opts = {
      createContext: options.createContext ?? defaultContext,
      createAudio: options.createAudio ?? (() => (typeof Audio === 'undefined' ? null : new Audio())),
      resolveSource: options.resolveSource ?? resolveTrackSource,
      storage: options.storage === undefined ? defaultStorage() : options.storage,
      random: options.random ?? Math.random,
      events: options.events === undefined ? (typeof window === 'undefined' ? null : window) : options.events,
    };
    this.state = reactive({ ...loadAudioPrefs(this.opts.storage), isInitialized: false });
  }

  get isMuted(): boolean { return this.state.isMuted; }
  get ambientEnabled(): boolean { return this.state.ambientEnabled; }
  get volume(): number { return this.state.volume; }
  get isInitialized(): boolean { return this.state.isInitialized; }
  get currentTrack(): string | null { return this.trackIndex === null ? null : MUSIC_TRACKS[this.trackIndex] ?? null; }
  get duck(): number { return this.duckFactor; }
  get musicElement(): HTMLAudioElement | null { return this.music; }

  /** Starts the unit on the first pointer-down or key-down of the page. */
  listenForFirstGesture(): void {
    const target = this.opts.events;
    if (!target) return;
    const start = () => {
      target.removeEventListener('pointerdown', start, true);
      target.removeEventListener('keydown', start, true);
      void this.init();
    };
    target.addEventListener('pointerdown', start, true);
    target.addEventListener('keydown', start, true);
    target.addEventListener('visibilitychange', () => this.onVisibilityChange());
  }

  async init(): Promise<void> {
    if (this.state.isInitialized) return;
    this.ctx = this.opts.createContext();
    if (this.ctx) {
      try {
        this.master = this.ctx.createGain();
        this.master.connect(this.ctx.destination);
        this.master.gain.value = this.masterLevel();
        await this.ctx.resume?.();
      } catch (err) {
        console.warn('[SoundManager] Audio context unavailable', err);
        this.ctx = null;
        this.master = null;
      }
    }
    this.state.isInitialized = true;
    this.applyVolume();
    if (!this.musicShouldPlay()) return;
    const w = globalThis as { __VELMORA_BOARD_RENDERED__?: unknown };
    if (w.__VELMORA_BOARD_RENDERED__ || !this.opts.events) {
      this.startAmbient();
      return;
    }
    this.unlockMusicElement();
    const onFirstFrame = () => {
      this.opts.events?.removeEventListener('velmora:board-first-frame', onFirstFrame);
      setTimeout(() => this.startAmbient(), MUSIC_AFTER_FIRST_FRAME_MS);
    };
    this.opts.events.addEventListener('velmora:board-first-frame', onFirstFrame);
  }

  toggleMute(): void {
    this.state.isMuted = !this.state.isMuted;
    this.afterPreferenceChange();
  }

  toggleAmbient(): void {
    this.state.ambientEnabled = !this.state.ambientEnabled;
    this.afterPreferenceChange();
  }

  setVolume(v: number): void {
    this.state.volume = clampVolume(v);
    this.applyVolume();
    this.save();
  }

  startAmbient(): void {
    if (!this.state.isInitialized || !this.musicShouldPlay()) return;
    this.musicWanted = true;
    const el = this.ensureMusicElement();
    if (!el) return;
    if (this.trackIndex === null) {
      void this.playTrack(pickNextTrack(null, this.opts.random), false);
    } else if (el.paused) {
      this.tryPlay(el, false);
    }
    this.applyVolume();
  }

  stopAmbient(): void {
    this.musicWanted = false;
    this.music?.pause();
    this.applyVolume();
  }

  duckBgm(factor = 0.52, holdMs = 380): void {
    const el = this.music;
    if (!el || el.paused) return;
    this.duckFactor = Math.min(this.duckFactor, factor);
    this.applyVolume();
    this.clearDuckTimers();
    this.duckHoldTimer = setTimeout(() => {
      this.duckHoldTimer = null;
      this.duckRecoverTimer = setInterval(() => {
        this.duckFactor = Math.min(1, this.duckFactor + DUCK_STEP);
        if (this.duckFactor >= 0.999) {
          this.duckFactor = 1;
          this.clearDuckTimers();
        }
        this.applyVolume();
      }, DUCK_TICK_MS);
    }, holdMs);
  }

  playClick(): void { this.play(R.click()); }
  playCoin(): void { this.play(R.coin()); }
  playComboEscalation(level = 1): void { this.play(R.comboEscalation(level)); }
  playCardReverseFlip(toReversed: boolean): void { this.play(R.cardReverseFlip(toReversed)); }
  playJackpotBurst(kind: 'big' | 'mega' = 'big'): void { this.play(R.jackpotBurst(kind)); }
  playFanfare(): void { this.play(R.fanfare()); }
  playAttack(): void { this.play(R.attack()); }
  playPaparazziShutter(): void { this.play(R.paparazziShutter()); }
  playBananaSlip(): void { this.play(R.bananaSlip()); }
  playIrsSiren(): void { this.play(R.irsSiren()); }
  playRaccoonChitter(): void { this.play(R.raccoonChitter()); }
  playChaosSlotSpin(): void { this.play(R.chaosSlotSpin()); }
  playBlock(): void { this.play(R.block()); }
  playStep(): void { this.play(R.step()); }
  playCardSlide(): void { this.play(R.cardSlide()); }
  playMagic(): void { this.play(R.magic()); }
  playError(): void { this.play(R.error()); }

  triggerHaptic(level: HapticLevel = 'light'): void {
    if (this.state.isMuted) return;
    const w = globalThis as { __VELMORA_HAPTIC__?: (level: string) => void; navigator?: Navigator };
    try {
      if (typeof w.__VELMORA_HAPTIC__ === 'function') w.__VELMORA_HAPTIC__(level);
      else w.navigator?.vibrate?.(HAPTIC_PATTERNS[level] ?? HAPTIC_PATTERNS.light);
    } catch {
      // haptics are a nicety
    }
  }

  // ---- effects ----------------------------------------------------------------------------------

  /** Schedules a recipe into the master gain; silent while muted, before `init` or without a context. */
  play(recipe: Recipe): void {
    if (this.state.isMuted || !this.state.isInitialized) return;
    if (recipe.haptic) this.triggerHaptic(recipe.haptic);
    const ctx = this.ctx;
    const master = this.master;
    if (!ctx || !master) return;
    if (recipe.duck) this.duckBgm(recipe.duck.factor, recipe.duck.holdMs);
    const t0 = ctx.currentTime;
    try {
      for (const voice of recipe.voices) this.scheduleVoice(ctx, master, voice, t0);
    } catch (err) {
      console.warn('[SoundManager] Effect failed', err);
    }
  }

  private scheduleVoice(ctx: AudioContext, out: AudioNode, voice: R.Voice, t0: number): void {
    const gain = ctx.createGain();
    applyEnvelope(gain.gain, voice.gain, t0);
    let source: AudioScheduledSourceNode;
    if (voice.source === 'noise') {
      const buffer = ctx.createBufferSource();
      buffer.buffer = this.noiseBuffer(ctx);
      source = buffer;
    } else {
      const osc = ctx.createOscillator();
      osc.type = voice.source;
      if (voice.freq) applyEnvelope(osc.frequency, voice.freq, t0);
      source = osc;
    }
    let tail: AudioNode = source;
    if (voice.filter) {
      const filter = ctx.createBiquadFilter();
      filter.type = voice.filter.type;
      filter.frequency.value = voice.filter.frequency;
      if (voice.filter.q !== undefined) filter.Q.value = voice.filter.q;
      tail.connect(filter);
      tail = filter;
    }
    tail.connect(gain);
    gain.connect(out);
    source.start(t0 + voice.start);
    source.stop(t0 + voice.stop);
  }

  private noiseBuffer(ctx: AudioContext): AudioBuffer {
    if (this.noise && this.noise.sampleRate === ctx.sampleRate) return this.noise;
    const length = Math.max(1, Math.round(ctx.sampleRate * NOISE_SECONDS));
    const buffer = ctx.createBuffer(1, length, ctx.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < length; i += 1) data[i] = Math.random() * 2 - 1;
    this.noise = buffer;
    return buffer;
  }

  // ---- music ------------------------------------------------------------------------------------

  private musicShouldPlay(): boolean {
    return this.state.ambientEnabled && !this.state.isMuted;
  }

  private ensureMusicElement(): HTMLAudioElement | null {
    if (this.music) return this.music;
    const el = this.opts.createAudio();
    if (!el) return null;
    el.loop = false;
    el.preload = 'auto';
    el.addEventListener('ended', () => {
      this.trackErrors = 0;
      if (this.musicWanted) void this.playTrack(pickNextTrack(this.trackIndex, this.opts.random), true);
    });
    el.addEventListener('error', () => this.onTrackError());
    this.music = el;
    return el;
  }

  /** Plays a silent moment so the element may start later without a new gesture. */
  private unlockMusicElement(): void {
    const el = this.ensureMusicElement();
    if (!el) return;
    el.volume = 0;
    try {
      const p = el.play();
      if (p && typeof p.then === 'function') p.then(() => el.pause(), () => undefined);
      else el.pause();
    } catch {
      // nothing to unlock
    }
  }

  private async playTrack(index: number, isAutoNext: boolean): Promise<void> {
    const el = this.ensureMusicElement();
    if (!el) return;
    this.trackIndex = index;
    const name = MUSIC_TRACKS[index]!;
    let src: string;
    try {
      src = await this.opts.resolveSource(name);
    } catch (err) {
      console.warn(`[SoundManager] Track ${name} failed to load`, err);
      this.onTrackError();
      return;
    }
    if (this.trackIndex !== index || !this.musicWanted) return;
    el.src = src;
    el.playbackRate = MUSIC_PLAYBACK_RATE;
    this.applyVolume();
    this.tryPlay(el, isAutoNext);
  }

  private tryPlay(el: HTMLAudioElement, isAutoNext: boolean): void {
    const refuse = () => {
      console.info(isAutoNext ? '[SoundManager] BGM auto-next deferred' : '[SoundManager] BGM play deferred until next user gesture');
      this.retryOnNextGesture();
    };
    try {
      const p = el.play();
      if (p && typeof p.catch === 'function') p.catch(refuse);
    } catch {
      refuse();
    }
  }

  private retryOnNextGesture(): void {
    const target = this.opts.events;
    if (!target || this.waitingForGesture) return;
    this.waitingForGesture = true;
    const retry = () => {
      target.removeEventListener('pointerdown', retry, true);
      target.removeEventListener('keydown', retry, true);
      this.waitingForGesture = false;
      if (this.musicWanted && this.musicShouldPlay() && this.music?.paused) this.tryPlay(this.music, false);
    };
    target.addEventListener('pointerdown', retry, true);
    target.addEventListener('keydown', retry, true);
  }

  private onTrackError(): void {
    this.trackErrors += 1;
    if (this.trackErrors > MAX_TRACK_ERRORS || !this.musicWanted) return;
    void this.playTrack(pickNextTrack(this.trackIndex, this.opts.random), true);
  }

  private onVisibilityChange(): void {
    const doc = globalThis as { document?: Document };
    if (doc.document?.hidden) {
      this.music?.pause();
      return;
    }
    if (this.state.isInitialized && this.musicShouldPlay() && this.musicWanted) {
      void this.ctx?.resume?.();
      if (this.music?.paused) this.tryPlay(this.music, false);
    }
  }

  // ---- preferences ------------------------------------------------------------------------------

  private afterPreferenceChange(): void {
    if (this.musicShouldPlay()) this.startAmbient();
    else this.stopAmbient();
    this.applyVolume();
    this.save();
  }

  private masterLevel(): number {
    return this.state.isMuted ? 0 : this.state.volume;
  }

  private applyVolume(): void {
    if (this.master && this.ctx) {
      try {
        this.master.gain.setTargetAtTime(this.masterLevel(), this.ctx.currentTime, 0.1);
      } catch {
        this.master.gain.value = this.masterLevel();
      }
    }
    if (this.music) {
      this.music.volume = musicElementVolume(this.state.volume, this.state.isMuted, this.state.ambientEnabled, this.duckFactor);
    }
  }

  private clearDuckTimers(): void {
    if (this.duckHoldTimer) clearTimeout(this.duckHoldTimer);
    if (this.duckRecoverTimer) clearInterval(this.duckRecoverTimer);
    this.duckHoldTimer = null;
    this.duckRecoverTimer = null;
  }

  private save(): void {
    saveAudioPrefs(this.state, this.opts.storage);
  }
}

function applyEnvelope(param: AudioParam, points: readonly R.EnvPoint[], t0: number): void {
  for (const [t, value, how] of points) {
    if (how === 'set') param.setValueAtTime(value, t0 + t);
    else if (how === 'exp') param.exponentialRampToValueAtTime(Math.max(1e-4, value), t0 + t);
    else param.linearRampToValueAtTime(value, t0 + t);
  }
}

export const soundManager = new SoundManager();
