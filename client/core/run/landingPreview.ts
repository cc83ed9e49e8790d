// Where a card would take the human and what it would cost or pay: the engine's quote of the very play,
// read for the hand and the board before the card is played.
import { type TextPort, textPortOf } from '../state/textPort';
import type { Space } from '../board/types';
import { holdsSpace, stakeEntries } from '../economy/stakes';
import { formatAmount } from '../engine/texts';
import type { EngineQuote } from '../engine/types';
import type { CardAction } from '../state/gameData';
import type { CardInstance, ClientPlayer } from '../state/types';
import { cardStride, type Stride } from '../state/cardStride';

export type PreviewOwnerStatus = 'mine' | 'boss' | 'free' | 'special';

export interface LandingPreview {
  cardId: string;
  targetId: string;
  path: string[];
  steps: number;
  isBackwards: boolean;
  isRandom: boolean;
  stopsAtFork: boolean;
  passesStart: boolean;
  targetName: string;
  ownerStatus: PreviewOwnerStatus;
  estimatedToll: number;
  price: number;
  /** What the landing does, in the page language. */
  summary: string;
  delta: number;
  reversed: boolean;
  /** Every space the play can end on (one unless a draw decides). */
  reachable: string[];
  /** The figures come from the engine's quote of the play (not the client's walk). */
  exact: boolean;
  /** The player's cash change over the play and its landing (a range when a draw decides); 0 without a quote. */
  moneyMin: number;
  moneyMax: number;
  /** The dialog the landing opens, as the engine names it (null: none, or no quote). */
  dialogType: string | null;
}

function effectsOf(card: CardInstance): CardAction[] {
  const casual = card.casualMode?.effects ?? [];
  return casual.length > 0 ? casual : (card.rankedMode?.effects ?? []);
}

function strideOf(card: CardInstance): Stride {
  const steps = Math.max(0, Number(card.maxSteps) || 0);
  return cardStride(effectsOf(card)) ?? { steps, backwards: false, random: false, min: steps, max: steps };
}

function shortName(name: string): string {
  return name.length > 14 ? `${name.slice(0, 14)}…` : name;
}

export interface PreviewContext {
  board: readonly Space[];
  player: ClientPlayer;
  localizeSpaceName?: (name: string) => string;
  /** The engine's quote of this very play: every figure of the preview is the engine's. */
  quote: EngineQuote | null;
  /** The page dictionary (the fallback one without it). */
  text?: TextPort;
}

interface Walk {
  path: string[];
  current: string;
  stopsAtFork: boolean;
  passesStart: boolean;
  random: boolean;
  reachable: string[];
  /** The visit fee the engine would charge on a pass, when it quoted one. */
  fee: number | null;
}

/** The walk as the engine quoted it: the path, the stop and the fee of a pass there. */
function quotedWalk(quote: EngineQuote, from: string, money: number): Walk | null {
  if (quote.refused || quote.outcomes.length === 0) return null;
  const first = quote.outcomes[0]!;
  const random = quote.random;
  const holding = first.holding;
  const samePath = quote.outcomes.every((o) => o.path.join('>') === first.path.join('>'));
  return {
    // A walk every outcome shares is certain even when something after it is drawn (an event's figures).
    path: samePath && first.path.length > 0 ? first.path : [from],
    current: quote.reachable.length === 1 ? first.stop : from,
    stopsAtFork: first.dialog?.type === 'chooseDirection',
    passesStart: first.payments.some((p) => p.reason === 'start_bonus'),
    random,
    reachable: quote.reachable,
    fee: holding && holding.shares === 0 ? Math.min(holding.visitFee, Math.max(0, money)) : null,
  };
}

/** One line of exactly what the play does: where it ends and what it does to the player's cash. */
export function previewLine(p: LandingPreview, text?: TextPort): string {
  const where = p.isRandom && p.reachable.length > 1
    ? textPortOf(text)('preview.possible_stops', { n: p.reachable.length })
    : p.targetName;
  const signed = (n: number) => `${n < 0 ? '-' : '+'}$${formatAmount(Math.abs(n))}`;
  const cash = !p.exact || (p.moneyMin === 0 && p.moneyMax === 0) ? ''
    : p.moneyMin === p.moneyMax ? ` · ${signed(p.moneyMin)}` : ` · ${signed(p.moneyMin)} … ${signed(p.moneyMax)}`;
  return `🎯 ${where}${cash}`;
}

export function computeLandingPreview(ctx: PreviewContext, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null {
  const { board, player } = ctx;
  const byId = new Map(board.map((s) => [s.id, s] as const));
  const from = player.visualPosition || player.position;
  if (!byId.has(from)) return null;
  const stride = strideOf(card);
  let steps = stride.steps;
  if (delta !== 0) steps = Math.max(1, steps + delta);
  // Only the engine knows where a play ends: without its quote there is no preview.
  const quoted = ctx.quote ? quotedWalk(ctx.quote, from, player.money) : null;
  if (!quoted) return null;
  const walk = quoted;
  const { path, stopsAtFork, passesStart } = walk;
  const current = walk.current;
  const backwards = stride.backwards !== reversed;
  const random = quoted.random;

  const target = byId.get(current)!;
  const name = ctx.localizeSpaceName?.(target.name) ?? target.name;
  let ownerStatus: PreviewOwnerStatus = 'special';
  let toll = 0;
  let price = 0;
  const oneStop = !random || walk.reachable.length <= 1;
  if (oneStop && target.type === 'property') {
    if (holdsSpace(target, player.id)) ownerStatus = 'mine';
    else if (target.ownerId || stakeEntries(target).some(([, n]) => n > 0)) {
      ownerStatus = 'boss';
      // The engine's own fee for passing.
      toll = walk.fee ?? 0;
    } else {
      ownerStatus = 'free';
      price = Math.max(100, target.price || 0);
    }
  }

  const t = textPortOf(ctx.text);
  let summary: string;
  if (random && walk.reachable.length > 1) summary = t('preview.random_stops', { n: walk.reachable.length });
  else if (stride.random) summary = t('preview.random_steps', { n: steps });
  else if (stopsAtFork) summary = t('preview.fork', { n: path.length - 1 });
  else if (reversed) summary = t('preview.reversed');
  else if (target.type === 'start') summary = t('preview.start');
  else if (target.type === 'crossroads') summary = t('preview.hub');
  else if (ownerStatus === 'mine') summary = t('preview.mine');
  else if (ownerStatus === 'boss' && toll > 0) summary = t('preview.rival_fee', { fee: formatAmount(toll) });
  else if (ownerStatus === 'boss') summary = t('preview.rival');
  else if (ownerStatus === 'free') summary = t('preview.claim', { price: formatAmount(price) });
  else summary = `📍 ${shortName(name)}`;
  if (passesStart) summary += t('preview.pass_start');
  if (delta > 0) summary = `🧭+1 · ${summary}`;
  if (delta < 0) summary = `🧭-1 · ${summary}`;

  return {
    cardId: card.cardId, targetId: current, path, steps, isBackwards: backwards, isRandom: random,
    stopsAtFork, passesStart, targetName: shortName(name), ownerStatus, estimatedToll: toll, price,
    summary, delta, reversed, reachable: walk.reachable, exact: true,
    moneyMin: ctx.quote!.moneyMin, moneyMax: ctx.quote!.moneyMax,
    dialogType: !random ? ctx.quote!.outcomes[0]?.dialog?.type ?? null : null,
  };
}
