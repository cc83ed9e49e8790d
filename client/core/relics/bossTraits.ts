// Boss traits, one row each: how often the boss acts, what it does, and the intent the status bar announces.
import type { ClientPlayer } from '../state/types';
import type { RelicTexts } from './texts';
import type { BossIntent, Texts4 } from './types';

export type { BossIntent, Texts4 };

export type BossTraitId = 'steady' | 'paparazzi' | 'landlord' | 'trapper' | 'quant' | 'luxury' | 'taxman' | 'godfather';

/** What a trait's act works on: the human, the boss (with money), the act and the board. */
export interface BossContext {
  readonly human: ClientPlayer;
  readonly boss: ClientPlayer;
  /** The act number (at least 1). */
  readonly A: number;
  readonly t: RelicTexts;
  banner(text: string, colour: string): void;
  /** Every boss estate's pool becomes round(max(base, pool) × factor); returns how many. */
  scaleEstates(factor: number, base: number): number;
  /** A banana trap ahead of the human. */
  plantTrap(): void;
  /** The human paid a toll or tax (the relics that answer it pay). */
  tollOrTaxPaid(): void;
}

export interface BossTraitRow {
  id: BossTraitId;
  /** The boss acts on every period-th card of the act. */
  period: number;
  imminent: Texts4;
  /** "<n>" stands for the cards left. */
  later: Texts4;
  detail: Texts4;
  tip: Texts4;
  act(c: BossContext): void;
}

const RED = '#f87171';
const BLUE = '#60a5fa';

/** A human shield absorbs it; otherwise the human pays up to `want` to the boss. Either way a tax was paid. */
function shakedown(c: BossContext, want: number, blocked: string, caught: (fee: number) => string): void {
  if (c.human.shields > 0) {
    c.human.shields -= 1;
    c.banner(blocked, BLUE);
  } else {
    const fee = Math.min(c.human.money, want);
    c.human.money -= fee;
    c.boss.money += fee;
    c.banner(caught(fee), RED);
  }
  c.tollOrTaxPaid();
}

const t = (zh: string, en: string, ru: string, es: string): Texts4 => ({ zh, en, ru, es });

const ROWS: readonly BossTraitRow[] = [
  {
    id: 'paparazzi', period: 3,
    imminent: t('即将伏击！', 'Ambush Next!', 'Засада следующей!', '¡Emboscada ya!'),
    later: t('<n> 张后偷拍', 'Snap in <n>', 'Снимок через <n>', 'Foto en <n>'),
    detail: t('正在策划狗仔伏击，勒索封口费！', 'Plotting a paparazzi ambush to extort hush money!',
      'Готовит засаду папарацци, чтобы вымогать деньги за молчание!', '¡Trama una emboscada de paparazzi para cobrar por silencio!'),
    tip: t('对策：保留 1 面🛡️护盾，或先打逆位牌！', 'Counter: Hold 1 🛡️ Shield or hit them Reversed first!',
      'Контр: держите 1 🛡️ щит или ударьте первым перевёрнутой картой!', 'Contra: guarda 1 🛡️ escudo o golpea primero en invertido.'),
    act: (c) => shakedown(c, Math.round(220 * c.A), c.t.paparazziBlocked(), (fee) => c.t.paparazziCaught(fee)),
  },
  {
    id: 'landlord', period: 2,
    imminent: t('即将炫富！', 'Flex Next!', 'Понты следующими!', '¡Alarde ya!'),
    later: t('<n> 张后炫富', 'Flex in <n>', 'Понты через <n>', 'Alarde en <n>'),
    detail: t('正偷偷豪装翻修，准备涨租！', 'Secretly flexing a luxury remodel to jack up rent!',
      'Тайком делает роскошный ремонт, чтобы взвинтить аренду!', '¡Remodela a lo grande en secreto para subir la renta!'),
    tip: t('对策：放出🦝浣熊恶作剧，或逆位躲开！', 'Counter: Drop a 🦝 Raccoon prank or flip Reversed to dodge!',
      'Контр: пустите 🦝 енотов или уклонитесь перевёрнутой картой!', 'Contra: suelta un 🦝 mapache o gira en invertido para esquivar.'),
    act: (c) => c.banner(c.t.landlord(c.scaleEstates(1.12, 200)), RED),
  },
  {
    id: 'trapper', period: 3,
    imminent: t('即将设陷阱！', 'Trap Next!', 'Ловушка следующей!', '¡Trampa ya!'),
    later: t('<n> 张后设陷阱', 'Trap in <n>', 'Ловушка через <n>', 'Trampa en <n>'),
    detail: t('正偷偷在前方布置街头陷阱！', 'Sneakily preparing a street prank trap ahead!',
      'Тихо готовит уличную ловушку впереди!', '¡Prepara a escondidas una trampa callejera más adelante!'),
    tip: t('对策：看 3D 落点预览，跳过或倒退绕开！', 'Counter: Watch 3D Landing Preview & jump or backtrack over it!',
      'Контр: смотрите 3D-превью и перепрыгните или отступите!', 'Contra: mira la vista previa 3D y salta o retrocede sobre ella.'),
    act: (c) => {
      c.plantTrap();
      c.banner(c.t.trapper(), RED);
    },
  },
  {
    id: 'quant', period: 2,
    imminent: t('即将印钞！', 'Print Next!', 'Печать следующей!', '¡Imprime ya!'),
    later: t('<n> 张后印钞', 'Print in <n>', 'Печать через <n>', 'Imprime en <n>'),
    detail: t('即将无耻地开动印钞机！', 'About to fire up a shameless cash-printer boost!',
      'Вот-вот запустит бессовестный денежный станок!', '¡Está por encender una descarada imprenta de billetes!'),
    tip: t('对策：连打逆位与恶作剧，掏空其钱包！', 'Counter: Chain Reversed mischief & Pranks to empty their wallet!',
      'Контр: цепляйте перевёрнутые карты и розыгрыши, чтобы опустошить кошелёк!', 'Contra: encadena travesuras invertidas y bromas para vaciar su cartera.'),
    act: (c) => {
      const n = Math.max(400, Math.round(c.boss.money * 0.08));
      c.boss.money += n;
      c.banner(c.t.quant(n), RED);
    },
  },
  {
    id: 'luxury', period: 3,
    imminent: t('即将开派对！', 'Bling Next!', 'Блеск следующим!', '¡Brillo ya!'),
    later: t('<n> 张后开派对', 'Bling in <n>', 'Блеск через <n>', 'Brillo en <n>'),
    detail: t('要办浮夸贵宾派对，强化地产并加护盾！', 'Throwing a flashy VIP party to buff estates & gain Shields!',
      'Устраивает VIP-вечеринку, чтобы усилить владения и получить щиты!', '¡Monta una fiesta VIP para mejorar fincas y ganar escudos!'),
    tip: t('对策：击碎其护盾，或连成 3 格地盘链！', 'Counter: Break their shield or connect a 3-Turf Viral Strip!',
      'Контр: сломайте щит или соедините 3 участка в цепь!', 'Contra: rompe su escudo o conecta una franja de 3 terrenos.'),
    act: (c) => {
      c.scaleEstates(1.1, 250);
      c.boss.shields = Math.max(c.boss.shields, Math.min(4, c.boss.shields + 1));
      c.banner(c.t.luxury(), RED);
    },
  },
  {
    id: 'taxman', period: 3,
    imminent: t('即将敲诈！', 'Shakedown!', 'Поборы!', '¡Extorsión!'),
    later: t('<n> 张后收费', 'Fee in <n>', 'Сбор через <n>', 'Tarifa en <n>'),
    detail: t('要来收取荒唐的 5%“王室费”！', 'Coming to collect a ridiculous 5% "Royal Fee"!',
      'Идёт собирать нелепый 5% «королевский сбор»!', '¡Viene a cobrar una ridícula "tarifa real" del 5%!'),
    tip: t('对策：留 1 面🛡️护盾挡住，或把现金投进地盘！', 'Counter: Keep 1 🛡️ Shield to block it, or invest cash into Turf!',
      'Контр: держите 1 🛡️ щит или вложите деньги в участки!', 'Contra: guarda 1 🛡️ escudo o invierte el efectivo en terrenos.'),
    act: (c) => shakedown(c, Math.max(250, Math.round(c.human.money * 0.05)), c.t.taxBlocked(), (fee) => c.t.taxLevied(fee)),
  },
  {
    id: 'godfather', period: 3,
    imminent: t('即将接管！', 'Takeover!', 'Захват!', '¡Absorción!'),
    later: t('<n> 张后炫富', 'Flex in <n>', 'Понты через <n>', 'Alarde en <n>'),
    detail: t('最终对手扩张全部地盘 +15% 并叠加 +1🛡️！', 'Final Rival expanding all turf +15% & stacking +1🛡️!',
      'Финальный соперник расширяет владения на +15% и копит +1🛡️!', '¡El rival final expande su terreno +15% y acumula +1🛡️!'),
    tip: t('对策：叠同花连锁与逆位爆发，压制或击倒！', 'Counter: Stack Flush Chains + Reversed bursts to outscale or KO!',
      'Контр: копите цепочки мастей и перевёрнутые всплески, чтобы обогнать или нокаутировать!', 'Contra: acumula cadenas de palo y ráfagas invertidas para superarlo o noquearlo.'),
    act: (c) => {
      c.scaleEstates(1.15, 300);
      c.boss.shields = Math.max(c.boss.shields, Math.min(5, c.boss.shields + 1));
      c.banner(c.t.godfather(), RED);
    },
  },
  {
    id: 'steady', period: 3,
    imminent: t('即将抢地！', 'Grab Next!', 'Захват следующим!', '¡Agarra ya!'),
    later: t('<n> 张后抢地', 'Grab in <n>', 'Захват через <n>', 'Agarra en <n>'),
    detail: t('正在物色街区，抢占黄金地标！', 'Scouting the block to grab prime landmarks!',
      'Разведывает квартал, чтобы захватить лучшие места!', '¡Explora la manzana para quedarse con los mejores lugares!'),
    tip: t('对策：先占 2–3 个相邻地块，连成地盘链！', 'Counter: Claim 2–3 adjacent spots first for a Viral Turf Chain!',
      'Контр: займите 2–3 соседних участка первыми для цепи!', 'Contra: toma primero 2–3 lugares contiguos para una cadena de terrenos.'),
    act: (c) => {
      const n = Math.round(250 * c.A);
      c.boss.money += n;
      c.banner(c.t.steady(n), RED);
    },
  },
];

const BY_ID = new Map(ROWS.map((r) => [r.id, r] as const));

export const BOSS_TRAITS: readonly BossTraitId[] = ROWS.map((r) => r.id);

/** A trait's row; an unknown trait acts as `steady`. */
export function getBossTrait(trait: string): BossTraitRow {
  return BY_ID.get(trait as BossTraitId) ?? BY_ID.get('steady')!;
}

export function traitPeriod(trait: string): number {
  return getBossTrait(trait).period;
}

function fill(text: Texts4, n: number): Texts4 {
  const f = (s: string) => s.replace('<n>', String(n));
  return { zh: f(text.zh), en: f(text.en), ru: f(text.ru), es: f(text.es) };
}

/** The trait's next move after `cardsThisAct` cards. */
export function bossNextIntent(trait: string, cardsThisAct: number): BossIntent {
  const row = getBossTrait(trait);
  const period = row.period;
  const turnsUntil = period - (Math.max(0, Math.floor(cardsThisAct)) % period);
  const imminent = turnsUntil === 1;
  return {
    trait, period, turnsUntil, imminent,
    label: imminent ? row.imminent : fill(row.later, turnsUntil), detail: row.detail, tip: row.tip,
  };
}
