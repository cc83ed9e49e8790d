// Colours of the board's scene objects (three.js needs numbers, not CSS variables).
import type { SpaceColor, SpaceType } from '../../core/board/types';

export interface TileColours {
  border: string;
  fill: string;
}

const GROUP: Record<string, TileColours> = {
  lower_manhattan: { border: '#b45309', fill: '#fde68a' },
  midtown: { border: '#1d4ed8', fill: '#bfdbfe' },
  uptown: { border: '#15803d', fill: '#bbf7d0' },
  harlem: { border: '#9d174d', fill: '#fbcfe8' },
  asia: { border: '#b91c1c', fill: '#fecaca' },
  europe: { border: '#4338ca', fill: '#c7d2fe' },
  americas: { border: '#0f766e', fill: '#99f6e4' },
  africa: { border: '#a16207', fill: '#fef08a' },
  none: { border: '#64748b', fill: '#e2e8f0' },
};

const BY_TYPE: Partial<Record<SpaceType, TileColours>> = {
  crossroads: { border: '#d97706', fill: '#fffbeb' },
  fortune: { border: '#f59e0b', fill: '#fef3c7' },
  start: { border: '#047857', fill: '#d1fae5' },
  jail: { border: '#334155', fill: '#cbd5e1' },
  prison: { border: '#334155', fill: '#cbd5e1' },
  tax: { border: '#9a3412', fill: '#ffedd5' },
  event: { border: '#7c3aed', fill: '#ede9fe' },
  chest: { border: '#7c3aed', fill: '#ede9fe' },
};

export function tileColours(type: SpaceType | string, color: SpaceColor | string | undefined): TileColours {
  return BY_TYPE[type as SpaceType] ?? GROUP[color ?? 'none'] ?? GROUP.none!;
}

const PLAYER_COLOURS: Record<string, string> = {
  p1: '#ef4444', p2: '#3b82f6', p3: '#22c55e', p4: '#eab308', b1: '#3b82f6', b2: '#22c55e', b3: '#eab308',
};
const MODEL_COLOURS = ['#ef4444', '#3b82f6', '#22c55e', '#eab308'];

export function playerColour(id: string, modelId: number): string {
  return PLAYER_COLOURS[id] ?? MODEL_COLOURS[((modelId % 4) + 4) % 4]!;
}

export const SCENE = {
  ground: '#96C24E',
  /** The ground's colour under the scene's light at its height (drawn unlit). */
  groundLit: '#7f9f45',
  baseSlab: '#d97706',
  paving: '#d4cdc0',
  plinthBase: '#94a3b8',
  plinthTop: '#cbd5e1',
  parkInner: ['#4d7c0f', '#65a30d'],
  parkOuter: ['#65a30d', '#84cc16'],
  road: '#334155',
  roadStripe: '#fbbf24',
  trackTube: '#fbbf24',
  trackCore: '#fef3c7',
  padBase: '#cbd5e1',
  padTop: '#334155',
  inspected: '#fbbf24',
  chainGreen: '#10b981',
  chainAmber: '#f59e0b',
  chainGreenCore: '#6ee7b7',
  chainAmberCore: '#fef08a',
  previewReversed: '#d946ef',
  previewBoss: '#f43f5e',
  previewLanding: '#f59e0b',
  previewPath: '#fcd34d',
  previewPathReversed: '#e879f9',
  surreal: '#22d3ee',
  ambient: '#fffdf7',
  sun: '#fff7ed',
  sky: '#0b1020',
} as const;
