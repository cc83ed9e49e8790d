// Records of the board: the generator's topology and the space list the client
// plays on. `Space` keeps the engine's wire keys (camel case) so a board can be
// handed to `set_board` as it stands; `modifiers` and `isInherentGiantLandmark`
// are client-only and ignored by the engine.
import type { Modifier } from '../state/types';

export type SpaceType =
  | 'start'
  | 'jail'
  | 'prison'
  | 'fortune'
  | 'property'
  | 'minigame'
  | 'tax'
  | 'chest'
  | 'event'
  | 'plinko'
  | 'crossroads';

export type ColorGroup = 'lower_manhattan' | 'midtown' | 'uptown' | 'harlem';

export type SpaceColor = 'asia' | 'europe' | 'americas' | 'africa' | ColorGroup | 'none';

/** A card effect as the game data writes it: `type` names the variant. */
export interface CardActionRecord {
  type: string;
  [field: string]: unknown;
}

export interface SpaceEventConfig {
  title: string;
  description: string;
  rewardMoney: number;
  effects?: CardActionRecord[];
  themeId?: string | null;
  themeName?: string | null;
  themeIcon?: string | null;
  causeTag?: string | null;
  effectSummary?: string | null;
  targetSpaceId?: string | null;
  poolBonus?: number;
  bonusShares?: number;
  rivalPlayerId?: string | null;
  stealAmount?: number;
}

export interface SpaceEvent {
  rankedMode: SpaceEventConfig;
  casualMode?: SpaceEventConfig | null;
}

export interface Space {
  id: string;
  name: string;
  type: SpaceType;
  color: SpaceColor;
  price: number;
  baseRent: number;
  ownerId: string | null;
  level: number;
  /** Timed effects on the space (traps, dropped coins): the same record as a player's, ticked each round. */
  modifiers: Modifier[];
  nextNodes: string[];
  isGiantLandmark?: boolean;
  isInherentGiantLandmark?: boolean;
  investmentPool?: number;
  investorShares?: Record<string, number>;
  isRomanticLandmark?: boolean;
  systemYield?: number;
  spaceEvent?: SpaceEvent;
}

export type TopologyNodeType = 'start' | 'crossroads' | 'property' | 'jail' | 'fortune' | 'tax';

export type PoiType =
  | 'start'
  | 'crossroads'
  | 'prison'
  | 'event'
  | 'tax'
  | 'giant_landmark'
  | 'landmark'
  | 'street_parcel';

export interface TopologyNode {
  id: string;
  x: number;
  z: number;
  type: TopologyNodeType;
  name?: string;
  color?: ColorGroup;
  poiType?: PoiType;
  landmarkScale: number;
  landmarkOffsetX: number;
  landmarkOffsetY: number;
  landmarkOffsetZ: number;
  /** Raw GIS grid coordinates, only on map-traced layouts. */
  rawX?: number;
  rawZ?: number;
}

export interface TopologyEdge {
  from: string;
  to: string;
}

export interface BoardTopology {
  id: string;
  name: string;
  titleZh: string;
  titleEn: string;
  shapeBadgeZh: string;
  shapeBadgeEn: string;
  description: string;
  gridWidth: number;
  gridHeight: number;
  nodes: TopologyNode[];
  edges: TopologyEdge[];
  startNodeId: string;
  theme: ColorGroup;
  /** Map-traced layouts only (the generated presets carry none). */
  boundaryPolygon?: unknown;
  gisMetadata?: { minLon: number; maxLon: number; minLat: number; maxLat: number };
  trackLine?: Array<[number, number]>;
  trackLines?: Array<Array<[number, number]>>;
}

export interface GridPoint {
  x: number;
  z: number;
}

/** A straight street from `from` to `to`; edges run in that direction. */
export interface StreetSegment {
  from: GridPoint;
  to: GridPoint;
}

export type LandmarkPoolKey =
  | 'lower_manhattan'
  | 'midtown'
  | 'uptown'
  | 'harlem'
  | 'tokyo'
  | 'paris'
  | 'london'
  | 'dubai';

export interface BoardPreset {
  id: string;
  name: string;
  titleZh: string;
  titleEn: string;
  shapeBadgeZh: string;
  shapeBadgeEn: string;
  description: string;
  colorGroup: ColorGroup;
  landmarkPool: LandmarkPoolKey;
  gridWidth: number;
  gridHeight: number;
  start: GridPoint;
  segments: StreetSegment[];
}

export interface LandmarkPool {
  key: LandmarkPoolKey;
  colorGroup: ColorGroup;
  names: readonly string[];
}

export interface SidewalkOffset {
  targetGx: number;
  targetGz: number;
  offsetX: number;
  offsetZ: number;
}

export interface ScenePosition {
  x: number;
  z: number;
}
