// Visual flourishes the dialogs ask for (coin waterfalls, star bursts, floating texts). They go out as the
// window event "velmora:vfx" so the effects layer can draw them; without one they are simply not drawn.

export type FxRequest =
  | { kind: 'coinWaterfall'; count: number }
  | { kind: 'coinBurst' }
  | { kind: 'starBurst'; count?: number }
  | { kind: 'gemBurst' }
  | { kind: 'floatingText'; text: string; color: string; offsetY: number };

export function requestFx(fx: FxRequest): void {
  try {
    globalThis.dispatchEvent?.(new CustomEvent('velmora:vfx', { detail: fx }));
  } catch {
    // effects are decoration
  }
}

export const fx = {
  coinWaterfall: (count: number) => requestFx({ kind: 'coinWaterfall', count }),
  coinBurst: () => requestFx({ kind: 'coinBurst' }),
  starBurst: (count?: number) => requestFx({ kind: 'starBurst', count }),
  gemBurst: () => requestFx({ kind: 'gemBurst' }),
  floatingText: (text: string, color: string, offsetY = 0) => requestFx({ kind: 'floatingText', text, color, offsetY }),
};
