// Every media URL the client can request exists in the generated folder and decodes.
// The URLs come from the client's own URL forms (with the empty asset base) applied to
// the game data's card ids, the landmarks of the eight board presets, the pieces the
// board draws, the pictures of the event dialog and the music tracks.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { withClientModules } from '../../assets/tools/clientModules.mjs';
import { decodeMp3, decodePng } from './decode.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const media = `${root}build/Velmora-Assets`;
const THEMES = ['fantasy', 'candy', 'coinmaster'];

// Pieces of the board view, named by the board's description.
const TOKENS = ['token_tycoon_tophat', 'token_vintage_roadster', 'token_charging_bull', 'modern_luxury/token_golden_yacht'];
const TRAFFIC = ['traffic_modern_supercar', 'traffic_modern_suv', 'traffic_modern_taxi', 'traffic_yellow_cab',
  'modern_luxury/traffic_armored_van', 'traffic_vintage_limo'];
const PROPS = ['prop_park_fountain', 'prop_sakura_tree', 'prop_pine_grove', 'prop_flower_lamp', 'prop_palm_oasis',
  'modern_luxury/prop_gold_vault', 'tile_opening_bell'];
const SKY = ['modern_luxury/sky_tycoon_blimp', 'modern_luxury/sky_tycoon_blimp_right', 'modern_luxury/sky_tycoon_blimp_back',
  'sky_victory_balloon', 'sky_propeller_plane', 'sky_jet_airliner'];

let client;
const decoded = new Map();

/** The file behind a same-origin URL, decoded once. */
function check(url) {
  if (decoded.has(url)) return decoded.get(url);
  assert.match(url, /^\/(cards|assets\/landmarks|audio)\//, `not a media URL: ${url}`);
  const file = `${media}${decodeURIComponent(url.split('?')[0])}`;
  assert.ok(existsSync(file), `missing: ${url}`);
  const buf = readFileSync(file);
  const info = file.endsWith('.mp3') ? decodeMp3(buf) : decodePng(buf);
  decoded.set(url, info);
  return info;
}

before(async () => {
  assert.ok(existsSync(media), 'build/Velmora-Assets is missing: run ./scripts/build-assets.sh');
  client = await withClientModules(
    ['/platform/media/mediaUrls.ts', '/platform/media/landmarkFile.ts', '/core/board/index.ts', '/ui/sound/music.ts',
      '/ui/dialogs/parts/spaceEventText.ts'],
    (urls, landmarkFile, board, music, events) => {
      // The board view names a site by its space (a name key for unnamed tiles), else by its node.
      const landmarkSites = board.ORTHOGONAL_PRESETS.flatMap((preset) => {
        const topology = board.getBoardTopology(preset.id);
        const spaces = new Map(board.createBoardFromTopology(topology).map((s) => [s.id, s]));
        return topology.nodes.map((node) => ({ preset: preset.id, node, name: spaces.get(node.id)?.name ?? node.name }));
      });
      return {
        urls, landmarkFile, landmarkSites,
        musicUrls: music.MUSIC_TRACKS.map((name) => music.musicTrackUrl(name)),
        eventPictures: [...Object.values(events.THEMES).map((t) => t.picture),
          ...['tax', 'jail', 'fortune'].map((type) => events.eventPicture({}, type))],
      };
    },
  );
});

after(() => decoded.clear());

describe('card art', () => {
  const cardIds = JSON.parse(readFileSync(`${root}engine/data/game_data.json`, 'utf8')).cards.map((c) => c.id);

  test('every card of the game data has its background and a foreground in each theme', () => {
    assert.equal(cardIds.length, 78);
    const sizes = new Set();
    for (const theme of THEMES) {
      for (const id of cardIds) {
        const { background, foreground } = client.urls.cardImageUrls(id, theme, '');
        const bg = check(background);
        const fg = check(foreground);
        sizes.add(`${bg.width}x${bg.height}`).add(`${fg.width}x${fg.height}`);
      }
    }
    // One card size everywhere, so hands, banners and deck views line up.
    assert.deepEqual([...sizes], ['320x384']);
  });

  test('the preload sets name only files that exist, in every theme', () => {
    for (const theme of THEMES) {
      for (const url of [...client.urls.allCardsSet(theme, ''), ...client.urls.gachaSet(''), ...client.urls.coreSet('')]) check(url);
    }
  });

  test('the themes draw each card differently', () => {
    for (const id of ['fool', 'cups_3', 'swords_14']) {
      const bytes = THEMES.map((theme) => readFileSync(`${media}${client.urls.cardImageUrls(id, theme, '').foreground.split('?')[0]}`));
      assert.equal(new Set(bytes.map((b) => b.toString('base64'))).size, 3, id);
    }
  });
});

describe('board pictures', () => {
  test('every named space of the eight presets has its own skyline sprite', () => {
    const { landmarkSpriteFile, GENERIC_LANDMARK_FILE, GENERIC_SHOP_FILE } = client.landmarkFile;
    let sprites = 0;
    for (const { preset, node, name } of client.landmarkSites) {
      const file = landmarkSpriteFile(name, node.poiType);
      if (node.poiType === 'street_parcel' || !node.name) {
        assert.equal(file, null, `${preset}/${node.id} "${name}" should have no sprite`);
        continue;
      }
      assert.ok(file && file !== GENERIC_LANDMARK_FILE && file !== GENERIC_SHOP_FILE, `${preset}/${node.id} "${name}" → ${file}`);
      check(client.urls.landmarkUrl(file, ''));
      sprites += 1;
    }
    assert.ok(sprites >= 8 * 10, `only ${sprites} sprites on the eight boards`);
  });

  test('names no preset hands out fall back to existing generic sprites', () => {
    const { landmarkSpriteFile } = client.landmarkFile;
    const cases = [
      ['Renamed Tower', 'giant_landmark', 'landmark_generic_giant.png'],
      ['Renamed Shop', 'landmark', 'landmark_generic_shop.png'],
      ['Sacré-Cœur', 'giant_landmark', 'landmark_sacrcur.png'],
      ['The Oculus (WTC Station)', undefined, 'landmark_the_oculus.png'],
      ['Broadway Lot #2', 'street_parcel', null],
      ['space_fortune', undefined, null],
      ['space_tax', 'tax', null],
      ['', 'landmark', null],
    ];
    for (const [name, poiType, expected] of cases) {
      assert.equal(landmarkSpriteFile(name, poiType), expected, name);
      if (expected) check(client.urls.landmarkUrl(expected, ''));
    }
  });

  test('tokens and traffic have front and back views; props and sky sprites exist', () => {
    for (const name of [...TOKENS, ...TRAFFIC]) {
      const front = check(client.urls.landmarkUrl(`${name}.png`, ''));
      const back = check(client.urls.landmarkUrl(`/assets/landmarks/${name}_back.png?x=1`, ''));
      assert.deepEqual([front.width, front.height], [back.width, back.height], name);
    }
    for (const name of [...PROPS, ...SKY]) check(client.urls.landmarkUrl(`${name}.png`, ''));
    for (let model = 0; model < 4; model++) check(client.urls.tokenUrl(model, ''));
  });

  test('the event dialog pictures exist', () => {
    for (const picture of client.eventPictures) check(client.urls.landmarkUrl(picture, ''));
  });
});

describe('music', () => {
  test('the four tracks decode as MP3 and last long enough to rotate', () => {
    assert.equal(client.musicUrls.length, 4);
    for (const url of client.musicUrls) {
      const { seconds, sampleRate } = check(url);
      assert.ok(seconds > 45 && seconds < 240, `${url}: ${seconds} s`);
      assert.equal(sampleRate, 32000);
    }
  });
});

describe('decoders', () => {
  test('a damaged file is refused', () => {
    const png = readFileSync(`${media}/cards/foregrounds_fantasy/00_fool.png`);
    const flipped = Buffer.from(png);
    flipped[60] ^= 0xff;
    assert.throws(() => decodePng(flipped), /CRC|image data/);
    assert.throws(() => decodePng(png.subarray(0, png.length - 20)), /truncated|missing/);
    const mp3 = readFileSync(`${media}/audio/Bouncy_Island_Beat.mp3`);
    assert.throws(() => decodeMp3(Buffer.concat([mp3.subarray(0, 5000), Buffer.alloc(300, 7), mp3.subarray(5000)])), /sync|header/);
  });
});
