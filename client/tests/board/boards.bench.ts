// Run: cd client && npx vitest bench --run tests/board
import { bench, describe } from 'vitest';
import { ORTHOGONAL_PRESETS, ProceduralBoardGenerator, createBoardFromTopology, presetSeed } from '../../core/board';

describe('board generation', () => {
  bench('all eight presets: topology + board (uncached)', () => {
    ORTHOGONAL_PRESETS.forEach((preset, i) => {
      createBoardFromTopology(ProceduralBoardGenerator.buildFromPreset(preset, presetSeed(i)));
    });
  });

  bench('largest preset (upper-manhattan): topology + board', () => {
    createBoardFromTopology(ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[2]!, presetSeed(2)));
  });
});
