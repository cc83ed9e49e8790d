// Visual flourishes the dialogs ask of the effects layer: coin and gem waterfalls, star bursts and
// floating texts (offsets are pixels above the screen centre).
import { vfxStore } from '../../vfx/vfxStore';

const size = () => (typeof window === 'undefined' ? { w: 1280, h: 800 } : { w: window.innerWidth || 1280, h: window.innerHeight || 800 });

export const fx = {
  coinWaterfall: (count: number) => vfxStore.spawnWaterfall('coins', count),
  coinBurst: () => vfxStore.spawnWaterfall('coins', 12),
  starBurst: (count = 10) => vfxStore.spawnWaterfall('stars', count),
  gemBurst: () => vfxStore.spawnWaterfall('gems', 10),
  floatingText: (text: string, color: string, offsetY = 0) => vfxStore.spawnFloatingText(text, color, size().w / 2, size().h / 2 - offsetY),
};
