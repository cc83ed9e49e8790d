import type { BoardPreset, LandmarkPool, LandmarkPoolKey, StreetSegment } from './types';

type SegmentTuple = readonly [number, number, number, number];

function streets(list: readonly SegmentTuple[]): StreetSegment[] {
  return list.map(([x1, z1, x2, z2]) => ({ from: { x: x1, z: z1 }, to: { x: x2, z: z2 } }));
}

const FIGURE_8: readonly SegmentTuple[] = [
  [4, 4, 10, 4], [10, 4, 16, 4], [16, 4, 16, 12], [16, 12, 16, 20], [16, 12, 10, 12], [10, 12, 4, 12],
  [10, 4, 10, 12], [10, 12, 10, 20], [16, 20, 10, 20], [10, 20, 4, 20], [4, 20, 4, 12], [4, 12, 4, 4],
];

const QUAD_CROSS: readonly SegmentTuple[] = [
  [4, 4, 12, 4], [12, 4, 20, 4], [20, 4, 20, 12], [20, 12, 20, 20], [12, 4, 12, 12], [12, 12, 12, 20],
  [20, 12, 12, 12], [12, 12, 4, 12], [20, 20, 12, 20], [12, 20, 4, 20], [4, 20, 4, 12], [4, 12, 4, 4],
];

const CONCENTRIC: readonly SegmentTuple[] = [
  [4, 4, 12, 4], [12, 4, 20, 4], [20, 4, 20, 12], [20, 12, 20, 20], [20, 20, 12, 20], [12, 20, 4, 20],
  [4, 20, 4, 12], [4, 12, 4, 4], [12, 4, 12, 8], [20, 12, 16, 12], [12, 8, 16, 8], [16, 8, 16, 12],
  [16, 12, 16, 16], [16, 16, 12, 16], [12, 16, 8, 16], [8, 16, 8, 12], [8, 12, 8, 8], [8, 8, 12, 8],
  [12, 16, 12, 20], [8, 12, 4, 12],
];

const TREFOIL: readonly SegmentTuple[] = [
  [4, 10, 4, 4], [4, 4, 12, 4], [12, 4, 20, 4], [20, 4, 20, 10], [20, 10, 16, 10], [12, 4, 12, 10],
  [16, 10, 12, 10], [12, 10, 8, 10], [8, 10, 4, 10], [16, 10, 16, 20], [12, 10, 12, 20], [16, 20, 12, 20],
  [12, 20, 8, 20], [8, 20, 8, 10],
];

const STEPPED_S: readonly SegmentTuple[] = [
  [4, 4, 14, 4], [14, 4, 14, 12], [14, 12, 20, 12], [20, 12, 20, 20], [20, 20, 10, 20], [10, 20, 10, 12],
  [14, 12, 10, 12], [10, 12, 4, 12], [10, 20, 4, 20], [4, 20, 4, 12], [4, 12, 4, 4],
];

const TRIPLE_LADDER: readonly SegmentTuple[] = [
  [4, 4, 20, 4], [20, 4, 20, 10], [20, 10, 20, 16], [20, 16, 20, 22], [20, 10, 4, 10], [20, 16, 4, 16],
  [20, 22, 4, 22], [4, 22, 4, 16], [4, 16, 4, 10], [4, 10, 4, 4],
];

/** The eight hand-drawn layouts, one per act, in act order. */
export const ORTHOGONAL_PRESETS: readonly BoardPreset[] = [
  {
    id: 'lower-manhattan',
    name: 'Wall St. Dual-Loop (日字双环)',
    titleZh: '日字双环 · 华尔街',
    titleEn: 'Figure-8 · Wall St. Dual Loop',
    shapeBadgeZh: '日字形',
    shapeBadgeEn: 'FIGURE-8',
    description: 'Strict 90° orthogonal dual-loop grid with Wall Street central shortcut.',
    colorGroup: 'lower_manhattan',
    landmarkPool: 'lower_manhattan',
    gridWidth: 21,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(FIGURE_8),
  },
  {
    id: 'midtown-manhattan',
    name: 'Times Square Quad-Cross (田字四象)',
    titleZh: '田字四象 · 时代广场',
    titleEn: 'Quad-Cross · Times Square Grid',
    shapeBadgeZh: '田字形',
    shapeBadgeEn: 'QUAD-CROSS',
    description: 'Four orthogonal city quadrants intersecting at the Times Square central crossroads.',
    colorGroup: 'midtown',
    landmarkPool: 'midtown',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(QUAD_CROSS),
  },
  {
    id: 'upper-manhattan',
    name: 'Central Park Dual Ring (回字双环)',
    titleZh: '回字双环 · 中央公园',
    titleEn: 'Bullseye · Central Park Dual Ring',
    shapeBadgeZh: '回字形',
    shapeBadgeEn: 'CONCENTRIC',
    description:
      'Concentric outer boulevard and inner high-stakes syndicate ring linked by orthogonal park bridges.',
    colorGroup: 'uptown',
    landmarkPool: 'uptown',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(CONCENTRIC),
  },
  {
    id: 'harlem',
    name: 'Harlem 3-Wing Grid (三叶街区)',
    titleZh: '三叶街区 · 哈莱姆',
    titleEn: 'Trefoil · Harlem 3-Wing Grid',
    shapeBadgeZh: '三叶形',
    shapeBadgeEn: 'TREFOIL',
    description: 'Three asymmetric orthogonal street wings radiating from the 125th Street central jazz hub.',
    colorGroup: 'harlem',
    landmarkPool: 'harlem',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 10 },
    segments: streets(TREFOIL),
  },
  {
    id: 'tokyo-shinjuku',
    name: 'Tokyo Neon Stepped-S (阶梯S形)',
    titleZh: '阶梯S形 · 东京霓虹',
    titleEn: 'Stepped S-Grid · Tokyo Neon',
    shapeBadgeZh: '阶梯形',
    shapeBadgeEn: 'STEPPED-S',
    description: 'Offset twin orthogonal district loops linked across the central Shinjuku neon boulevard.',
    colorGroup: 'lower_manhattan',
    landmarkPool: 'tokyo',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(STEPPED_S),
  },
  {
    id: 'paris-royale',
    name: 'Paris Triple Ladder (三横天梯)',
    titleZh: '三横天梯 · 巴黎皇家',
    titleEn: 'Triple Ladder · Paris Royale',
    shapeBadgeZh: '天梯形',
    shapeBadgeEn: 'TRIPLE-LADDER',
    description: 'Three parallel Haussmannian grand boulevards bridged by orthogonal Seine crossings.',
    colorGroup: 'midtown',
    landmarkPool: 'paris',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(TRIPLE_LADDER),
  },
  {
    id: 'london-westminster',
    name: 'London Royal Ring (皇家回环)',
    titleZh: '皇家回环 · 伦敦城',
    titleEn: 'Royal Bullseye · London City',
    shapeBadgeZh: '皇家环',
    shapeBadgeEn: 'ROYAL-RING',
    description: 'Concentric Thames financial boulevard and Westminster inner royal circuit.',
    colorGroup: 'uptown',
    landmarkPool: 'london',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 4 },
    segments: streets(CONCENTRIC),
  },
  {
    id: 'dubai-marina',
    name: 'Dubai Golden Oasis (金色三叶)',
    titleZh: '金色绿洲 · 迪拜',
    titleEn: 'Golden Trefoil · Dubai Oasis',
    shapeBadgeZh: '绿洲形',
    shapeBadgeEn: 'GOLD-OASIS',
    description: 'Three luxury palm-island boulevards converging at the Burj Khalifa central hub.',
    colorGroup: 'harlem',
    landmarkPool: 'dubai',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 4, z: 10 },
    segments: streets(TREFOIL),
  },
];

/** Giant-landmark names per city, in the order boards hand them out. */
export const LANDMARK_POOLS: Readonly<Record<LandmarkPoolKey, LandmarkPool>> = {
  lower_manhattan: {
    key: 'lower_manhattan',
    colorGroup: 'lower_manhattan',
    names: [
      'New York Stock Exchange (NYSE)', 'One World Trade Center', 'Statue of Liberty', 'Brooklyn Bridge',
      'Charging Bull', 'The Oculus (WTC Station)', 'Trinity Church', 'Federal Hall', 'New York City Hall',
      'Woolworth Building', '9/11 Memorial Pools', 'Manhattan Bridge Arch', 'South Street Seaport (Pier 17)',
      'Washington Square Arch', 'Chinatown Gate (Kimlau Square)', 'Castle Clinton (Battery Park)',
      'Staten Island Ferry Terminal', 'Manhattan Municipal Building', 'Ellis Island Immigration Station',
      "Katz's Delicatessen", 'Tenement Museum',
    ],
  },
  midtown: {
    key: 'midtown',
    colorGroup: 'midtown',
    names: [
      'Times Square', 'Empire State Building', 'Rockefeller Center', 'Chrysler Building', 'Grand Central Terminal',
      'Flatiron Building', 'Madison Square Garden', 'The Vessel (Hudson Yards)', 'The Plaza Hotel',
      'New York Public Library', 'Radio City Music Hall', 'The Museum of Modern Art (MoMA)',
      "St. Patrick's Cathedral", "Macy's Herald Square", 'Carnegie Hall', 'High Line', 'Chelsea Market',
      'United Nations Headquarters', 'MetLife Building', 'New York Times Building', 'Columbus Circle Monument',
      'Broadway Majestic Theatre', 'Bryant Park Carousel', 'Intrepid Sea, Air & Space Museum',
    ],
  },
  uptown: {
    key: 'uptown',
    colorGroup: 'uptown',
    names: [
      'Central Park', 'The Metropolitan Museum of Art', 'Solomon R. Guggenheim Museum',
      'Lincoln Center for the Performing Arts', 'American Museum of Natural History', 'Columbia University',
      'Belvedere Castle', 'Bethesda Terrace and Fountain', 'Tavern on the Green', 'The Dakota', 'Gracie Mansion',
      'Roosevelt Island Tramway UES Station', 'Cathedral of St. John the Divine', 'The Frick Collection',
      'Central Park Zoo', 'Bow Bridge', 'Beacon Theatre', 'Cooper Hewitt Design Museum',
      'Museum of the City of New York', 'San Remo Apartments',
    ],
  },
  harlem: {
    key: 'harlem',
    colorGroup: 'harlem',
    names: [
      'Apollo Theater', 'The Cotton Club', 'George Washington Bridge', 'The Cloisters',
      'General Grant National Memorial', "Sylvia's Restaurant", 'Schomburg Center',
      'National Jazz Museum in Harlem', 'City College of New York (CCNY)', 'Riverside Church',
      'Hamilton Grange National Memorial', 'United Palace', 'Morris-Jumel Mansion', 'Little Red Lighthouse',
      'Abyssinian Baptist Church', "Striver's Row", 'Rucker Park', 'High Bridge Water Tower', 'Inwood Hill Park',
    ],
  },
  tokyo: {
    key: 'tokyo',
    colorGroup: 'lower_manhattan',
    names: [
      'Tokyo Tower', 'Tokyo Skytree', 'Senso-ji Temple', 'Shibuya 109', 'Imperial Palace', 'Meiji Jingu Shrine',
      'Tokyo Metropolitan Government Building', 'Akihabara', 'Mode Gakuen Cocoon Tower', 'Tokyo Station',
      'Kabukicho Gate', 'Fuji TV Headquarters', 'Nakagin Capsule Tower', 'Tokyo Big Sight', 'Zojoji Temple',
      'Hachiko Statue', 'Tokyo Dome', 'Ghibli Museum', 'Kaminarimon Gate', 'DiverCity Tokyo Plaza',
      'Toranomon Hills',
    ],
  },
  paris: {
    key: 'paris',
    colorGroup: 'midtown',
    names: [
      'Eiffel Tower', 'Arc de Triomphe', 'Louvre Museum', 'Notre-Dame de Paris', 'Sacré-Cœur', 'Palais Garnier',
      'Panthéon', 'Les Invalides', "Musée d'Orsay", 'Centre Pompidou', 'Moulin Rouge', 'Grand Palais',
      'Sainte-Chapelle', 'Pont Alexandre III', 'Grande Arche de la Défense', 'Palace of Versailles',
      'Galeries Lafayette', 'Fondation Louis Vuitton', 'Opéra Bastille', 'Pont Neuf',
    ],
  },
  london: {
    key: 'london',
    colorGroup: 'uptown',
    names: [
      'Big Ben', 'Tower Bridge', 'London Eye', 'Buckingham Palace', 'The Shard', 'British Museum',
      'Piccadilly Circus', 'The Gherkin', "St. Paul's Cathedral", 'Westminster Abbey', 'Tower of London',
      'The O2 Arena', 'Battersea Power Station', 'Harrods', 'Tate Modern', "King's Cross Station",
      'Royal Albert Hall', 'Greenwich Observatory',
    ],
  },
  dubai: {
    key: 'dubai',
    colorGroup: 'harlem',
    names: [
      'Burj Khalifa', 'Burj Al Arab', 'Atlantis The Palm', 'Museum of the Future', 'The Dubai Frame', 'Ain Dubai',
      'Cayan Tower', 'The Dubai Mall', 'Emirates Towers', 'Dubai Opera', 'Jumeirah Mosque', 'Atlantis The Royal',
      'Dubai Marina Mall', 'Twisted Bridge', 'Palazzo Versace', 'Mall of the Emirates',
    ],
  },
};

/** Shop names; each board shuffles them with its seed. */
export const SHOP_NAMES: readonly string[] = [
  'Cozy Corner Espresso Café', 'Brownstone Boutique Bookshop', 'Times Newsstand & Yellow Cab',
  'Wall St. Bullion Gold Vault', 'Broadway Jackpot Arcade Booth', 'Victorian Floral Lamp Plaza',
  'Harlem Vinyl & Jazz Club', 'Fifth Ave Diamond Atelier', 'Neon Lantern Ramen Bar', 'SoHo Fine Art Auction House',
  'Little Italy Brick-Oven Pizzeria', 'Chelsea Glasshouse Florist', 'Madison Bespoke Suit Tailor',
  'Broadway Retro Cinema', 'Bleecker Artisanal Gelato', 'Greenwich Vintage Clockmaker',
  'Hudson Pier Lobster Yacht Club', 'Tribeca Private Trust Bank',
];

/** Street lot names, handed out in turn and reused when a board has more lots. */
export const STREET_LOT_NAMES: readonly string[] = [
  'Wall St. Lot #1', 'Broadway Lot #2', 'Fifth Ave Lot #3', 'SoHo Lot #4', 'Tribeca Lot #5', 'Madison Lot #6',
  'Lexington Lot #7', 'Hudson Lot #8', 'Park Ave Lot #9', 'Gramercy Lot #10', 'Chelsea Lot #11',
  'Greenwich Lot #12', 'Fulton Lot #13', 'Maiden Lane Lot #14', 'Nassau Lot #15', 'Mercer Lot #16',
  'Canal St. Lot #17', 'Bleecker Lot #18', 'Bowery Lot #19', 'Astor Place Lot #20', 'Houston Lot #21',
  'Delancey Lot #22', 'Broome Lot #23', 'Spring St. Lot #24',
];

/** Name keys given to crossroads in creation order, cycling. */
export const CROSSROADS_NAME_KEYS: readonly string[] = [
  'space_crossroads_grand',
  'space_crossroads_central',
  'space_crossroads_east',
  'space_crossroads_west',
  'space_crossroads_south',
];

/** Famous names that are no pool entry but still count as inherent giants. */
export const EXTRA_FAMOUS_LANDMARK_KEYS: readonly string[] = [
  'wall_street_bull', 'vessel', 'the_high_line', 'metropolitan_museum_of_art', 'guggenheim_museum', 'sacrecoeur',
  'pantheon', 'musee_dorsay', 'grande_arche_de_la_defense', 'opera_bastille', 'covent_garden',
];

export const DEFAULT_TOPOLOGY = 'lower-manhattan';

/** Seed of preset 0; preset i uses DEFAULT_BOARD_SEED + 101 × i. */
export const DEFAULT_BOARD_SEED = 20261024;
export const PRESET_SEED_STEP = 101;

export function presetSeed(index: number): number {
  return DEFAULT_BOARD_SEED + PRESET_SEED_STEP * index;
}
