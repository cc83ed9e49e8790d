// 32-bit linear congruential generator shared by the client rules; its seed travels in saves.

const INITIAL_SEED = 123456789;
const TWO_POW_32 = 4294967296;

export class DeterministicRngSource {
  private seed: number;

  constructor(seed: number = INITIAL_SEED) {
    this.seed = seed >>> 0;
  }

  getSeed(): number {
    return this.seed;
  }

  setSeed(value: number): void {
    this.seed = Number(value) >>> 0;
  }

  random(): number {
    // Math.imul keeps the product exact modulo 2^32.
    this.seed = (Math.imul(1664525, this.seed) + 1013904223) >>> 0;
    return this.seed / TWO_POW_32;
  }

  randomInt(a: number, b: number): number {
    return Math.floor(this.random() * (b - a + 1)) + a;
  }

  randomElement<T>(list: readonly T[]): T {
    if (list.length === 0) throw new Error('Cannot get random element from empty array');
    return list[this.randomInt(0, list.length - 1)] as T;
  }

  /** Folds a text into the seed so that choices can depend on names. */
  mixHash(text: string): void {
    let h = 0;
    for (let i = 0; i < text.length; i++) h = (Math.imul(31, h) + text.charCodeAt(i)) | 0;
    this.seed = (this.seed ^ h) >>> 0;
  }

  /** In-place Fisher–Yates shuffle driven by this generator. */
  shuffleInPlace<T>(list: T[]): T[] {
    for (let i = list.length - 1; i > 0; i--) {
      const j = this.randomInt(0, i);
      const tmp = list[i] as T;
      list[i] = list[j] as T;
      list[j] = tmp;
    }
    return list;
  }
}

/** The generator the client rules share. */
export const DeterministicRng = new DeterministicRngSource();
