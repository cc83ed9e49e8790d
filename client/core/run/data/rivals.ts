// The side rivals of a four-seat act and the playstyles of a run.
import type { SealKind } from './decks';

export interface SideRival {
  id: string;
  icon: string;
  nameEn: string;
  nameZh: string;
  shortEn: string;
  cashRatio: number;
  seal: SealKind;
  colour: string;
}

export const SIDE_RIVALS: readonly SideRival[] = [
  { id: 'rival_benny', icon: '🍌', nameEn: '🍌 Banana Benny', nameZh: '🍌 香蕉本尼', shortEn: 'Benny', cashRatio: 0.72, seal: 'banana', colour: '#eab308' },
  { id: 'rival_kevin', icon: '🤑', nameEn: '🤑 Flex King Kevin', nameZh: '🤑 炫富王凯文', shortEn: 'Kevin', cashRatio: 0.85, seal: 'detour', colour: '#10b981' },
  { id: 'rival_chloe', icon: '📸', nameEn: '📸 Scoop Chloe', nameZh: '📸 独家克洛伊', shortEn: 'Chloe', cashRatio: 0.75, seal: 'affair', colour: '#ec4899' },
  { id: 'rival_rocky', icon: '🦝', nameEn: '🦝 Rocky Raccoon', nameZh: '🦝 浣熊洛基', shortEn: 'Rocky', cashRatio: 0.74, seal: 'raccoon', colour: '#f97316' },
  { id: 'rival_mochi', icon: '🍡', nameEn: '🍡 Lucky Mochi', nameZh: '🍡 幸运麻糬', shortEn: 'Mochi', cashRatio: 0.8, seal: 'banana', colour: '#a855f7' },
  { id: 'rival_baron', icon: '🪩', nameEn: '🪩 Disco Baron', nameZh: '🪩 迪斯科男爵', shortEn: 'Baron', cashRatio: 0.78, seal: 'detour', colour: '#06b6d4' },
];

export type PlaystyleMode = 'tactician' | 'blitz';

export interface Playstyle {
  id: PlaystyleMode;
  nameEn: string;
  descriptionEn: string;
  baseHand: number;
  maxHand: number;
  discards: number;
  turnSpeed: 1 | 2;
}

export const PLAYSTYLES: Record<PlaystyleMode, Playstyle> = {
  tactician: { id: 'tactician', nameEn: 'Tactician (5 Hand)', descriptionEn: '5-card hand (up to 7) · 3 Discards/Act · Deep Tarot tactics',
    baseHand: 5, maxHand: 7, discards: 3, turnSpeed: 1 },
  blitz: { id: 'blitz', nameEn: 'Blitz Rush (3 Hand)', descriptionEn: 'Snappy 3-card fan · Fast slot-machine arcade flow',
    baseHand: 3, maxHand: 5, discards: 1, turnSpeed: 2 },
};
