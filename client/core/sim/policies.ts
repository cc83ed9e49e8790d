// How a scripted player plays: which card, which answer, what to buy. Used by the soak and the balance
// simulator; `greedy` plays the best landing preview and buys what it can afford, `random` picks at random.
import type { RelicShopInfo } from '../run/types';
import type { LandingPreview } from '../run/landingPreview';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import type { CardInstance, PendingAction } from '../state/types';
import { withQuotesOnOneTable } from '../interaction/decisionQuotes';

export type PolicyName = 'greedy' | 'random' | 'careful' | 'passive';

export const POLICY_NAMES: readonly PolicyName[] = ['greedy', 'random', 'careful', 'passive'];

export interface CardChoice {
  card: CardInstance;
  reversed: boolean;
  /** A fate nudge to spend on the play (−1 or +1); none when absent. */
  stepDelta?: number;
}

/** The answer to a pending decision: accept or decline, path index, event outcome. */
export interface DecisionAnswer {
  accept: boolean;
  pathIndex: number;
  outcome: number;
}

export interface Policy {
  readonly name: PolicyName;
  chooseCard(state: GameState, run: RoguelikeRunStore, hand: readonly CardInstance[]): CardChoice | null;
  answer(state: GameState, run: RoguelikeRunStore, action: PendingAction): DecisionAnswer;
  /** Spends in the shop (calls the run's shop actions). */
  shop(state: GameState, run: RoguelikeRunStore, catalog: readonly RelicShopInfo[]): void;
}

const RARITY_RANK: Record<string, number> = { legendary: 3, rare: 2, common: 1 };
/** Cash the greedy player keeps after shopping, so the next act does not start broke. */
const SHOP_RESERVE = 600;

/** How much a landing looks worth to a player holding `money`. */
export function scorePreview(p: LandingPreview, money: number): number {
  let score = 0;
  switch (p.ownerStatus) {
    case 'free': score = p.price <= money ? 40 + p.price / 20 : 5; break;
    case 'mine': score = 30; break;
    case 'boss': score = -10 - p.estimatedToll / 10; break;
    default: score = 15;
  }
  if (p.passesStart) score += 25;
  if (p.stopsAtFork) score += 5;
  if (p.isRandom) score -= 3;
  return score + p.steps * 0.5;
}

/** The card and side whose landing scores best for the human (every card quoted on the same table). */
function chooseGreedily(state: GameState, run: RoguelikeRunStore, hand: readonly CardInstance[]): CardChoice | null {
  const human = state.getLocalPlayer();
  let best: CardChoice | null = null;
  let bestScore = -Infinity;
  for (const card of hand) {
    for (const reversed of [false, true]) {
      const preview = run.computeLandingPreview(state, card, reversed, 0);
      const score = preview ? scorePreview(preview, human?.money ?? 0) - (reversed ? 1 : 0) : -100;
      if (score > bestScore) { bestScore = score; best = { card, reversed }; }
    }
  }
  return best;
}

export function greedyPolicy(): Policy {
  return {
    name: 'greedy',
    chooseCard(state, run, hand) {
      return withQuotesOnOneTable(state, () => chooseGreedily(state, run, hand));
    },
    answer(state, _run, action) {
      const money = state.getPlayer(action.playerId ?? 'p1')?.money ?? 0;
      const cost = Number(action.investAmount ?? action.amount ?? 0) || 0;
      // Buy and invest while it leaves some cash; decline a redeem (keeps the stake growing).
      const accept = action.type === 'landmarkDispute' ? money > cost * 2 : cost <= money * 0.8;
      return { accept, pathIndex: 0, outcome: 1 };
    },
    shop(state, run, catalog) {
      const cash = () => state.getLocalPlayer()?.money ?? 0;
      const offers = run.shopRelics
        .map((o) => ({ offer: o, info: catalog.find((r) => r.id === o.relic) }))
        .filter((x): x is { offer: typeof x.offer; info: RelicShopInfo } => !!x.info)
        .sort((a, b) => (RARITY_RANK[b.info.rarity] ?? 0) - (RARITY_RANK[a.info.rarity] ?? 0) || b.info.price - a.info.price);
      for (const { offer, info } of offers) {
        if (cash() - run.getShopPrice(info.price) >= SHOP_RESERVE) run.buyRelic(state, offer.relic);
      }
      const cards = [...run.shopCards].sort((a, b) => b.price - a.price);
      for (const c of cards) if (!c.sold && cash() - c.price >= SHOP_RESERVE) run.buyCard(state, c.offerId);
    },
  };
}

/**
 * The lower bound a real player beats: plays the card that walks the fewest steps, never reversed, skips
 * every investment and purchase, passes every fee it may refuse, and buys nothing.
 */
export function passivePolicy(): Policy {
  return {
    name: 'passive',
    chooseCard(state, run, hand) {
      let best: CardChoice | null = null;
      let fewest = Infinity;
      for (const card of hand) {
        const steps = run.computeLandingPreview(state, card, false, 0)?.steps ?? Infinity;
        if (best === null || steps < fewest) { fewest = steps; best = { card, reversed: false }; }
      }
      return best;
    },
    answer() {
      return { accept: false, pathIndex: 0, outcome: 0 };
    },
    shop() {},
  };
}

export function randomPolicy(random: () => number): Policy {
  const pick = <T>(list: readonly T[]): T | undefined => list[Math.floor(random() * list.length)];
  return {
    name: 'random',
    chooseCard(_state, _run, hand) {
      const card = pick(hand);
      return card ? { card, reversed: random() < 0.25 } : null;
    },
    answer(_state, _run, action) {
      const paths = action.availablePaths?.length ?? 1;
      return { accept: random() < 0.5, pathIndex: Math.floor(random() * paths), outcome: random() < 0.5 ? 1 : 0 };
    },
    shop(state, run) {
      if (random() < 0.5) {
        const relic = pick(run.shopRelics.filter((o) => !o.sold));
        if (relic) run.buyRelic(state, relic.relic);
      }
      if (random() < 0.5) {
        const card = pick(run.shopCards.filter((o) => !o.sold));
        if (card) run.buyCard(state, card.offerId);
      }
    },
  };
}
