// Readable one-line-per-space dumps of the generated boards, pinned under
// fixtures/ so any change to generation shows up as a plain text diff.
import {
  EXTRA_FAMOUS_LANDMARK_KEYS,
  LANDMARK_POOLS,
  ORTHOGONAL_PRESETS,
  ProceduralBoardGenerator,
  createBoardFromTopology,
  normalizeLandmarkName,
  presetSeed,
} from '../../core/board';

export function formatBoardFixture(presetIndex: number): string {
  const preset = ORTHOGONAL_PRESETS[presetIndex]!;
  const seed = presetSeed(presetIndex);
  const topology = ProceduralBoardGenerator.buildFromPreset(preset, seed);
  const board = createBoardFromTopology(topology);
  const lines = [
    `# ${topology.id} · seed ${seed} · grid ${topology.gridWidth}x${topology.gridHeight} · theme ${topology.theme}`,
    `# ${board.length} spaces, ${topology.edges.length} edges`,
    '# id     x,z    type        poi             price  name -> next',
  ];
  board.forEach((space, i) => {
    const node = topology.nodes[i]!;
    const giant = space.isGiantLandmark ? ' [giant]' : '';
    lines.push(
      [
        space.id.padEnd(6),
        `${node.x},${node.z}`.padEnd(6),
        space.type.padEnd(11),
        (node.poiType ?? '-').padEnd(15),
        String(space.price).padStart(5),
        ` ${space.name}${giant} -> ${space.nextNodes.join(' ')}`,
      ].join(' '),
    );
  });
  return `${lines.join('\n')}\n`;
}

export function fixtureFileName(presetIndex: number): string {
  return `${ORTHOGONAL_PRESETS[presetIndex]!.id}.txt`;
}

/** Normalisation cases shared with the engine's own normalisation test. */
export const NORMALISATION_CASES: ReadonlyArray<{ input: string; key: string }> = [
  { input: 'New York Stock Exchange (NYSE)', key: 'new_york_stock_exchange' },
  { input: '  The Oculus (WTC Station)', key: 'the_oculus' },
  { input: "Katz's Delicatessen", key: 'katzs_delicatessen' },
  { input: 'Intrepid Sea, Air & Space Museum', key: 'intrepid_sea_air_space_museum' },
  { input: '9/11 Memorial Pools', key: '911_memorial_pools' },
  { input: 'Sacré-Cœur', key: 'sacrcur' },
  { input: 'Wall St. Lot #1', key: '' },
  { input: 'Lot #7 (Corner)', key: '' },
  { input: '(NYSE) Exchange', key: '' },
  { input: '__Foo -- \t Bar__', key: 'foo_bar' },
  { input: 'Tab\tNew\nLine', key: 'tab_new_line' },
  { input: 'Non\u00a0Breaking', key: 'nonbreaking' },
  { input: 'wall_street_bull', key: 'wall_street_bull' },
  { input: '', key: '' },
];

/** The famous-name document: every pool name's key plus the extra keys. */
export function famousLandmarksDocument(): { names: string[]; normalisationCases: typeof NORMALISATION_CASES } {
  const names: string[] = [];
  for (const pool of Object.values(LANDMARK_POOLS)) {
    for (const name of pool.names) names.push(normalizeLandmarkName(name));
  }
  names.push(...EXTRA_FAMOUS_LANDMARK_KEYS);
  return { names: [...new Set(names)], normalisationCases: NORMALISATION_CASES };
}
