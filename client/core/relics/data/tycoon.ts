// Tycoon relics: estates, investments and payouts. One row per relic: catalogue entry, texts, triggers.
import type { RelicRow } from '../types';

export const TYCOON_RELICS: readonly RelicRow[] = [
  {
    id: 'leverage_printer', shelf: 1, icon: '🖨️', rarity: 'common', archetype: 'tycoon', price: 350,
    name: { en: 'Leverage Printer', zh: '杠杆印钞机', ru: 'Печатный станок плеча', es: 'Imprenta de apalancamiento' },
    desc: {
      en: 'Gain +$180 cash every time you build or invest',
      zh: '每次建造或注资获得 +$180 现金',
      ru: '+$180 наличными за каждую стройку или вложение',
      es: '+$180 en efectivo cada vez que construyes o inviertes',
    },
    on: { invested: { at: 10, run: (c) => { c.cash(180 * c.m); } } },
  },
  {
    id: 'down_payment_coupon', shelf: 2, icon: '🎟️', rarity: 'common', archetype: 'tycoon', price: 350,
    name: { en: 'Down-Payment Rebate', zh: '首付返现券', ru: 'Возврат первого взноса', es: 'Reembolso de la entrada' },
    desc: {
      en: '30% instant cash rebate on property buys & upgrades',
      zh: '购地与升级立返 30% 现金',
      ru: '30% мгновенного кэшбэка при покупке и улучшении недвижимости',
      es: '30% de reembolso inmediato al comprar y mejorar propiedades',
    },
    on: { invested: { at: 20, run: (c) => { if (c.amount > 0) c.cash(Math.max(30, Math.round(c.amount * 0.3 * c.m))); } } },
  },
  {
    id: 'start_bonus_bell', shelf: 3, icon: '🔔', rarity: 'common', archetype: 'tycoon', price: 400,
    name: { en: 'Opening Bell Bonus', zh: '开市铃红包', ru: 'Бонус открытия торгов', es: 'Bono de la campana de apertura' },
    desc: {
      en: 'Passing Start grants +$500 cash & +1🛡️',
      zh: '经过起点获得 +$500 现金与 +1🛡️',
      ru: 'Проход через Старт даёт +$500 и +1🛡️',
      es: 'Pasar por la Salida da +$500 y +1🛡️',
    },
    on: { passStart: { at: 10, run: (c) => { c.addShield(); c.cash(500 * c.m); } } },
  },
  {
    id: 'unicorn_gavel', shelf: 4, icon: '🦄', rarity: 'rare', archetype: 'tycoon', price: 550,
    name: { en: 'Unicorn IPO Gavel', zh: '独角兽上市槌', ru: 'Молоток IPO единорога', es: 'Mazo de la OPV unicornio' },
    desc: {
      en: '+40% bonus valuation on invest; +$450 IPO at Lv.3+',
      zh: '注资估值 +40%；3 级以上再得 +$450 上市金',
      ru: '+40% к оценке при вложении; +$450 за IPO с ур. 3+',
      es: '+40% de valoración al invertir; +$450 de OPV desde Nv.3',
    },
    on: {
      invested: { at: 50, run: (c) => {
        const space = c.space;
        if (!space) return;
        c.setPool(space, c.pool(space) + Math.max(80, Math.round(Math.max(c.amount, space.price) * 0.4 * c.golden)));
        if ((space.level ?? 0) >= 3) {
          space.isGiantLandmark = true;
          c.cash(450 * c.m);
        } else {
          c.trigger(c.t.boostNote(40));
        }
      } },
    },
  },
  {
    id: 'rent_multiplier_seal', shelf: 5, icon: '👑', rarity: 'rare', archetype: 'tycoon', price: 600,
    name: { en: 'Dividend Stamp x1.6', zh: '分红印章 x1.6', ru: 'Дивидендная печать x1.6', es: 'Sello de dividendos x1.6' },
    desc: {
      en: '+60% bonus cash on redemptions & fortune payouts',
      zh: '赎回与财运兑付额外 +60% 现金',
      ru: '+60% наличных при выкупе и выплатах удачи',
      es: '+60% de efectivo en rescates y pagos de fortuna',
    },
    on: { cashPayout: { at: 10, run: (c) => { c.cash(Math.max(40, Math.round(c.amount * 0.6 * c.m))); } } },
  },
  {
    id: 'compound_chip', shelf: 6, icon: '📈', rarity: 'legendary', archetype: 'tycoon', price: 850,
    name: { en: 'Compound Equity Chip', zh: '复利股权芯片', ru: 'Чип сложного процента', es: 'Chip de interés compuesto' },
    desc: {
      en: 'Every card played compounds all owned estates +15%',
      zh: '每打出一张牌，名下地产全部复利 +15%',
      ru: 'Каждая сыгранная карта наращивает все ваши объекты на +15%',
      es: 'Cada carta jugada revaloriza todas tus propiedades +15%',
    },
    on: {
      cardPlayed: { at: 70, run: (c) => {
        if (c.E === 0) return;
        for (const s of c.estates()) c.setPool(s, c.pool(s) + Math.max(30, Math.round(Math.max(100, c.pool(s)) * 0.15 * c.golden)));
        c.trigger(c.t.boostNote(Math.round(15 * c.golden)));
      } },
    },
  },
  {
    id: 'wall_st_bull_statue', shelf: 7, icon: '🐂', rarity: 'legendary', archetype: 'tycoon', price: 950,
    name: { en: 'Charging Bull Statue', zh: '华尔街铜牛', ru: 'Статуя атакующего быка', es: 'Estatua del toro embistiendo' },
    desc: {
      en: 'All Relic cash & bonus gains multiplied by ×1.5',
      zh: '所有遗物现金与加成收益 ×1.5',
      ru: 'Все денежные и бонусные доходы реликвий ×1.5',
      es: 'Todas las ganancias de reliquias ×1.5',
    },
    on: { relicMult: { at: 10, run: () => 1.5 } },
  },
  {
    id: 'reit_etf_fund', shelf: 8, icon: '🏦', rarity: 'rare', archetype: 'tycoon', price: 620,
    name: { en: 'Manhattan REIT ETF', zh: '曼哈顿房地产基金', ru: 'Манхэттенский REIT ETF', es: 'ETF inmobiliario de Manhattan' },
    desc: {
      en: 'Pays +$120 × Act per owned estate on every play',
      zh: '每次出牌，每处地产支付 +$120 × 幕数',
      ru: 'Каждый ход платит +$120 × акт за каждый ваш объект',
      es: 'Paga +$120 × acto por cada propiedad tuya en cada jugada',
    },
    on: { cardPlayed: { at: 80, run: (c) => { if (c.E > 0) c.cash(c.E * 120 * c.A * c.m); } } },
  },
  {
    id: 'skyline_blueprint', shelf: 9, icon: '🏗️', rarity: 'rare', archetype: 'tycoon', price: 580,
    name: { en: 'Skyline Blueprint', zh: '天际线蓝图', ru: 'Чертёж небоскрёбов', es: 'Plano del horizonte' },
    desc: {
      en: 'Every property buy/invest grants a free +1★ upgrade',
      zh: '每次购地或注资免费 +1★ 升级',
      ru: 'Каждая покупка или вложение даёт бесплатное улучшение +1★',
      es: 'Cada compra o inversión da una mejora +1★ gratis',
    },
    on: {
      invested: { at: 40, run: (c) => {
        if (!c.space || (c.space.level ?? 0) >= 5) return;
        c.raiseLevel(c.space);
        c.trigger(c.t.levelNote());
      } },
    },
  },
  {
    id: 'fed_money_printer', shelf: 10, icon: '🏛️', rarity: 'legendary', archetype: 'tycoon', price: 1100,
    name: { en: 'Fed Liquidity Printer', zh: '央行流动性印钞机', ru: 'Печатный станок ФРС', es: 'Imprenta de liquidez de la Fed' },
    desc: {
      en: 'Passing Start multiplies your current cash by ×1.35',
      zh: '经过起点时现金 ×1.35',
      ru: 'Проход через Старт умножает ваши наличные на ×1.35',
      es: 'Pasar por la Salida multiplica tu efectivo ×1.35',
    },
    on: {
      passStart: { at: 20, run: (c) => {
        if (c.player.money > 0) c.cash(Math.min(250000, Math.max(300, Math.round(c.player.money * 0.35))));
      } },
    },
  },
  {
    id: 'short_squeeze_rocket', shelf: 11, icon: '🚀', rarity: 'rare', archetype: 'tycoon', price: 600,
    name: { en: 'Short Squeeze Rocket', zh: '逼空火箭', ru: 'Ракета шорт-сквиза', es: 'Cohete de short squeeze' },
    desc: {
      en: 'Investing while cash ≥ $2,000 boosts pool by +35%',
      zh: '现金 ≥ $2,000 时注资，资金池 +35%',
      ru: 'Вложение при наличных ≥ $2,000 увеличивает пул на +35%',
      es: 'Invertir con efectivo ≥ $2,000 aumenta el fondo +35%',
    },
    on: {
      invested: { at: 60, run: (c) => {
        if (!c.space || c.player.money < 2000) return;
        c.setPool(c.space, c.pool(c.space) + Math.round(Math.max(150, c.pool(c.space)) * 0.35));
        c.trigger(c.t.boostNote(35));
      } },
    },
  },
  {
    id: 'insider_trading_wire', shelf: 12, icon: '☎️', rarity: 'common', archetype: 'tycoon', price: 400,
    name: { en: 'Insider Direct Wire', zh: '内线专线', ru: 'Прямая линия инсайдера', es: 'Línea directa del infiltrado' },
    desc: {
      en: 'Gain +$200 × Act instant kickback on property buys',
      zh: '购地立得 +$200 × 幕数 回扣',
      ru: 'Мгновенный откат +$200 × акт при покупке недвижимости',
      es: 'Comisión inmediata de +$200 × acto al comprar propiedades',
    },
    on: { invested: { at: 30, run: (c) => { c.cash(200 * c.A * c.m); } } },
  },
  {
    id: 'penthouse_monopoly', shelf: 13, icon: '🌆', rarity: 'legendary', archetype: 'tycoon', price: 1000,
    name: { en: 'Penthouse Monopoly', zh: '顶层公寓垄断', ru: 'Монополия пентхаусов', es: 'Monopolio de áticos' },
    desc: {
      en: 'Each Lv.4+/Unicorn estate pays +$450 × Act per play',
      zh: '每处 4 级以上或独角兽地产每次出牌付 +$450 × 幕数',
      ru: 'Каждый объект ур. 4+/единорог платит +$450 × акт за ход',
      es: 'Cada propiedad Nv.4+/unicornio paga +$450 × acto por jugada',
    },
    on: {
      cardPlayed: { at: 90, run: (c) => {
        const n = c.estates().filter((s) => c.isTall(s)).length;
        if (n > 0) c.cash(n * 450 * c.A * c.m);
      } },
    },
  },
  {
    id: 'infinite_unicorn_crown', shelf: 14, icon: '👑', rarity: 'legendary', archetype: 'tycoon', price: 1250,
    name: { en: 'Infinite Unicorn Crown', zh: '无限独角兽王冠', ru: 'Корона бесконечного единорога', es: 'Corona del unicornio infinito' },
    desc: {
      en: 'Every property invest adds +10% of your cash as profit',
      zh: '每次注资再赚取现金的 +10%',
      ru: 'Каждое вложение приносит ещё +10% ваших наличных',
      es: 'Cada inversión suma un +10% de tu efectivo como beneficio',
    },
    on: {
      invested: { at: 70, run: (c) => {
        if (c.player.money > 0) c.cash(Math.min(80000, Math.max(150, Math.round(c.player.money * 0.1 * c.golden))));
      } },
    },
  },
  {
    id: 'sovereign_wealth_fund', shelf: 41, icon: '🏛️', rarity: 'legendary', archetype: 'tycoon', price: 1100,
    name: { en: 'Sovereign Wealth Fund', zh: '主权财富基金', ru: 'Суверенный фонд', es: 'Fondo soberano' },
    desc: {
      en: 'Every card played pays +12% of your total estate equity in cash',
      zh: '每打出一张牌，支付名下地产总权益的 +12% 现金',
      ru: 'Каждая карта платит наличными +12% общей стоимости ваших объектов',
      es: 'Cada carta jugada paga en efectivo el 12% del valor total de tus propiedades',
    },
    on: {
      cardPlayed: { at: 170, run: (c) => {
        if (c.E === 0) return;
        const equity = c.estates().reduce((sum, s) => sum + Math.max(100, c.pool(s)), 0);
        c.cash(equity * 0.12 * c.golden);
      } },
    },
  },
  {
    id: 'manhattan_skybridge', shelf: 42, icon: '🌉', rarity: 'rare', archetype: 'tycoon', price: 620,
    name: { en: 'Manhattan Skybridge', zh: '曼哈顿空中廊桥', ru: 'Манхэттенский небомост', es: 'Puente aéreo de Manhattan' },
    desc: {
      en: 'Own 3+ estates: every card played boosts all estates +20%',
      zh: '拥有 3 处以上地产时，每次出牌全部地产 +20%',
      ru: '3+ объекта: каждая карта повышает все объекты на +20%',
      es: 'Con 3+ propiedades: cada carta revaloriza todas +20%',
    },
    on: { cardPlayed: { at: 180, run: (c) => { if (c.E >= 3) c.boostEstates(0.2, 40, 100); } } },
  },
  {
    id: 'gold_bullion_reserve', shelf: 43, icon: '🥇', rarity: 'rare', archetype: 'tycoon', price: 580,
    name: { en: 'Gold Bullion Reserve', zh: '金条储备', ru: 'Резерв золотых слитков', es: 'Reserva de lingotes' },
    desc: {
      en: '+$300 × Act per $5,000 cash held on every play (max 10×)',
      zh: '每持有 $5,000 现金，每次出牌 +$300 × 幕数（最多 10 倍）',
      ru: '+$300 × акт за каждые $5,000 наличных на каждом ходу (макс. 10×)',
      es: '+$300 × acto por cada $5,000 en efectivo en cada jugada (máx. 10×)',
    },
    on: {
      cardPlayed: { at: 190, run: (c) => {
        if (c.player.money < 5000) return;
        c.cash(Math.min(10, Math.floor(c.player.money / 5000)) * 300 * c.A * c.m);
      } },
    },
  },
  {
    id: 'private_jet_charter', shelf: 44, icon: '🛩️', rarity: 'rare', archetype: 'tycoon', price: 540,
    name: { en: 'Private Jet Charter', zh: '私人飞机包机', ru: 'Чартер частного джета', es: 'Jet privado chárter' },
    desc: {
      en: 'Playing 4+ step cards grants +$520 × Act travel dividend',
      zh: '打出 4 步以上的牌获得 +$520 × 幕数 旅行分红',
      ru: 'Карты на 4+ шага дают +$520 × акт путевых дивидендов',
      es: 'Las cartas de 4+ pasos dan +$520 × acto de dividendo de viaje',
    },
    on: { cardPlayed: { at: 200, run: (c) => { if (c.facts.steps >= 4) c.cash(520 * c.A * c.m); } } },
  },
  {
    id: 'luxury_hotel_chain', shelf: 45, icon: '🏨', rarity: 'rare', archetype: 'tycoon', price: 600,
    name: { en: 'Luxury Hotel Chain', zh: '豪华酒店连锁', ru: 'Сеть люкс-отелей', es: 'Cadena de hoteles de lujo' },
    desc: {
      en: 'Investing also surges another random owned estate by +25%',
      zh: '注资时另一处随机地产也 +25%',
      ru: 'Вложение также поднимает другой случайный ваш объект на +25%',
      es: 'Invertir también revaloriza otra propiedad tuya al azar +25%',
    },
    on: {
      invested: { at: 80, run: (c) => {
        const other = c.pickEstate(c.estates().filter((s) => s.id !== c.space?.id));
        if (!other) return;
        c.boost(other, 0.25, 0, 120);
        c.trigger(c.t.boostNote(25));
      } },
    },
  },
  {
    id: 'wall_st_dividend_drip', shelf: 46, icon: '💧', rarity: 'common', archetype: 'tycoon', price: 380,
    name: { en: 'Wall St. DRIP Plan', zh: '华尔街股息再投', ru: 'План DRIP Уолл-стрит', es: 'Plan DRIP de Wall St.' },
    desc: {
      en: 'Auto-reinvests 30% of every cash payout into your top estate',
      zh: '每笔现金兑付的 30% 自动再投入最值钱的地产',
      ru: 'Автоматически реинвестирует 30% каждой выплаты в ваш лучший объект',
      es: 'Reinvierte el 30% de cada pago en tu mejor propiedad',
    },
    on: {
      cashPayout: { at: 20, run: (c) => {
        const top = c.topEstate();
        if (!top) return;
        c.setPool(top, c.pool(top) + Math.max(30, Math.round(c.amount * 0.3)));
        c.trigger(c.t.boostNote(30));
        c.paid = true;
      } },
    },
  },
  {
    id: 'central_bank_swap', shelf: 47, icon: '🏦', rarity: 'legendary', archetype: 'tycoon', price: 1050,
    name: { en: 'Central Bank Swap', zh: '央行货币互换', ru: 'Своп центробанка', es: 'Permuta del banco central' },
    desc: {
      en: 'Passing Start multiplies all your owned estates by ×1.4!',
      zh: '经过起点时名下地产全部 ×1.4！',
      ru: 'Проход через Старт умножает все ваши объекты на ×1.4!',
      es: '¡Pasar por la Salida multiplica todas tus propiedades ×1.4!',
    },
    on: { passStart: { at: 30, run: (c) => { c.boostEstates(0.4, 50, 100); } } },
  },
  {
    id: 'angel_syndicate', shelf: 48, icon: '👼', rarity: 'common', archetype: 'tycoon', price: 360,
    name: { en: 'Angel Syndicate', zh: '天使投资联盟', ru: 'Синдикат ангелов', es: 'Sindicato de ángeles' },
    desc: {
      en: 'Investing rebates +$45 × Act per remaining turn in this Act',
      zh: '注资时按本幕剩余回合每回合返 +$45 × 幕数',
      ru: 'Вложение возвращает +$45 × акт за каждый оставшийся ход акта',
      es: 'Invertir reembolsa +$45 × acto por cada turno que quede en el acto',
    },
    on: { invested: { at: 90, run: (c) => { if (c.run.turnsRemaining > 0) c.cash(45 * c.A * c.run.turnsRemaining * c.m); } } },
  },
  {
    id: 'diamond_district_deed', shelf: 49, icon: '💎', rarity: 'legendary', archetype: 'tycoon', price: 1150,
    name: { en: 'Diamond District Deed', zh: '钻石区地契', ru: 'Купчая Алмазного квартала', es: 'Escritura del Distrito de Diamantes' },
    desc: {
      en: 'Own 2+ Lv.4+ landmarks: permanent ×1.4 Relic multiplier!',
      zh: '拥有 2 处 4 级以上地标：遗物倍率永久 ×1.4！',
      ru: '2+ достопримечательности ур. 4+: постоянный множитель реликвий ×1.4!',
      es: '¡Con 2+ monumentos Nv.4+: multiplicador de reliquias ×1.4 permanente!',
    },
    on: {
      turnMultipliers: { at: 30, run: (c) => {
        c.relic.activeTurnEstateMult = c.estates().filter((s) => c.isTall(s)).length >= 2 ? 1.4 : 1;
      } },
      relicMult: { at: 20, run: (c) => c.relic.activeTurnEstateMult },
    },
  },
  {
    id: 'green_bond_yield', shelf: 50, icon: '🌿', rarity: 'common', archetype: 'tycoon', price: 390,
    name: { en: 'Green Bond Yield', zh: '绿色债券收益', ru: 'Доход зелёных облигаций', es: 'Rendimiento de bonos verdes' },
    desc: {
      en: 'Pentacles cards pay +$280 × Act & boost a random estate +12%',
      zh: '星币牌付 +$280 × 幕数 并使随机地产 +12%',
      ru: 'Карты пентаклей платят +$280 × акт и поднимают случайный объект на +12%',
      es: 'Las cartas de oros pagan +$280 × acto y revalorizan una propiedad al azar +12%',
    },
    on: {
      cardPlayed: { at: 210, run: (c) => {
        if (c.facts.suit !== 'pentacles') return;
        c.cash(280 * c.A * c.m);
        const s = c.pickEstate(c.estates());
        if (s) c.multiplyPool(s, 1.12);
      } },
    },
  },
  {
    id: 'commercial_lease_lock', shelf: 51, icon: '🔑', rarity: 'rare', archetype: 'tycoon', price: 520,
    name: { en: 'Commercial Lease Lock', zh: '商业租约锁', ru: 'Замок коммерческой аренды', es: 'Contrato de arrendamiento blindado' },
    desc: {
      en: 'Investing grants +1🛡️ (or +$500 × Act cash if shields full)',
      zh: '注资获得 +1🛡️（护盾满时改为 +$500 × 幕数 现金）',
      ru: 'Вложение даёт +1🛡️ (или +$500 × акт, если щиты полны)',
      es: 'Invertir da +1🛡️ (o +$500 × acto si los escudos están llenos)',
    },
    on: {
      invested: { at: 100, run: (c) => {
        if (c.addShield()) c.trigger(c.t.shieldNote());
        else c.cash(500 * c.A * c.m);
      } },
    },
  },
  {
    id: 'tokyo_bullet_rail', shelf: 52, icon: '🚅', rarity: 'rare', archetype: 'tycoon', price: 610,
    name: { en: 'Shinkansen Rail Pass', zh: '新干线通票', ru: 'Проездной на синкансэн', es: 'Pase del Shinkansen' },
    desc: {
      en: 'Playing 5+ step cards surges all your owned estates +15%',
      zh: '打出 5 步以上的牌使名下地产全部 +15%',
      ru: 'Карты на 5+ шагов поднимают все ваши объекты на +15%',
      es: 'Las cartas de 5+ pasos revalorizan todas tus propiedades +15%',
    },
    on: { cardPlayed: { at: 220, run: (c) => { if (c.facts.steps >= 5 && c.E > 0) c.boostEstates(0.15, 30, 100); } } },
  },
  {
    id: 'paris_haut_couture', shelf: 53, icon: '👗', rarity: 'rare', archetype: 'tycoon', price: 590,
    name: { en: 'Paris Haute Couture', zh: '巴黎高定', ru: 'Парижская высокая мода', es: 'Alta costura de París' },
    desc: {
      en: '+40% bonus on cash payouts & siphon 15% of payout from Boss',
      zh: '现金兑付 +40%，并从 Boss 抽走兑付额的 15%',
      ru: '+40% к денежным выплатам и 15% выплаты отнимается у босса',
      es: '+40% en pagos en efectivo y le quitas al jefe el 15% del pago',
    },
    on: {
      cashPayout: { at: 30, run: (c) => {
        c.cash(Math.max(40, Math.round(c.amount * 0.4 * c.m)));
        c.drain(Math.round(c.amount * 0.15));
        c.paid = true;
      } },
    },
  },
  {
    id: 'dubai_palm_crown', shelf: 54, icon: '🌴', rarity: 'legendary', archetype: 'tycoon', price: 980,
    name: { en: 'Palm Jumeirah Crown', zh: '棕榈岛王冠', ru: 'Корона Пальмы Джумейры', es: 'Corona de Palm Jumeirah' },
    desc: {
      en: 'Multiplies all Act Clear & Speed Bonus cash by ×2.5!',
      zh: '所有过关与速通奖金 ×2.5！',
      ru: 'Все бонусы за акт и скорость умножаются на ×2.5!',
      es: '¡Multiplica ×2.5 los bonos de fin de acto y de velocidad!',
    },
    passive: { clearBonusMult: 2.5 },
  },
];
