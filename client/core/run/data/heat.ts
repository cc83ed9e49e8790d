// Heat: optional difficulty modifiers chosen before a run. Each row is data (texts in the four
// languages, a heat value, an icon and the rule changes it makes); a run's heat is the sum of its rows.
// With no modifier chosen every rule below is neutral, so Heat 0 plays the unchanged game.

export interface HeatTexts {
  en: string;
  zh: string;
  ru: string;
  es: string;
}

/** The rule changes one modifier makes; absent fields change nothing. */
export interface HeatEffect {
  /** Share of the net worth brought into an act that does not count toward its goal (1: only earnings count). */
  earnedGoalShare?: number;
  /** Share of the cash that travels on to the next act. */
  carryCashMult?: number;
  /** An act win keeps the cash as it is instead of raising it to the net worth. */
  keepCashAtClear?: boolean;
  /** Scales the surreal cascade's cash payout. */
  cascadePayoutMult?: number;
  /** Scales every relic cash payout. */
  relicPayoutMult?: number;
  /**
   * Scales the boss's start cash (only the boss: richer rivals would pay the human richer tolls). No row uses
   * it now: the simulator showed richer bosses make runs easier (fewer early knock-outs leave more turns to earn).
   */
  bossCashMult?: number;
  extraBossShields?: number;
  extraBossLandmarks?: number;
  /** Turns per act added (negative: fewer). */
  turnDelta?: number;
  shopPriceMult?: number;
  relicSlotDelta?: number;
  startCashDelta?: number;
  quotaMult?: number;
  /** Scales the clear, knock-out and speed bonuses of a won act. */
  clearBonusMult?: number;
  discardDelta?: number;
}

export interface HeatModifier {
  id: string;
  icon: string;
  heat: number;
  name: HeatTexts;
  rule: HeatTexts;
  effect: HeatEffect;
}

const t = (en: string, zh: string, ru: string, es: string): HeatTexts => ({ en, zh, ru, es });

/**
 * Every modifier, from the mildest to the hardest as the simulator measured them: the setup screen lists
 * them in this order, and a heat total takes them in this order (see `modifiersForHeat`), so a higher total
 * mostly adds rows to a lower one's set.
 */
export const HEAT_MODIFIERS: readonly HeatModifier[] = [
  {
    id: 'dear_shop', icon: '🏷️', heat: 1, effect: { shopPriceMult: 1.5 },
    name: t('Black Market Markup', '黑市加价', 'Наценка чёрного рынка', 'Recargo del mercado negro'),
    rule: t('Shop prices +50%', '商店价格 +50%', 'Цены в лавке +50%', 'Precios de la tienda +50%'),
  },
  {
    id: 'short_acts', icon: '⏳', heat: 4, effect: { turnDelta: -3 },
    name: t('Closing Bell', '收盘铃声', 'Звонок закрытия', 'Campana de cierre'),
    rule: t('3 fewer turns in every act', '每幕回合 -3', 'На 3 хода меньше в каждом акте', '3 turnos menos en cada acto'),
  },
  {
    id: 'no_discard', icon: '🚫', heat: 1, effect: { discardDelta: -1 },
    name: t('No Take-Backs', '落子无悔', 'Без переигровок', 'Sin vuelta atrás'),
    rule: t('One discard fewer per act', '每幕弃牌次数 -1', 'На один сброс меньше за акт', 'Un descarte menos por acto'),
  },
  {
    id: 'iron_bosses', icon: '🛡️', heat: 1, effect: { extraBossShields: 2 },
    name: t('Iron Lawyers', '铁面律师', 'Железные юристы', 'Abogados de hierro'),
    rule: t('Bosses start with 2 more shields', '首领开局多 2 个护盾', 'Боссы начинают с 2 дополнительными щитами',
      'Los jefes empiezan con 2 escudos más'),
  },
  {
    id: 'boss_estates', icon: '🏛️', heat: 1, effect: { extraBossLandmarks: 2 },
    name: t('Old Money', '老钱家族', 'Старые деньги', 'Dinero antiguo'),
    rule: t('Bosses start owning 2 more landmarks', '首领开局多拥有 2 座地标', 'Боссы начинают с 2 дополнительными достопримечательностями',
      'Los jefes empiezan con 2 monumentos más'),
  },
  {
    id: 'high_quota', icon: '📈', heat: 4, effect: { quotaMult: 1.4 },
    name: t('Raised Bar', '水涨船高', 'Поднятая планка', 'Listón alto'),
    rule: t('Act goals +40%', '每幕目标 +40%', 'Цели актов +40%', 'Metas de acto +40%'),
  },
  {
    id: 'fewer_slots', icon: '📿', heat: 1, effect: { relicSlotDelta: -1 },
    name: t('Narrow Rack', '窄小遗物架', 'Узкая полка', 'Estante estrecho'),
    rule: t('One relic slot fewer', '遗物栏位 -1', 'На один слот реликвий меньше', 'Un espacio de reliquia menos'),
  },
  {
    id: 'faded_relics', icon: '🪙', heat: 3, effect: { relicPayoutMult: 0.5 },
    name: t('Tarnished Relics', '遗物失光', 'Потускневшие реликвии', 'Reliquias deslucidas'),
    rule: t('Relic cash payouts are halved', '遗物现金收益减半', 'Денежные выплаты реликвий вдвое меньше',
      'Los pagos en efectivo de las reliquias se reducen a la mitad'),
  },
  {
    id: 'dim_cascade', icon: '🌫️', heat: 3, effect: { cascadePayoutMult: 0.4 },
    name: t('Dim Dreams', '黯淡梦境', 'Тусклые сны', 'Sueños tenues'),
    rule: t('The surreal cascade pays 40% of its cash', '超现实连锁只支付 40% 现金',
      'Сюрреальный каскад платит 40% денег', 'La cascada surreal paga el 40% del efectivo'),
  },
  {
    id: 'no_bonus', icon: '🧾', heat: 1, effect: { clearBonusMult: 0.5 },
    name: t('Audited Bonuses', '奖金审计', 'Проверка премий', 'Bonos auditados'),
    rule: t('Clear, knock-out and speed bonuses are halved', '通关、击倒和速度奖金减半',
      'Премии за победу, нокаут и скорость вдвое меньше', 'Los bonos de victoria, KO y velocidad se reducen a la mitad'),
  },
  {
    id: 'carry_tax', icon: '🧳', heat: 3, effect: { carryCashMult: 0.6 },
    name: t('Exit Tax', '离境税', 'Налог на выезд', 'Impuesto de salida'),
    rule: t('Only 60% of your cash travels on to the next act', '只有 60% 现金能带到下一幕',
      'В следующий акт переходит только 60% наличных', 'Solo el 60% de tu efectivo pasa al siguiente acto'),
  },
  {
    id: 'earned_goal', icon: '🎯', heat: 3, effect: { earnedGoalShare: 1 },
    name: t('Fresh Ledger', '新账本', 'Чистый гроссбух', 'Libro nuevo'),
    rule: t('Each act\'s goal counts only what you earn in that act', '每幕目标只计算本幕赚得的净资产',
      'Цель акта засчитывает только заработанное в этом акте', 'La meta de cada acto solo cuenta lo ganado en ese acto'),
  },
  {
    id: 'half_ledger', icon: '📒', heat: 2, effect: { earnedGoalShare: 0.5 },
    name: t('Half Ledger', '半本账', 'Половина гроссбуха', 'Medio libro'),
    rule: t('Half of the net worth you bring into an act does not count toward its goal', '带入本幕的净资产有一半不计入目标',
      'Половина капитала, принесённого в акт, не засчитывается в его цель', 'La mitad del patrimonio con que llegas a un acto no cuenta para su meta'),
  },
  {
    id: 'cold_cashout', icon: '🧊', heat: 1, effect: { keepCashAtClear: true },
    name: t('Cold Cash-Out', '冷酷结算', 'Холодный расчёт', 'Liquidación fría'),
    rule: t('Winning an act no longer turns your net worth into cash', '赢下一幕不再把净资产兑换为现金',
      'Победа в акте больше не превращает капитал в наличные', 'Ganar un acto ya no convierte tu patrimonio en efectivo'),
  },
];

export const MAX_HEAT = HEAT_MODIFIERS.reduce((sum, m) => sum + m.heat, 0);

const BY_ID = new Map(HEAT_MODIFIERS.map((m) => [m.id, m]));

export function getHeatModifier(id: string): HeatModifier | undefined {
  return BY_ID.get(id);
}

/** Known ids only, each once, in table order (so the same choice always reads the same). */
export function normalizeHeatIds(ids: readonly unknown[] | null | undefined): string[] {
  if (!Array.isArray(ids)) return [];
  const wanted = new Set(ids.filter((id): id is string => typeof id === 'string' && BY_ID.has(id)));
  return HEAT_MODIFIERS.filter((m) => wanted.has(m.id)).map((m) => m.id);
}

export function heatOf(ids: readonly string[]): number {
  return ids.reduce((sum, id) => sum + (BY_ID.get(id)?.heat ?? 0), 0);
}

/**
 * The standard set for a heat total: the table's rows taken in order, each one that still fits, so a
 * total names one fixed set (the calibration and the setup screen's presets use it).
 */
export function modifiersForHeat(total: number): string[] {
  let left = Math.max(0, Math.min(MAX_HEAT, Math.floor(total)));
  const ids: string[] = [];
  for (const m of HEAT_MODIFIERS) {
    if (m.heat <= left) {
      ids.push(m.id);
      left -= m.heat;
    }
  }
  return ids;
}

/** The run's combined rules for a set of modifiers; an empty set gives the neutral rules. */
export interface HeatRules {
  earnedGoalShare: number;
  carryCashMult: number;
  keepCashAtClear: boolean;
  cascadePayoutMult: number;
  relicPayoutMult: number;
  bossCashMult: number;
  extraBossShields: number;
  extraBossLandmarks: number;
  turnDelta: number;
  shopPriceMult: number;
  relicSlotDelta: number;
  startCashDelta: number;
  quotaMult: number;
  clearBonusMult: number;
  discardDelta: number;
}

export const NEUTRAL_HEAT_RULES: Readonly<HeatRules> = Object.freeze({
  earnedGoalShare: 0, carryCashMult: 1, keepCashAtClear: false, cascadePayoutMult: 1, relicPayoutMult: 1, bossCashMult: 1,
  extraBossShields: 0, extraBossLandmarks: 0, turnDelta: 0, shopPriceMult: 1, relicSlotDelta: 0, startCashDelta: 0,
  quotaMult: 1, clearBonusMult: 1, discardDelta: 0,
});

const MULTIPLIED = ['cascadePayoutMult', 'relicPayoutMult', 'bossCashMult', 'shopPriceMult', 'quotaMult', 'clearBonusMult',
  'carryCashMult'] as const;
const ADDED = ['extraBossShields', 'extraBossLandmarks', 'turnDelta', 'relicSlotDelta', 'startCashDelta', 'discardDelta'] as const;

export function heatRulesOf(ids: readonly string[]): HeatRules {
  const rules: HeatRules = { ...NEUTRAL_HEAT_RULES };
  for (const id of ids) {
    const e = BY_ID.get(id)?.effect;
    if (!e) continue;
    if (e.earnedGoalShare !== undefined) rules.earnedGoalShare = Math.max(rules.earnedGoalShare, e.earnedGoalShare);
    if (e.keepCashAtClear) rules.keepCashAtClear = true;
    for (const k of MULTIPLIED) if (e[k] !== undefined) rules[k] *= e[k];
    for (const k of ADDED) if (e[k] !== undefined) rules[k] += e[k];
  }
  return rules;
}

/** Fewest turns an act can have under heat (the plain game's floor of 8 applies before heat). */
export const HEAT_MIN_TURNS = 4;
