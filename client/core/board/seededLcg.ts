/**
 * The board generator's random source: a 32-bit linear congruential
 * generator, so a preset and a seed always give the same board.
 */
export class SeededLcg {
  static readonly ZERO_SEED_REPLACEMENT = 1337420;

  private state: number;

  constructor(seed: number) {
    const s = seed >>> 0;
    this.state = s === 0 ? SeededLcg.ZERO_SEED_REPLACEMENT : s;
  }

  /** Uniform in [0, 1). */
  next(): number {
    // Math.imul keeps the product exact modulo 2^32 (a float product would not be).
    this.state = (Math.imul(1664525, this.state) + 1013904223) >>> 0;
    return this.state / 4294967296;
  }

  /** Integer in [a, b], both ends included. */
  nextInt(a: number, b: number): number {
    return Math.floor(this.next() * (b - a + 1)) + a;
  }

  pick<T>(list: readonly T[]): T {
    if (list.length === 0) {
      throw new RangeError('[SeededLcg] pick from an empty list');
    }
    return list[this.nextInt(0, list.length - 1)] as T;
  }

  /** Fisher–Yates on a copy; the input is left untouched. */
  shuffle<T>(list: readonly T[]): T[] {
    const out = list.slice();
    for (let i = out.length - 1; i >= 1; i--) {
      const j = this.nextInt(0, i);
      const tmp = out[i] as T;
      out[i] = out[j] as T;
      out[j] = tmp;
    }
    return out;
  }
}
