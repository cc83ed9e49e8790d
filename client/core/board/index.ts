export * from './types';
export { SeededLcg } from './seededLcg';
export {
  ORTHOGONAL_PRESETS,
  LANDMARK_POOLS,
  SHOP_NAMES,
  STREET_LOT_NAMES,
  CROSSROADS_NAME_KEYS,
  EXTRA_FAMOUS_LANDMARK_KEYS,
  DEFAULT_TOPOLOGY,
  DEFAULT_BOARD_SEED,
  presetSeed,
} from './presets';
export { normalizeLandmarkName, isFamousGiantLandmarkName, FAMOUS_LANDMARK_NAMES } from './landmarkNames';
export {
  COMMON_SPACE_EVENTS,
  LANDMARK_SPACE_EVENTS,
  LANDMARK_EVENT_TEMPLATE,
  hashSpaceId,
  getSpaceEventForSpace,
} from './spaceEvents';
export { ProceduralBoardGenerator } from './generator';
export { TILE_SIZE, TopologyRegistry, BoardTopologies, getBoardTopology, getSpacePosition } from './topologies';
export {
  BoardFactory,
  CROSSROADS_START_POOL,
  createBoardFromTopology,
  createDefaultBoard,
  isInherentGiantLandmark,
  propertyPrice,
} from './boardFactory';
export { BoardStore } from './boardStore';
