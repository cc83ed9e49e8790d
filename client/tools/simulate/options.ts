// Command-line options of the balance simulator.
import { STARTER_DECKS } from '../../core/run/data/decks';
import type { CampaignMode } from '../../core/run/RoguelikeRunState';
import type { PolicyName } from '../../core/sim/policies';

export interface SimulateOptions {
  runs: number;
  decks: string[];
  ascension: number;
  campaign: CampaignMode;
  policies: PolicyName[];
  seed: string;
  jobs: number;
  tableMode: 'party_4' | 'duel_1v1';
  /** Folder the runs' files are written to (one per run, named by its seed); null: none. */
  journalDir: string | null;
}

export class OptionError extends Error {}

const USAGE = 'usage: npm run simulate -- [--runs N] [--deck ID|all] [--ascension 0..8] '
  + '[--campaign demo_3|world_tour_8] [--policy greedy|random|both] [--seed S] [--jobs J] [--table party_4|duel_1v1] [--journal DIR]';

export function parseOptions(argv: readonly string[], cores: number): SimulateOptions {
  const o: SimulateOptions = {
    runs: 20, decks: ['wall_st_standard'], ascension: 0, campaign: 'demo_3', policies: ['greedy'], seed: 'VELMORA',
    jobs: Math.max(1, cores), tableMode: 'party_4', journalDir: null,
  };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i]!;
    if (flag === '--help' || flag === '-h') throw new OptionError(USAGE);
    const value = argv[i + 1];
    if (value === undefined || value.startsWith('--')) throw new OptionError(`${flag} needs a value\n${USAGE}`);
    i += 1;
    const int = (min: number, max: number) => {
      const n = Number(value);
      if (!Number.isInteger(n) || n < min || n > max) throw new OptionError(`${flag} must be a whole number ${min}..${max}`);
      return n;
    };
    switch (flag) {
      case '--runs': o.runs = int(1, 1_000_000); break;
      case '--jobs': o.jobs = int(1, 256); break;
      case '--ascension': o.ascension = int(0, 8); break;
      case '--seed': o.seed = value; break;
      case '--deck': {
        const known = STARTER_DECKS.map((d) => d.id);
        if (value === 'all') o.decks = known;
        else if (known.includes(value)) o.decks = [value];
        else throw new OptionError(`unknown deck ${value}; one of: all, ${known.join(', ')}`);
        break;
      }
      case '--campaign':
        if (value !== 'demo_3' && value !== 'world_tour_8') throw new OptionError('--campaign is demo_3 or world_tour_8');
        o.campaign = value;
        break;
      case '--policy':
        if (value === 'both') o.policies = ['greedy', 'random'];
        else if (value === 'greedy' || value === 'random') o.policies = [value];
        else throw new OptionError('--policy is greedy, random or both');
        break;
      case '--table':
        if (value !== 'party_4' && value !== 'duel_1v1') throw new OptionError('--table is party_4 or duel_1v1');
        o.tableMode = value;
        break;
      case '--journal': o.journalDir = value; break;
      default: throw new OptionError(`unknown option ${flag}\n${USAGE}`);
    }
  }
  return o;
}
