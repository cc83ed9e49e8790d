// Visual flourishes the dialogs ask of the effects layer: coin and gem waterfalls, star bursts and
// floating texts (offsets are pixels above the screen centre).
import { vfxStore } from '../../vfx/vfxStore';

function aboveCentre(offsetPx: number): number {
  const h = typeof window === 'undefined' ? 800 : window.innerHeight || 800;
  return 50 - (offsetPx / h) * 100;
}

export const fx = {
  coinWaterfall: (count: number) => vfxStore.spawnWaterfall('coins', count),
  coinBurst: () => vfxStore.spawnWaterfall('coins', 12),
  starBurst: (count = 10) => vfxStore.spawnWaterfall('stars', count),
  gemBurst: () => vfxStore.spawnWaterfall('gems', 10),
  floatingText: (text: string, color: string, offsetY = 0) => vfxStore.spawnFloatingText(text, color, 50, aboveCentre(offsetY)),
};
