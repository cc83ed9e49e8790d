// The effects layer's store: particles, floating texts, the tabloid headline, the impact stamp, the era flash
// and screen shake. Every list is bounded and every effect removes itself on its own timer, so a burst of
// events never floods the page. Coordinates are screen pixels.
import { reactive } from 'vue';
import { settings, shakeAllowed } from '../settings/settings';

export const MAX_PARTICLES = 60;
export const MAX_FLOATING_TEXTS = 24;
export const FLOATING_TEXT_MS = 1500;
export const ERA_FLASH_MS = 2000;
export const COMBO_RESET_MS = 5200;
export const STACK_OFFSETS = [0, -36, 36, -72, 72, -108, 108, -144] as const;

export type ParticleType = 'coin' | 'gem' | 'cash' | 'star' | 'card';
/** Plural names are accepted for the waterfalls of older callers. */
export type ParticleKind = ParticleType | 'coins' | 'gems' | 'stars';
export type ShakeLevel = 'light' | 'medium' | 'heavy';
export type TabloidTheme = 'pink' | 'amber' | 'violet' | (string & {});
export type StampTone = 'gold' | 'violet' | 'emerald' | 'rose';

export interface Particle {
  id: string; type: ParticleType; x: number; y: number; targetX: number; targetY: number; timestamp: number; duration: number;
}
export interface FloatingText { id: string; text: string; color: string; x: number; y: number }
export interface TabloidOptions {
  kicker?: string; headline: string; badgeText?: string; theme?: TabloidTheme; cameraFlash?: boolean;
  ctaLabel?: string; onCta?: () => void; durationMs?: number;
}
export interface Tabloid {
  id: string; kicker: string; headline: string; badgeText: string; theme: TabloidTheme; cameraFlash: boolean;
  ctaLabel: string | null; onCta: (() => void) | null;
}
export interface ImpactStampOptions {
  kicker?: string; value: string; subtitle?: string; tone?: StampTone; shake?: ShakeLevel | false; durationMs?: number;
}
export interface ImpactStamp { id: string; kicker: string; value: string; subtitle: string; tone: StampTone }

let counter = 0;
/** "vfx_" + a counter in base 36 + "_" + five random base-36 characters. */
export function vfxId(random: () => number = Math.random): string {
  counter += 1;
  let tail = '';
  for (let i = 0; i < 5; i++) tail += Math.min(35, Math.floor(random() * 36)).toString(36);
  return `vfx_${counter.toString(36)}_${tail}`;
}

const COLOUR_WORDS: [RegExp, string][] = [
  [/amber|yellow|orange/, '#fbbf24'],
  [/emerald|green|teal/, '#34d399'],
  [/sky|cyan|blue/, '#38bdf8'],
  [/rose|red|pink/, '#fb7185'],
  [/purple|violet|fuchsia|indigo/, '#c084fc'],
];

/** A CSS colour as given, else a colour named by keyword. */
export function resolveColour(colour: string | null | undefined): string {
  const c = (colour ?? '').trim();
  if (!c) return '#fbbf24';
  if (/^(#|rgb|hsl|var\()/i.test(c)) return c;
  const lower = c.toLowerCase();
  for (const [re, value] of COLOUR_WORDS) if (re.test(lower)) return value;
  return c;
}

const clamp = (v: number, lo: number, hi: number) => Math.min(Math.max(v, lo), Math.max(lo, hi));

/** Where a floating text goes: clamped into the screen, then stacked clear of the texts already shown. */
export function placeFloatingText(x: number, y: number, others: ReadonlyArray<{ x: number; y: number }>,
  width: number, height: number): { x: number; y: number } {
  const cx = clamp(x, Math.max(72, width * 0.18), Math.min(width - 72, width * 0.82));
  const cy = clamp(y, 76, height - 130);
  for (const offset of STACK_OFFSETS) {
    const ty = clamp(cy + offset, 68, height - 120);
    if (!others.some((o) => Math.abs(o.x - cx) < 160 && Math.abs(o.y - ty) < 32)) return { x: cx, y: ty };
  }
  return { x: cx, y: cy };
}

const timers = new Set<ReturnType<typeof setTimeout>>();
function later(ms: number, fn: () => void): void {
  const t = setTimeout(() => { timers.delete(t); fn(); }, Math.max(0, ms));
  timers.add(t);
}
const pace = (ms: number) => ms / settings.animSpeed;
const rand = (lo: number, hi: number) => lo + Math.random() * (hi - lo);
const viewport = () => ({
  w: typeof window === 'undefined' ? 1280 : window.innerWidth || 1280,
  h: typeof window === 'undefined' ? 800 : window.innerHeight || 800,
});
const singular = (kind: ParticleKind): ParticleType =>
  (kind === 'coins' ? 'coin' : kind === 'gems' ? 'gem' : kind === 'stars' ? 'star' : kind);

const doneCallbacks = new Map<string, () => void>();
let comboTimer: ReturnType<typeof setTimeout> | null = null;

export const vfxStore = reactive({
  particles: [] as Particle[],
  floatingTexts: [] as FloatingText[],
  activeTabloid: null as Tabloid | null,
  paparazziFlashSeq: 0,
  activeImpactStamp: null as ImpactStamp | null,
  eraFlash: null as null | { id: string; era: number },
  screenShakeSeq: 0,
  screenShakeIntensity: 'light' as ShakeLevel,
  comboStreak: 0,
  pendingMoneyOffsets: {} as Record<string, number>,
  hudMoneyTargets: {} as Record<string, { x: number; y: number }>,

  /** Adds one particle now; the oldest goes when the list is full. */
  addParticle(p: Omit<Particle, 'id' | 'timestamp'>, done?: () => void): void {
    const particle: Particle = { ...p, id: vfxId(), timestamp: Date.now() };
    this.particles.push(particle);
    if (done) doneCallbacks.set(particle.id, done);
    while (this.particles.length > MAX_PARTICLES) this.finishParticle(this.particles[0].id);
    later(particle.duration, () => this.finishParticle(particle.id));
  },

  finishParticle(id: string): void {
    const i = this.particles.findIndex((p) => p.id === id);
    if (i >= 0) this.particles.splice(i, 1);
    const done = doneCallbacks.get(id);
    doneCallbacks.delete(id);
    done?.();
  },

  /** Particles are motion: with reduced motion they are skipped and their callbacks run at once. */
  queueParticle(delayMs: number, make: () => Omit<Particle, 'id' | 'timestamp'>, done?: () => void): void {
    if (settings.reducedMotion) { done?.(); return; }
    if (delayMs <= 0) this.addParticle(make(), done);
    else later(pace(delayMs), () => this.addParticle(make(), done));
  },

  spawnParticle(type: ParticleKind, x: number, y: number, targetX: number, targetY: number, delayMs = 0, done?: () => void): void {
    this.queueParticle(delayMs, () => ({
      type: singular(type), x: x + rand(-20, 20), y: y + rand(-20, 20), targetX, targetY, duration: pace(rand(800, 1200)),
    }), done);
  },

  spawnBurst(type: ParticleKind, x: number, y: number, targetX: number, targetY: number, count: number, done?: () => void): void {
    for (let n = 0; n < Math.floor(count); n++) this.spawnParticle(type, x, y, targetX, targetY, 50 * n, done);
  },

  spawnExplosion(type: ParticleKind, x: number, y: number, count: number): void {
    for (let n = 0; n < Math.floor(count); n++) {
      const angle = rand(0, Math.PI * 2), dist = rand(50, 200);
      this.spawnParticle(type, x, y, x + Math.cos(angle) * dist, y + Math.sin(angle) * dist, rand(0, 100));
    }
  },

  spawnWaterfall(type: ParticleKind, count = 30): void {
    const { w, h } = viewport();
    for (let n = 0; n < Math.floor(count); n++) {
      this.queueParticle(30 * n, () => {
        const x = rand(0, w);
        return { type: singular(type), x, y: -rand(50, 250), targetX: x + rand(-50, 50), targetY: h + 50, duration: pace(rand(1000, 1500)) };
      });
    }
  },

  spawnFloatingText(text: string, colour: string, x: number, y: number, delayMs = 0): void {
    const add = () => {
      const { w, h } = viewport();
      const at = placeFloatingText(x, y, this.floatingTexts, w, h);
      const entry: FloatingText = { id: vfxId(), text, color: resolveColour(colour), ...at };
      this.floatingTexts.push(entry);
      while (this.floatingTexts.length > MAX_FLOATING_TEXTS) this.floatingTexts.shift();
      later(pace(FLOATING_TEXT_MS), () => { this.floatingTexts = this.floatingTexts.filter((t) => t.id !== entry.id); });
    };
    if (delayMs > 0) later(pace(delayMs), add);
    else add();
  },

  spawnTabloidHeadline(o: TabloidOptions): void {
    const t: Tabloid = {
      id: vfxId(), kicker: o.kicker ?? '', headline: o.headline, badgeText: o.badgeText ?? '', theme: o.theme ?? 'pink',
      cameraFlash: !!o.cameraFlash, ctaLabel: o.ctaLabel ?? null, onCta: o.onCta ?? null,
    };
    this.activeTabloid = t;
    if (t.cameraFlash) this.paparazziFlashSeq += 1;
    const ms = Math.max(900, o.durationMs ?? (t.ctaLabel ? 3600 : 1800));
    later(pace(ms), () => { if (this.activeTabloid?.id === t.id) this.activeTabloid = null; });
  },

  dismissTabloid(): void {
    this.activeTabloid = null;
  },

  /** The headline's action button: dismisses it, then runs its action. */
  runTabloidCta(): void {
    const cta = this.activeTabloid?.onCta ?? null;
    this.dismissTabloid();
    cta?.();
  },

  spawnImpactStamp(o: ImpactStampOptions): void {
    const s: ImpactStamp = { id: vfxId(), kicker: o.kicker ?? '', value: o.value, subtitle: o.subtitle ?? '', tone: o.tone ?? 'gold' };
    this.activeImpactStamp = s;
    const shake = o.shake === undefined ? 'light' : o.shake;
    if (shake) this.triggerScreenShake(shake);
    const ms = Math.max(850, o.durationMs ?? 1350);
    later(pace(ms), () => { if (this.activeImpactStamp?.id === s.id) this.activeImpactStamp = null; });
  },

  showEraFlash(era = 1): void {
    const f = { id: vfxId(), era };
    this.eraFlash = f;
    later(ERA_FLASH_MS, () => { if (this.eraFlash?.id === f.id) this.eraFlash = null; });
  },

  triggerScreenShake(level: ShakeLevel = 'light'): void {
    if (!shakeAllowed()) return;
    this.screenShakeIntensity = level;
    this.screenShakeSeq += 1;
  },

  bumpComboStreak(): number {
    this.comboStreak = Math.min(9, this.comboStreak + 1);
    if (comboTimer) clearTimeout(comboTimer);
    comboTimer = setTimeout(() => { this.comboStreak = 0; comboTimer = null; }, COMBO_RESET_MS);
    return this.comboStreak;
  },

  clearAll(): void {
    for (const t of timers) clearTimeout(t);
    timers.clear();
    if (comboTimer) clearTimeout(comboTimer);
    comboTimer = null;
    doneCallbacks.clear();
    this.particles = [];
    this.floatingTexts = [];
    this.activeTabloid = null;
    this.activeImpactStamp = null;
    this.eraFlash = null;
    this.comboStreak = 0;
  },
});
