// The layer rule the suite's layer check applies to the client's import graph.
import { describe, expect, it } from 'vitest';
import { layerFindings, layerOf } from '../../tools/layerRules.mjs';

describe('layer rule', () => {
  it.each([
    ['core/state/GameState.ts', 0], ['platform/env.ts', 1], ['./ui/AppRoot.vue', 2], ['app/main.ts', 3],
    ['uikit/x.ts', null], ['coreish/x.ts', null], ['../engine/data/cards.json', null], ['tools/layers.mjs', null],
  ])('%s is in layer %s', (file, layer) => {
    expect(layerOf(file)).toBe(layer);
  });

  it('reports imports into a higher layer and sources outside the layers; downward, same-layer and outside imports pass', () => {
    const graph = {
      'core/a.ts': ['core/b.ts', '../engine/data/acts.json', 'app/main.ts'],
      'platform/p.ts': ['core/a.ts', 'ui/i18n/index.ts'],
      'ui/u.vue': ['platform/p.ts', 'core/a.ts', 'ui/i18n/index.ts'],
      'app/main.ts': ['ui/u.vue', 'platform/p.ts', 'core/a.ts'],
      'tools/x.ts': ['core/a.ts'],
      '../engine/data/acts.json': [],
    };
    const { wrongWay, unknown } = layerFindings(graph);
    expect(wrongWay).toEqual([
      { from: 'core/a.ts', to: 'app/main.ts', fromLayer: 'core', toLayer: 'app' },
      { from: 'platform/p.ts', to: 'ui/i18n/index.ts', fromLayer: 'platform', toLayer: 'ui' },
    ]);
    expect(unknown).toEqual(['tools/x.ts']);
  });
});
