// Bandit relics: pranks, the boss's cash and shields. One row per relic: catalogue entry, texts, triggers.
import { isTrap } from '../cardFacts';
import type { RelicRow } from '../types';

export const BANDIT_RELICS: readonly RelicRow[] = [
  {
    id: 'telephoto_lens', shelf: 15, icon: '📸', rarity: 'common', archetype: 'bandit', price: 380,
    name: { en: 'Paparazzi Telephoto', zh: '狗仔长焦镜', ru: 'Телеобъектив папарацци', es: 'Teleobjetivo paparazzi' },
    desc: {
      en: 'Affair pranks pay +$350 extra & drain Boss -$250',
      zh: '绯闻恶作剧额外 +$350，并抽走 Boss $250',
      ru: 'Пранки-интрижки платят ещё +$350 и отнимают у босса $250',
      es: 'Las bromas de romance pagan +$350 y quitan $250 al jefe',
    },
    on: {
      prank: { at: 10, run: (c) => {
        if (c.kind !== 'affair') return;
        c.cash(350 * c.m);
        c.drain(250);
      } },
    },
  },
  {
    id: 'irs_insider', shelf: 16, icon: '🕵️', rarity: 'common', archetype: 'bandit', price: 380,
    name: { en: 'IRS Mole', zh: '税务局卧底', ru: 'Крот налоговой', es: 'Topo de Hacienda' },
    desc: {
      en: 'IRS pranks siphon an extra $400 from the Boss',
      zh: '税务恶作剧再从 Boss 抽走 $400',
      ru: 'Налоговые пранки выкачивают у босса ещё $400',
      es: 'Las bromas fiscales le sacan otros $400 al jefe',
    },
    on: {
      prank: { at: 20, run: (c) => {
        if (c.kind !== 'irs') return;
        const d = Math.min(c.boss?.money ?? 0, Math.round(400 * c.m));
        c.drain(d);
        c.cash(Math.max(Math.round(250 * c.m), d));
      } },
    },
  },
  {
    id: 'raccoon_crowbar', shelf: 17, icon: '🦝', rarity: 'rare', archetype: 'bandit', price: 550,
    name: { en: 'Raccoon Breacher Kit', zh: '浣熊破门套件', ru: 'Набор взломщика-енота', es: 'Kit de asalto mapache' },
    desc: {
      en: 'Raccoon raids add +$450 loot & shatter 1 Boss 🛡️',
      zh: '浣熊突袭额外 +$450 战利品并击碎 Boss 1🛡️',
      ru: 'Набеги енотов приносят +$450 добычи и разбивают 1🛡️ босса',
      es: 'Los asaltos mapache dan +$450 de botín y rompen 1🛡️ del jefe',
    },
    on: {
      prank: { at: 30, run: (c) => {
        if (c.kind !== 'raccoon') return;
        c.cash(450 * c.m);
        c.breakShield(c.boss);
      } },
    },
  },
  {
    id: 'tabloid_dividend', shelf: 18, icon: '🗞️', rarity: 'rare', archetype: 'bandit', price: 600,
    name: { en: 'Front-Page Royalty', zh: '头版版税', ru: 'Гонорар первой полосы', es: 'Regalías de portada' },
    desc: {
      en: 'Each prank pays +$220 per equipped Relic',
      zh: '每次恶作剧按遗物数每件付 +$220',
      ru: 'Каждый пранк платит +$220 за каждую надетую реликвию',
      es: 'Cada broma paga +$220 por cada reliquia equipada',
    },
    on: { prank: { at: 50, run: (c) => { c.cash(220 * Math.max(1, c.run.relics.length) * c.m); } } },
  },
  {
    id: 'blackmail_magnifier', shelf: 19, icon: '🔍', rarity: 'legendary', archetype: 'bandit', price: 850,
    name: { en: 'Scandal Magnifier', zh: '丑闻放大镜', ru: 'Лупа скандалов', es: 'Lupa de escándalos' },
    desc: {
      en: 'Each prank drains 15% of Boss cash (min $300)',
      zh: '每次恶作剧抽走 Boss 15% 现金（至少 $300）',
      ru: 'Каждый пранк отнимает 15% наличных босса (мин. $300)',
      es: 'Cada broma quita el 15% del efectivo del jefe (mín. $300)',
    },
    on: {
      prank: { at: 60, run: (c) => {
        const money = c.boss?.money ?? 0;
        const d = Math.min(money, Math.max(300, Math.round(money * 0.15 * c.m)));
        c.drain(d);
        c.cash(Math.max(300, d));
      } },
    },
  },
  {
    id: 'viral_algorithm', shelf: 20, icon: '📱', rarity: 'rare', archetype: 'bandit', price: 620,
    name: { en: 'Viral Feed Algorithm', zh: '病毒推荐算法', ru: 'Вирусный алгоритм ленты', es: 'Algoritmo viral' },
    desc: {
      en: 'Every prank boosts all your owned estates by +12%',
      zh: '每次恶作剧，名下地产全部 +12%',
      ru: 'Каждый пранк повышает все ваши объекты на +12%',
      es: 'Cada broma revaloriza todas tus propiedades +12%',
    },
    on: { prank: { at: 70, run: (c) => { c.boostEstates(0.12, 30, 100); } } },
  },
  {
    id: 'offshore_cayman', shelf: 21, icon: '🏝️', rarity: 'legendary', archetype: 'bandit', price: 980,
    name: { en: 'Cayman Offshore Vault', zh: '开曼离岸金库', ru: 'Каймановый офшор', es: 'Bóveda offshore en Caimán' },
    desc: {
      en: 'Every card play earns +8% cash interest (cap $40K)',
      zh: '每次出牌获得现金 +8% 利息（上限 $40K）',
      ru: 'Каждая сыгранная карта даёт +8% процентов на наличные (до $40K)',
      es: 'Cada carta jugada rinde +8% de interés en efectivo (tope $40K)',
    },
    on: {
      cardPlayed: { at: 100, run: (c) => {
        if (c.player.money > 0) c.cash(Math.min(40000, Math.max(80, Math.round(c.player.money * 0.08 * c.golden))));
      } },
    },
  },
  {
    id: 'hush_money_briefcase', shelf: 22, icon: '💼', rarity: 'common', archetype: 'bandit', price: 420,
    name: { en: 'Hush-Money Briefcase', zh: '封口费手提箱', ru: 'Кейс с отступными', es: 'Maletín del soborno' },
    desc: {
      en: 'Each prank extracts an extra +$280 × Act cash',
      zh: '每次恶作剧额外榨取 +$280 × 幕数',
      ru: 'Каждый пранк приносит ещё +$280 × акт наличными',
      es: 'Cada broma saca +$280 × acto extra en efectivo',
    },
    on: { prank: { at: 80, run: (c) => { c.cash(280 * c.A * c.m); } } },
  },
  {
    id: 'shield_breaker_hammer', shelf: 23, icon: '🔨', rarity: 'common', archetype: 'bandit', price: 400,
    name: { en: 'PR Shield Breaker', zh: '公关破盾锤', ru: 'Молот против пиара', es: 'Martillo anti-relaciones públicas' },
    desc: {
      en: 'Pranks shatter 1 Boss 🛡️ & award +$300 × Act',
      zh: '恶作剧击碎 Boss 1🛡️ 并奖励 +$300 × 幕数',
      ru: 'Пранки разбивают 1🛡️ босса и дают +$300 × акт',
      es: 'Las bromas rompen 1🛡️ del jefe y dan +$300 × acto',
    },
    on: {
      prank: { at: 90, run: (c) => {
        c.breakShield(c.boss);
        c.cash(300 * c.A * c.m);
      } },
    },
  },
  {
    id: 'bankrupt_vulture', shelf: 24, icon: '🦅', rarity: 'rare', archetype: 'bandit', price: 650,
    name: { en: 'Vulture Buyout Fund', zh: '秃鹫收购基金', ru: 'Фонд-стервятник', es: 'Fondo buitre' },
    desc: {
      en: '+$150 per $1,000 lead over Boss cash (max +$6K)',
      zh: '现金每领先 Boss $1,000 得 +$150（最多 +$6K）',
      ru: '+$150 за каждые $1,000 отрыва от наличных босса (макс. +$6K)',
      es: '+$150 por cada $1,000 de ventaja sobre el jefe (máx. +$6K)',
    },
    on: {
      cardPlayed: { at: 110, run: (c) => {
        const k = Math.floor((c.player.money - (c.boss?.money ?? 0)) / 1000);
        if (k > 0) c.cash(Math.min(6000, k * 150) * c.m);
      } },
    },
  },
  {
    id: 'paparazzi_drone', shelf: 25, icon: '🚁', rarity: 'rare', archetype: 'bandit', price: 600,
    name: { en: 'Paparazzi Recon Drone', zh: '狗仔侦察无人机', ru: 'Дрон-разведчик папарацци', es: 'Dron espía paparazzi' },
    desc: {
      en: 'Every 3rd play hits Boss with a +$500 × Act drone scoop',
      zh: '每第 3 次出牌，无人机爆料 Boss +$500 × 幕数',
      ru: 'Каждый 3-й ход дрон бьёт по боссу сенсацией на +$500 × акт',
      es: 'Cada 3.ª jugada el dron golpea al jefe con una exclusiva de +$500 × acto',
    },
    on: {
      cardPlayed: { at: 120, run: (c) => {
        if (c.run.totalCardsPlayed % 3 !== 0) return;
        c.cash(500 * c.A * c.m);
        c.drain(350 * c.A);
      } },
    },
  },
  {
    id: 'golden_parachute', shelf: 26, icon: '🪂', rarity: 'common', archetype: 'bandit', price: 380,
    name: { en: 'Golden Parachute', zh: '黄金降落伞', ru: 'Золотой парашют', es: 'Paracaídas dorado' },
    desc: {
      en: 'Gain +$350 × Act insurance after taxes or tolls',
      zh: '交税或过路费后获得 +$350 × 幕数 保险金',
      ru: '+$350 × акт страховки после налогов и пошлин',
      es: 'Recibe +$350 × acto de seguro tras impuestos o peajes',
    },
    on: { tollOrTax: { at: 10, run: (c) => { c.cash(350 * c.A * c.m); } } },
  },
  {
    id: 'short_seller_report', shelf: 55, icon: '📉', rarity: 'legendary', archetype: 'bandit', price: 920,
    name: { en: 'Short-Seller Dossier', zh: '做空报告', ru: 'Досье шорт-селлера', es: 'Informe del bajista' },
    desc: {
      en: 'Every Prank drains 20% of Boss cash & pays you 2× (min $500)',
      zh: '每次恶作剧抽走 Boss 20% 现金并付你 2 倍（至少 $500）',
      ru: 'Каждый пранк отнимает 20% наличных босса и платит вам вдвое (мин. $500)',
      es: 'Cada broma quita el 20% del efectivo del jefe y te paga el doble (mín. $500)',
    },
    on: {
      prank: { at: 100, run: (c) => {
        const money = c.boss?.money ?? 0;
        const d = Math.min(money, Math.max(250, Math.round(money * 0.2)));
        c.drain(d);
        c.cash(Math.max(500, Math.round(d * 2 * c.m)));
      } },
    },
  },
  {
    id: 'red_carpet_ambush', shelf: 56, icon: '🎬', rarity: 'rare', archetype: 'bandit', price: 560,
    name: { en: 'Red Carpet Ambush', zh: '红毯伏击', ru: 'Засада на красной дорожке', es: 'Emboscada en la alfombra roja' },
    desc: {
      en: 'Cups cards siphon $300 × Act directly from the Boss',
      zh: '圣杯牌直接从 Boss 抽走 $300 × 幕数',
      ru: 'Карты кубков выкачивают у босса $300 × акт',
      es: 'Las cartas de copas le sacan $300 × acto al jefe',
    },
    on: {
      cardPlayed: { at: 230, run: (c) => {
        if (c.facts.suit !== 'cups' || !c.boss) return;
        const gain = Math.round(300 * c.A * c.m);
        c.drain(gain);
        c.cash(gain);
      } },
    },
  },
  {
    id: 'hostile_takeover_bid', shelf: 57, icon: '🦈', rarity: 'legendary', archetype: 'bandit', price: 1020,
    name: { en: 'Hostile Takeover Bid', zh: '敌意收购要约', ru: 'Враждебное поглощение', es: 'OPA hostil' },
    desc: {
      en: 'While your cash exceeds Boss cash, all Relic gains ×1.35!',
      zh: '现金多于 Boss 时，所有遗物收益 ×1.35！',
      ru: 'Пока у вас больше наличных, чем у босса, все доходы реликвий ×1.35!',
      es: '¡Mientras tengas más efectivo que el jefe, las ganancias de reliquias ×1.35!',
    },
    on: {
      turnMultipliers: { at: 40, run: (c) => { c.relic.activeTurnBanditMult = c.player.money > (c.boss?.money ?? 0) ? 1.35 : 1; } },
      relicMult: { at: 30, run: (c) => c.relic.activeTurnBanditMult },
    },
  },
  {
    id: 'insider_whistleblower', shelf: 58, icon: '📣', rarity: 'common', archetype: 'bandit', price: 390,
    name: { en: 'Deep-Throat Whistleblower', zh: '深喉吹哨人', ru: 'Информатор «Глубокая глотка»', es: 'Garganta Profunda' },
    desc: {
      en: 'Affair or IRS pranks grant +1🛡️ Shield and +$320 × Act',
      zh: '绯闻或税务恶作剧给予 +1🛡️ 与 +$320 × 幕数',
      ru: 'Пранки-интрижки и налоговые пранки дают +1🛡️ и +$320 × акт',
      es: 'Las bromas de romance o fiscales dan +1🛡️ y +$320 × acto',
    },
    on: {
      prank: { at: 110, run: (c) => {
        if (c.kind !== 'affair' && c.kind !== 'irs') return;
        c.addShield();
        c.cash(320 * c.A * c.m);
      } },
    },
  },
  {
    id: 'tabloid_printing_press', shelf: 59, icon: '🗞️', rarity: 'rare', archetype: 'bandit', price: 640,
    name: { en: 'Tabloid Printing Press', zh: '小报印刷机', ru: 'Типография таблоида', es: 'Imprenta del tabloide' },
    desc: {
      en: 'Permanently adds +$90 × Act per play for each Prank triggered this run',
      zh: '本局每触发一次恶作剧，每次出牌永久 +$90 × 幕数',
      ru: 'Навсегда +$90 × акт за ход за каждый пранк в этом забеге',
      es: 'Suma para siempre +$90 × acto por jugada por cada broma de esta partida',
    },
    on: {
      cardPlayed: { at: 240, run: (c) => {
        if (c.run.pranksTriggeredTotal > 0) c.cash(c.run.pranksTriggeredTotal * 90 * c.A * c.m);
      } },
    },
  },
  {
    id: 'offshore_shell_corp', shelf: 60, icon: '🐚', rarity: 'common', archetype: 'bandit', price: 380,
    name: { en: 'Offshore Shell Corp', zh: '离岸空壳公司', ru: 'Офшорная подставная фирма', es: 'Empresa pantalla offshore' },
    desc: {
      en: 'Paying any toll or tax counter-siphons $450 × Act from Boss',
      zh: '支付过路费或税时反向从 Boss 抽走 $450 × 幕数',
      ru: 'Любая пошлина или налог выкачивает у босса $450 × акт в ответ',
      es: 'Pagar un peaje o impuesto le saca $450 × acto al jefe',
    },
    on: {
      tollOrTax: { at: 20, run: (c) => {
        const n = Math.round(450 * c.A * c.m);
        c.drain(n);
        c.cash(n);
      } },
    },
  },
  {
    id: 'raccoon_syndicate', shelf: 61, icon: '🦝', rarity: 'rare', archetype: 'bandit', price: 550,
    name: { en: 'Raccoon Syndicate', zh: '浣熊辛迪加', ru: 'Синдикат енотов', es: 'Sindicato mapache' },
    desc: {
      en: 'Swords cards or Raccoon raids loot +$380 × Act cash',
      zh: '宝剑牌或浣熊突袭劫得 +$380 × 幕数',
      ru: 'Карты мечей или набеги енотов приносят +$380 × акт',
      es: 'Las cartas de espadas o los asaltos mapache dan +$380 × acto',
    },
    on: {
      cardPlayed: { at: 250, run: (c) => { if (c.facts.suit === 'swords') c.cash(380 * c.A * c.m); } },
      prank: { at: 120, run: (c) => { if (c.kind === 'raccoon') c.cash(380 * c.A * c.m); } },
    },
  },
  {
    id: 'golden_gavel_bailout', shelf: 62, icon: '⚖️', rarity: 'rare', archetype: 'bandit', price: 580,
    name: { en: 'Liquidation Bounty', zh: '清算赏金', ru: 'Награда за ликвидацию', es: 'Recompensa de liquidación' },
    desc: {
      en: 'Bankrupting a Boss pays +$2,500 × Act extra liquidation bounty!',
      zh: '让 Boss 破产额外支付 +$2,500 × 幕数 清算赏金！',
      ru: 'Банкротство босса приносит ещё +$2,500 × акт!',
      es: '¡Llevar al jefe a la bancarrota paga +$2,500 × acto extra!',
    },
    passive: { koBountyPerAct: 2500 },
  },
  {
    id: 'paparazzi_helicopter', shelf: 63, icon: '🚁', rarity: 'legendary', archetype: 'bandit', price: 960,
    name: { en: 'Paparazzi Chopper', zh: '狗仔直升机', ru: 'Вертолёт папарацци', es: 'Helicóptero paparazzi' },
    desc: {
      en: 'Every 2nd card shatters 1 Boss 🛡️ & siphons 10% Boss cash!',
      zh: '每第 2 张牌击碎 Boss 1🛡️ 并抽走其 10% 现金！',
      ru: 'Каждая 2-я карта разбивает 1🛡️ босса и выкачивает 10% его наличных!',
      es: '¡Cada 2.ª carta rompe 1🛡️ del jefe y le quita el 10% de su efectivo!',
    },
    on: {
      cardPlayed: { at: 260, run: (c) => {
        if (c.run.totalCardsPlayed % 2 !== 0 || !c.boss) return;
        c.breakShield(c.boss);
        c.cash(c.drain(Math.max(250 * c.A, Math.round(c.boss.money * 0.1))));
      } },
    },
  },
  {
    id: 'banana_cartel_monopoly', shelf: 64, icon: '🍌', rarity: 'common', archetype: 'bandit', price: 370,
    name: { en: 'Banana Cartel', zh: '香蕉卡特尔', ru: 'Банановый картель', es: 'Cártel del plátano' },
    desc: {
      en: 'Banana traps pay +$420 × Act & drain Boss -$300 × Act',
      zh: '香蕉陷阱付 +$420 × 幕数 并抽走 Boss $300 × 幕数',
      ru: 'Банановые ловушки платят +$420 × акт и отнимают у босса $300 × акт',
      es: 'Las trampas de plátano pagan +$420 × acto y quitan $300 × acto al jefe',
    },
    on: {
      prank: { at: 130, run: (c) => {
        if (!isTrap(c.kind)) return;
        c.cash(420 * c.A * c.m);
        c.drain(300 * c.A);
      } },
    },
  },
  {
    id: 'cyber_flash_crash', shelf: 65, icon: '💻', rarity: 'rare', archetype: 'bandit', price: 620,
    name: { en: 'Flash Crash Script', zh: '闪崩脚本', ru: 'Скрипт флэш-краха', es: 'Script de flash crash' },
    desc: {
      en: 'While Boss has 0 🛡️, every card played loots +$480 × Act',
      zh: 'Boss 没有🛡️时，每次出牌劫得 +$480 × 幕数',
      ru: 'Пока у босса 0 🛡️, каждая карта приносит +$480 × акт',
      es: 'Mientras el jefe tenga 0 🛡️, cada carta saquea +$480 × acto',
    },
    on: { cardPlayed: { at: 270, run: (c) => { if (c.boss && c.boss.shields === 0) c.cash(480 * c.A * c.m); } } },
  },
  {
    id: 'tabloid_vip_hotline', shelf: 66, icon: '☎️', rarity: 'common', archetype: 'bandit', price: 400,
    name: { en: 'Tabloid VIP Hotline', zh: '小报贵宾热线', ru: 'VIP-линия таблоида', es: 'Línea VIP del tabloide' },
    desc: {
      en: 'Every Prank boosts your most valuable estate by +20%',
      zh: '每次恶作剧使最值钱的地产 +20%',
      ru: 'Каждый пранк поднимает ваш самый дорогой объект на +20%',
      es: 'Cada broma revaloriza tu propiedad más valiosa +20%',
    },
    on: {
      prank: { at: 140, run: (c) => {
        const top = c.topEstate();
        if (!top) return;
        c.boost(top, 0.2, 0, 120);
        c.trigger(c.t.boostNote(20));
      } },
    },
  },
  {
    id: 'black_swan_put', shelf: 67, icon: '🦢', rarity: 'legendary', archetype: 'bandit', price: 1080,
    name: { en: 'Black Swan Put', zh: '黑天鹅看跌期权', ru: 'Пут «чёрного лебедя»', es: 'Put del cisne negro' },
    desc: {
      en: 'With 4 or fewer turns left, ALL Relic rewards multiply by ×2.0!',
      zh: '剩余 4 回合或更少时，所有遗物奖励 ×2.0！',
      ru: 'Когда осталось 4 хода или меньше, ВСЕ награды реликвий ×2.0!',
      es: '¡Con 4 turnos o menos, TODAS las recompensas de reliquias ×2.0!',
    },
    on: { relicMult: { at: 40, run: (c) => (c.run.turnsRemaining <= 4 ? 2 : 1) } },
  },
];
