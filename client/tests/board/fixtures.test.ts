// Golden boards. To regenerate after an intended change:
//   WRITE_BOARD_FIXTURES=1 npx vitest run tests/board/fixtures.test.ts
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import famousLandmarks from '@engine-data/famous_landmarks.json';
import { ORTHOGONAL_PRESETS } from '../../core/board';
import { famousLandmarksDocument, fixtureFileName, formatBoardFixture } from './boardFixture';

const WRITE = process.env.WRITE_BOARD_FIXTURES === '1';
const fixturePath = (file: string): string => fileURLToPath(new URL(`./fixtures/${file}`, import.meta.url));
const famousPath = fileURLToPath(new URL('../../../engine/data/famous_landmarks.json', import.meta.url));

describe('golden boards', () => {
  it.each(ORTHOGONAL_PRESETS.map((p, i) => [p.id, i] as const))('%s matches its fixture', (_id, index) => {
    const text = formatBoardFixture(index);
    const path = fixturePath(fixtureFileName(index));
    if (WRITE) writeFileSync(path, text);
    expect(existsSync(path), `missing ${path}; run with WRITE_BOARD_FIXTURES=1`).toBe(true);
    expect(text).toBe(readFileSync(path, 'utf8'));
  });

  it('builds the same board twice in one process', () => {
    expect(formatBoardFixture(3)).toBe(formatBoardFixture(3));
  });
});

describe('shared famous-landmark list', () => {
  it('holds exactly the keys of every pool name plus the extra names', () => {
    const expected = famousLandmarksDocument();
    // Invisible spaces are written escaped so the file stays reviewable.
    const json = JSON.stringify(expected, null, 2).replace(/\u00a0/g, '\\u00a0');
    if (WRITE) writeFileSync(famousPath, `${json}\n`);
    expect(JSON.parse(readFileSync(famousPath, 'utf8'))).toEqual(expected);
    expect(famousLandmarks.names).toEqual(expected.names);
  });
});
