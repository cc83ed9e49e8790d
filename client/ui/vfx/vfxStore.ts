// The effects layer's store: particles, floating texts, the headline, a stamp, a flash and screen shake.
// Everything is bounded so a burst of events never floods the page.
import { reactive } from 'vue';
import { settings, shakeAllowed } from '../settings/settings';

export const MAX_PARTICLES = 80;
export const MAX_FLOATING_TEXTS = 8;
export type ShakeLevel = 'light' | 'medium';
export type WaterfallKind = 'coins' | 'gems' | 'stars';

export interface Particle { id: number; kind: WaterfallKind; x: number; delay: number; drift: number; }
export interface FloatingText { id: number; text: string; colour: string; x: number; y: number; }

let seq = 1;
const timers = new Set<ReturnType<typeof setTimeout>>();

function later(ms: number, fn: () => void): void {
  const t = setTimeout(() => { timers.delete(t); fn(); }, ms);
  timers.add(t);
}

function lifetime(ms: number): number {
  return settings.reducedMotion ? Math.min(ms, 900) : ms / settings.animSpeed;
}

export const vfxStore = reactive({
  particles: [] as Particle[],
  floatingTexts: [] as FloatingText[],
  shake: 0,
  headline: null as null | { id: number; text: string },
  stamp: null as null | { id: number; text: string; tone: 'good' | 'bad' },
  flash: null as null | { id: number; colour: string },
  hudMoneyTargets: {} as Record<string, { x: number; y: number }>,

  spawnWaterfall(kind: WaterfallKind, count: number): void {
    if (settings.reducedMotion) return;
    const n = Math.max(0, Math.min(Math.floor(count), MAX_PARTICLES - this.particles.length));
    const made: Particle[] = [];
    for (let i = 0; i < n; i++) {
      made.push({ id: seq++, kind, x: 10 + Math.random() * 80, delay: Math.random() * 350, drift: (Math.random() - 0.5) * 60 });
    }
    this.particles.push(...made);
    const ids = new Set(made.map((p) => p.id));
    later(lifetime(1600), () => { this.particles = this.particles.filter((p) => !ids.has(p.id)); });
  },

  spawnFloatingText(text: string, colour: string, x = 50, y = 45): void {
    const entry = { id: seq++, text, colour, x: Math.max(5, Math.min(95, x)), y: Math.max(5, Math.min(95, y)) };
    this.floatingTexts.push(entry);
    while (this.floatingTexts.length > MAX_FLOATING_TEXTS) this.floatingTexts.shift();
    later(lifetime(1500), () => { this.floatingTexts = this.floatingTexts.filter((t) => t.id !== entry.id); });
  },

  triggerScreenShake(level: ShakeLevel): void {
    if (!shakeAllowed()) return;
    this.shake = level === 'medium' ? 2 : 1;
    later(level === 'medium' ? 420 : 260, () => { this.shake = 0; });
  },

  showHeadline(text: string, ms = 2600): void {
    const h = { id: seq++, text };
    this.headline = h;
    later(lifetime(ms), () => { if (this.headline?.id === h.id) this.headline = null; });
  },

  showStamp(text: string, tone: 'good' | 'bad' = 'good', ms = 1400): void {
    const s = { id: seq++, text, tone };
    this.stamp = s;
    later(lifetime(ms), () => { if (this.stamp?.id === s.id) this.stamp = null; });
  },

  triggerFlash(colour: string): void {
    if (settings.reducedMotion) return;
    const f = { id: seq++, colour };
    this.flash = f;
    later(320, () => { if (this.flash?.id === f.id) this.flash = null; });
  },

  clearAll(): void {
    for (const t of timers) clearTimeout(t);
    timers.clear();
    this.particles = [];
    this.floatingTexts = [];
    this.shake = 0;
    this.headline = null;
    this.stamp = null;
    this.flash = null;
  },
});
