// The figures of every answer to a landing's dialog, asked of the engine: what each choice costs or
// pays, the stake it leaves and what that stake earns per visit, each with a one-line reason. Dialogs
// show these and dispatch; none of them works out a rule of its own.
import { formatAmount } from '../engine/texts';
import type { EngineQuote, GameCommand, InvestmentAction, QuoteHolding, QuotePayment } from '../engine/types';
import type { GameFlowDelegates } from '../state/collaborators';
import type { GameState } from '../state/GameState';
import { getTurnFlow } from '../turn/TurnFlow';
import { WasmBridge } from '../engine';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

export const INVESTMENT_ACTIONS: readonly InvestmentAction[] = ['invest', 'redeem', 'shortAttack', 'hostileTakeover', 'skip'];

export interface DecisionFigures {
  action: InvestmentAction;
  /** False when the engine would change nothing (not affordable, nothing to take). */
  happens: boolean;
  /** The player's cash change: negative pays, positive receives. */
  net: number;
  payments: QuotePayment[];
  holding: QuoteHolding | null;
  /** A shield took the blow (pass). */
  shielded: boolean;
  /** A draw decides (a crystal shield): `net` is the worst case. */
  random: boolean;
  /** One line in the player's language: what and why. */
  reason: string;
}

export type InvestmentFigures = Partial<Record<InvestmentAction, DecisionFigures>>;

/** The engine's quote of one command for a player, or null without an engine. */
export function quoteFor(state: GameState, playerId: string, command: GameCommand): EngineQuote | null {
  return bridgeOf(state).quoteCommand(state, playerId, command);
}

/** The table's own bridge when it has loaded the module, else the page's. */
function bridgeOf(state: GameState) {
  const own = getTurnFlow(state)?.bridge;
  return own?.getWasmModule() ? own : WasmBridge;
}

/** Runs `work`, whose quotes all read one copy of the seats (several quotes of an unchanged table). */
export function withQuotesOnOneTable<T>(state: GameState, work: () => T): T {
  return bridgeOf(state).withSeatsHeld(state, work);
}

/** Every answer to an investment dialog on `spaceId`, quoted; null without an engine. */
export function quoteInvestmentChoices(state: GameState, playerId: string, spaceId: string): InvestmentFigures | null {
  return withQuotesOnOneTable(state, () => quoteChoices(state, playerId, spaceId));
}

function quoteChoices(state: GameState, playerId: string, spaceId: string): InvestmentFigures | null {
  const out: InvestmentFigures = {};
  const names = (id: string | null) => (id ? state.getPlayer(id)?.name ?? id : '');
  const space = state.getSpace(spaceId);
  const pick = state.hooks.view.pickText ?? english;
  const rent = { level: Math.max(1, space?.level ?? 0), baseRent: Math.max(20, space?.baseRent ?? 0) };
  for (const action of INVESTMENT_ACTIONS) {
    const q = quoteFor(state, playerId, { ResolveInvestment: { space_id: spaceId, action } });
    if (!q) return null;
    const f = figuresOf(action, q, playerId);
    if (f) f.reason = explainDecision(f, { names, pool: space?.investmentPool ?? 0, pick, ...rent });
    if (f) out[action] = f;
  }
  return out;
}

function figuresOf(action: InvestmentAction, q: EngineQuote, playerId: string): DecisionFigures | null {
  if (q.refused || q.outcomes.length === 0) return null;
  // The worst outcome for the player when a draw decides.
  const worst = q.outcomes.reduce((a, b) => (mine(b, playerId) < mine(a, playerId) ? b : a));
  return {
    action,
    happens: worst.payments.length > 0 || worst.spaces.length > 0 || worst.shieldsUsed > 0,
    net: mine(worst, playerId),
    payments: worst.payments,
    holding: worst.holding,
    shielded: q.outcomes.every((o) => o.shieldsUsed > 0),
    random: q.random,
    reason: '',
  };
}

function mine(o: EngineQuote['outcomes'][number], playerId: string): number {
  return o.money.find((m) => m.playerId === playerId)?.amount ?? 0;
}

export function sharePercent(h: QuoteHolding | null): string {
  if (!h || h.totalShares <= 0 || h.shares <= 0) return '0%';
  const pct = (h.shares / h.totalShares) * 100;
  return pct < 1 ? '<1%' : `${Math.round(pct)}%`;
}

interface ReasonContext {
  names: (id: string | null) => string;
  pool: number;
  pick: Pick;
  /** The terms of the visit fee as the space shows them: max(level, 1) and max(base rent, 20). */
  level?: number;
  baseRent?: number;
}

/** The one-line reason of a decision, e.g. "Pass fee to Benny: $287 — pool $2,870 × 10 %". */
export function explainDecision(f: DecisionFigures, ctx: ReasonContext): string {
  const { pick } = ctx;
  const $ = (n: number) => `$${formatAmount(Math.abs(n))}`;
  const h = f.holding;
  switch (f.action) {
    case 'skip': {
      if (f.shielded) return pick('🛡️ 护盾挡下路过费', '🛡️ Your shield blocks the pass fee', '🛡️ Щит отражает плату за проход', '🛡️ Tu escudo bloquea la tarifa de paso');
      const paid = f.payments.filter((p) => p.payee);
      if (paid.length === 0) return pick('无需付费', 'Nothing to pay', 'Платить нечего', 'Nada que pagar');
      const to = paid.map((p) => `${ctx.names(p.payee)} ${$(p.amount)}`).join(', ');
      const fee = -f.net;
      const why = fee === Math.floor(ctx.pool / 10) && ctx.pool > 0
        ? pick(`奖池 ${$(ctx.pool)} × 10 %`, `pool ${$(ctx.pool)} × 10 %`, `фонд ${$(ctx.pool)} × 10 %`, `fondo ${$(ctx.pool)} × 10 %`)
        : fee === 1500 ? pick('上限 $1,500', 'capped at $1,500', 'не более $1,500', 'tope de $1,500')
          : ctx.level && ctx.baseRent && ctx.level * ctx.baseRent === fee
            ? pick(`等级 ${ctx.level} × 租金 ${$(ctx.baseRent)}`, `level ${ctx.level} × rent ${$(ctx.baseRent)}`,
              `уровень ${ctx.level} × рента ${$(ctx.baseRent)}`, `nivel ${ctx.level} × renta ${$(ctx.baseRent)}`)
            : pick('你的全部现金', 'all the cash you have', 'все ваши деньги', 'todo tu efectivo');
      return pick(`路过费 ${$(fee)} 付给 ${to} — ${why}`, `Pass fee ${$(fee)} to ${to} — ${why}`,
        `Плата за проход ${$(fee)}: ${to} — ${why}`, `Tarifa de paso ${$(fee)} a ${to} — ${why}`);
    }
    case 'invest': {
      if (!f.happens || !h) return pick('现金不足', 'Not enough cash', 'Не хватает денег', 'Falta efectivo');
      const pct = sharePercent(h);
      return pick(`投入 ${$(f.net)} → 持股 ${h.shares}/${h.totalShares}（${pct}），每次路过赚 ${$(h.earningPerVisit)}`,
        `Stake ${$(f.net)} → ${h.shares}/${h.totalShares} shares (${pct}), earns ${$(h.earningPerVisit)} per visit`,
        `Вклад ${$(f.net)} → ${h.shares}/${h.totalShares} акций (${pct}), доход ${$(h.earningPerVisit)} за визит`,
        `Aporte ${$(f.net)} → ${h.shares}/${h.totalShares} acciones (${pct}), gana ${$(h.earningPerVisit)} por visita`);
    }
    case 'redeem':
      return pick(`兑现全部股份 +${$(f.net)}`, `Cash out every share: +${$(f.net)}`, `Продать все акции: +${$(f.net)}`, `Vender todas las acciones: +${$(f.net)}`);
    case 'shortAttack': {
      if (!f.happens) return pick('没有可突袭的对手', 'No rival stake to raid', 'Нечего грабить', 'Nada que asaltar');
      const victim = f.payments.find((p) => p.payer && p.payee)?.payer ?? null;
      const fromRival = f.payments.filter((p) => p.payer === victim && victim).reduce((a, p) => a + p.amount, 0);
      const fromPool = f.net - fromRival;
      return pick(`突袭 +${$(f.net)}：奖池 ${$(fromPool)} + ${ctx.names(victim)} 的租金 ${$(fromRival)}`,
        `Raid +${$(f.net)}: ${$(fromPool)} from the pool + ${$(fromRival)} rent from ${ctx.names(victim)}`,
        `Набег +${$(f.net)}: ${$(fromPool)} из фонда + ${$(fromRival)} ренты от ${ctx.names(victim)}`,
        `Asalto +${$(f.net)}: ${$(fromPool)} del fondo + ${$(fromRival)} de renta de ${ctx.names(victim)}`);
    }
    case 'hostileTakeover': {
      if (!f.happens) return pick('现金不足以收购', 'Not enough cash to take over', 'Не хватает на поглощение', 'Falta efectivo para la toma');
      const bought = f.payments.filter((p) => p.payee).map((p) => `${ctx.names(p.payee)} ${$(p.amount)}`).join(', ');
      return pick(`收购 ${$(f.net)}，买断 ${bought}`, `Takeover ${$(f.net)}, buying out ${bought}`,
        `Поглощение ${$(f.net)}, выкуп: ${bought}`, `Toma ${$(f.net)}, comprando a ${bought}`);
    }
  }
  return '';
}
