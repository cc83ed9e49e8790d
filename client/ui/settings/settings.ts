// Player settings of the play screen, kept with the small records in local storage and applied to the
// document (classes and CSS variables) so every component follows them without reading this module.
import { reactive, watch } from 'vue';
import { readStoredRecord } from '../../platform/notices/storageNotices';
import { localStore, type GuardedStorage } from '../../platform/storage/guardedStorage';

export type TextScale = 100 | 115 | 130;
export type AnimSpeed = 0.5 | 1 | 1.5 | 2;

export interface UiSettings {
  reducedMotion: boolean;
  screenShake: boolean;
  textScale: TextScale;
  suitMarks: boolean;
  animSpeed: AnimSpeed;
  liteBoard: boolean;
  /** The 3D board draws no landmark pictures or props (a calmer board, lighter on slow machines). */
  hideLandmarks: boolean;
  /** Developer mode, offered in the menu in operator mode only. */
  isDevMode: boolean;
}

export const SETTINGS_STORAGE_KEY = 'velmora_ui_settings_v1';
export const TEXT_SCALES: readonly TextScale[] = [100, 115, 130];
export const ANIM_SPEEDS: readonly AnimSpeed[] = [0.5, 1, 1.5, 2];

function systemPrefersReducedMotion(): boolean {
  try {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
  } catch {
    return false;
  }
}

/** The desktop host found no GPU (its GL is a software rasteriser). */
function hostSoftwareGl(): boolean {
  return (globalThis as { __VELMORA_SOFTWARE_GL__?: unknown }).__VELMORA_SOFTWARE_GL__ === true;
}

/** Without a GPU the window spends several frame budgets on each 3D board frame (and the page waits for it),
 *  so the lite board is the default there; the menu still offers the 3D board. */
export function defaultSettings(prefersReduced = systemPrefersReducedMotion(), softwareGl = hostSoftwareGl()): UiSettings {
  return { reducedMotion: prefersReduced, screenShake: true, textScale: 100, suitMarks: false, animSpeed: 1, liteBoard: softwareGl, hideLandmarks: false, isDevMode: false };
}

function asRecord(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? value as Record<string, unknown> : null;
}

/** Reads a stored record; unknown or malformed fields keep their defaults. */
export function parseSettings(raw: string | null, base: UiSettings = defaultSettings()): UiSettings {
  if (!raw) return { ...base };
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return { ...base };
  }
  return settingsFromRecord(asRecord(parsed), base);
}

function settingsFromRecord(data: Record<string, unknown> | null, base: UiSettings): UiSettings {
  if (!data) return { ...base };
  const bool = (v: unknown, d: boolean) => (typeof v === 'boolean' ? v : d);
  return {
    reducedMotion: bool(data.reducedMotion, base.reducedMotion),
    screenShake: bool(data.screenShake, base.screenShake),
    textScale: TEXT_SCALES.includes(data.textScale as TextScale) ? (data.textScale as TextScale) : base.textScale,
    suitMarks: bool(data.suitMarks, base.suitMarks),
    animSpeed: ANIM_SPEEDS.includes(data.animSpeed as AnimSpeed) ? (data.animSpeed as AnimSpeed) : base.animSpeed,
    liteBoard: bool(data.liteBoard, base.liteBoard),
    hideLandmarks: bool(data.hideLandmarks, base.hideLandmarks),
    isDevMode: bool(data.isDevMode, base.isDevMode),
  };
}

/**
 * The stored settings: a record that is not a JSON object is kept aside and announced (the defaults
 * apply); fields of the wrong type keep their defaults without a word, as a newer page may add some.
 */
export function loadSettings(store: GuardedStorage = localStore, base: UiSettings = defaultSettings()): UiSettings {
  return settingsFromRecord(readStoredRecord(store, SETTINGS_STORAGE_KEY, 'Settings', 'settings', asRecord), base);
}

export const settings = reactive<UiSettings>(loadSettings());

/** Shake is off with reduced motion or when switched off. */
export function shakeAllowed(s: UiSettings = settings): boolean {
  return s.screenShake && !s.reducedMotion;
}

/** Factor for presentation waits of the turn flow: faster animation → shorter waits. */
export function delayScaleFor(s: UiSettings = settings): number {
  return s.reducedMotion ? 0.5 / s.animSpeed : 1 / s.animSpeed;
}

export function applySettingsToDocument(s: UiSettings = settings, root: HTMLElement | null =
  typeof document === 'undefined' ? null : document.documentElement): void {
  if (!root) return;
  root.classList.toggle('reduced-motion', s.reducedMotion);
  root.classList.toggle('suit-marks', s.suitMarks);
  root.style.setProperty('--text-scale', String(s.textScale / 100));
  root.style.setProperty('--anim-speed', String(s.animSpeed));
}

let installed = false;
/** Applies the settings now and after every change, and stores each change. */
export function installSettings(): void {
  if (installed) return;
  installed = true;
  applySettingsToDocument();
  watch(settings, () => {
    applySettingsToDocument();
    try {
      localStorage.setItem(SETTINGS_STORAGE_KEY, JSON.stringify(settings));
    } catch (e) {
      console.warn('[Settings] could not store the settings:', e);
    }
  }, { deep: true });
}

/** Operator mode: a local flag set by hand on a machine that runs live operations. */
export function operatorMode(store: GuardedStorage = localStore): boolean {
  return store.get('velmora_operator_mode') === '1' || store.get('velmora_admin') === '1';
}
