// Command-line options of the balance simulator.
import { STARTER_DECKS } from '../../core/run/data/decks';
import type { CampaignMode } from '../../core/run/RoguelikeRunState';
import { getHeatModifier, heatOf, MAX_HEAT, modifiersForHeat } from '../../core/run/data/heat';
import { POLICY_NAMES, type PolicyName } from '../../core/sim/policies';

/** One heat level of a simulation: a set of modifier ids. */
export interface HeatSet {
  heat: number;
  ids: string[];
}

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
  heats: HeatSet[];
  /** This process plays part `index` (1-based) of `count` disjoint parts. */
  shard: { index: number; count: number };
  /** Where the records go as JSON (for `merge`). */
  out: string | null;
  /** Where the heat calibration table goes (JSON, with a markdown view beside it). */
  calibrate: string | null;
}

export class OptionError extends Error {}

const USAGE = 'usage: npm run simulate -- [--runs N] [--deck ID|all] [--ascension 0..8] '
  + '[--campaign demo_3|world_tour_8] [--policy greedy|random|careful|passive|both|all|P,P] [--seed S] [--jobs J] '
  + '[--table party_4|duel_1v1] [--heat LIST] [--shard I/N] [--out FILE] [--calibrate FILE.json] [--journal DIR]\n'
  + '       npm run simulate -- merge FILE...\n'
  + '--heat: comma-separated levels, each a heat total (0..' + MAX_HEAT + ') or modifier ids joined by "+"';

/** "0,4,8" or "earned_goal+dear_shop,12": one set per comma-separated level. */
export function parseHeatList(value: string): HeatSet[] {
  return value.split(',').map((level) => {
    const text = level.trim();
    if (/^\d+$/.test(text)) {
      const n = Number(text);
      if (n > MAX_HEAT) throw new OptionError(`--heat ${n} is above the highest heat ${MAX_HEAT}`);
      const ids = modifiersForHeat(n);
      return { heat: heatOf(ids), ids };
    }
    const ids = text.split('+').map((id) => id.trim());
    const unknown = ids.filter((id) => !getHeatModifier(id));
    if (text === '' || unknown.length > 0) throw new OptionError(`--heat: unknown modifier ${unknown.join(', ') || '(empty)'}`);
    const unique = [...new Set(ids)];
    return { heat: heatOf(unique), ids: unique };
  });
}

function parsePolicies(value: string): PolicyName[] {
  if (value === 'both') return ['greedy', 'random'];
  if (value === 'all') return [...POLICY_NAMES];
  const list = value.split(',');
  for (const p of list) if (!POLICY_NAMES.includes(p as PolicyName)) throw new OptionError(`--policy is one of ${POLICY_NAMES.join(', ')}, both, all, or a comma list`);
  return [...new Set(list)] as PolicyName[];
}

export function parseOptions(argv: readonly string[], cores: number): SimulateOptions {
  const o: SimulateOptions = {
    runs: 20, decks: ['wall_st_standard'], ascension: 0, campaign: 'demo_3', policies: ['greedy'], seed: 'VELMORA',
    jobs: Math.max(1, cores), tableMode: 'party_4', heats: [{ heat: 0, ids: [] }], shard: { index: 1, count: 1 }, out: null, calibrate: null, journalDir: null,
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
      case '--policy': o.policies = parsePolicies(value); break;
      case '--heat': o.heats = parseHeatList(value); break;
      case '--out': o.out = value; break;
      case '--calibrate': o.calibrate = value; break;
      case '--shard': {
        const m = /^(\d+)\/(\d+)$/.exec(value);
        const index = Number(m?.[1]);
        const count = Number(m?.[2]);
        if (!m || count < 1 || index < 1 || index > count) throw new OptionError('--shard is I/N with 1 <= I <= N');
        o.shard = { index, count };
        break;
      }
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
