// Where autosaves go; the storage itself lives with the save files.
import type { GameSnapshot } from './snapshot';

export interface AutoSaveWriter {
  write(snapshot: GameSnapshot): void;
}

/** Used until a real storage is attached: keeps nothing. */
export const discardingAutoSaveWriter: AutoSaveWriter = {
  write() {},
};
