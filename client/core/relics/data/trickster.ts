// Trickster relics: suits, steps, seals and the deck. One row per relic: catalogue entry, texts, triggers.
import { isSuitCard, isTrap } from '../cardFacts';
import type { RelicRow } from '../types';

export const TRICKSTER_RELICS: readonly RelicRow[] = [
  {
    id: 'banana_wholesaler', shelf: 27, icon: '🍌', rarity: 'common', archetype: 'trickster', price: 350,
    name: { en: '24K Peel Wholesaler', zh: '24K 香蕉皮批发商', ru: 'Оптовик золотой кожуры', es: 'Mayorista de cáscaras 24K' },
    desc: {
      en: 'Each street trap boosts all your estates +$180',
      zh: '每个街头陷阱使名下地产全部 +$180',
      ru: 'Каждая уличная ловушка повышает все ваши объекты на +$180',
      es: 'Cada trampa callejera sube todas tus propiedades +$180',
    },
    on: {
      prank: { at: 40, run: (c) => {
        if (!isTrap(c.kind)) return;
        const add = Math.round(180 * c.golden);
        for (const s of c.estates()) c.setPool(s, c.pool(s) + add);
        c.markBoard();
        c.trigger(c.t.cashNote(add));
      } },
    },
  },
  {
    id: 'crossroads_compass', shelf: 28, icon: '🧭', rarity: 'common', archetype: 'trickster', price: 380,
    name: { en: 'Crossroads Compass', zh: '十字路口罗盘', ru: 'Компас перекрёстков', es: 'Brújula del cruce' },
    desc: {
      en: 'Steering at Crossroads grants +$260 & +1🛡️',
      zh: '在路口转向获得 +$260 与 +1🛡️',
      ru: 'Поворот на перекрёстке даёт +$260 и +1🛡️',
      es: 'Girar en un cruce da +$260 y +1🛡️',
    },
    on: { crossroads: { at: 10, run: (c) => { c.addShield(); c.cash(260 * c.m); } } },
  },
  {
    id: 'major_arcana_amp', shelf: 29, icon: '🔮', rarity: 'rare', archetype: 'trickster', price: 580,
    name: { en: 'Major Arcana Amp', zh: '大阿卡纳增幅器', ru: 'Усилитель старших арканов', es: 'Amplificador de Arcanos Mayores' },
    desc: {
      en: 'Major Arcana grants +$420 & upgrades 1 estate',
      zh: '大阿卡纳给予 +$420 并升级 1 处地产',
      ru: 'Старший аркан даёт +$420 и улучшает 1 объект',
      es: 'Un Arcano Mayor da +$420 y mejora 1 propiedad',
    },
    on: {
      cardPlayed: { at: 60, run: (c) => {
        if (!c.facts.major) return;
        c.cash(420 * c.m);
        const s = c.pickEstate(c.estates());
        if (s) { c.raiseLevel(s); c.multiplyPool(s, 1.25); }
      } },
    },
  },
  {
    id: 'minimalist_deck', shelf: 30, icon: '✂️', rarity: 'rare', archetype: 'trickster', price: 620,
    name: { en: 'Minimalist Deck Craft', zh: '极简牌组工艺', ru: 'Искусство минимализма', es: 'Arte del mazo minimalista' },
    desc: {
      en: 'When deck ≤ 72 cards or 1+ card shredded, every play pays +$280',
      zh: '牌组 ≤ 72 张或已销毁 1 张以上时，每次出牌付 +$280',
      ru: 'При колоде ≤ 72 карт или 1+ уничтоженной карте каждый ход платит +$280',
      es: 'Con mazo ≤ 72 cartas o 1+ carta destruida, cada jugada paga +$280',
    },
    on: {
      cardPlayed: { at: 40, run: (c) => { if (c.run.runDeck.length <= 72 || c.run.cardsDestroyedThisRun > 0) c.cash(280 * c.m); } },
    },
  },
  {
    id: 'golden_hand_midas', shelf: 31, icon: '✨', rarity: 'legendary', archetype: 'trickster', price: 900,
    name: { en: 'Touch of Midas', zh: '迈达斯之触', ru: 'Прикосновение Мидаса', es: 'Toque de Midas' },
    desc: {
      en: 'Sealed or ✨2x cards trigger +$500 golden crit',
      zh: '封印或 ✨2x 牌触发 +$500 黄金暴击',
      ru: 'Карты с печатью или ✨2x дают золотой крит +$500',
      es: 'Las cartas selladas o ✨2x disparan un crítico dorado de +$500',
    },
    on: { cardPlayed: { at: 30, run: (c) => { if (c.facts.golden || c.facts.pranked) c.cash(500 * c.m); } } },
  },
  {
    id: 'tax_haven_lawyer', shelf: 32, icon: '⚖️', rarity: 'common', archetype: 'trickster', price: 380,
    name: { en: 'Tax-Haven Counsel', zh: '避税天堂律师', ru: 'Юрист налоговой гавани', es: 'Abogado de paraíso fiscal' },
    desc: {
      en: '+2🛡️ each Act; each active shield pays +$150 × Act/play',
      zh: '每幕 +2🛡️；每面护盾每次出牌付 +$150 × 幕数',
      ru: '+2🛡️ каждый акт; каждый щит платит +$150 × акт за ход',
      es: '+2🛡️ cada acto; cada escudo activo paga +$150 × acto por jugada',
    },
    on: { cardPlayed: { at: 130, run: (c) => { if (c.player.shields > 0) c.cash(c.player.shields * 150 * c.A * c.m); } } },
    passive: { shieldCap: 7, actShields: 2 },
  },
  {
    id: 'tarot_prism', shelf: 33, icon: '💎', rarity: 'legendary', archetype: 'trickster', price: 1050,
    name: { en: 'Arcana Refraction Prism', zh: '奥秘折射棱镜', ru: 'Призма преломления арканов', es: 'Prisma de refracción arcana' },
    desc: {
      en: 'Playing Major Arcana boosts this turn Relic gains ×1.6',
      zh: '打出大阿卡纳时本回合遗物收益 ×1.6',
      ru: 'Старший аркан умножает доходы реликвий в этом ходу на ×1.6',
      es: 'Jugar un Arcano Mayor multiplica las ganancias de reliquias del turno ×1.6',
    },
    on: {
      turnMultipliers: { at: 10, run: (c) => { c.relic.activeTurnPrismMult = c.facts.major ? 1.6 : 1; } },
      cardPlayed: { at: 10, run: (c) => { if (c.facts.major) c.trigger(c.t.multNote(1.6)); } },
    },
  },
  {
    id: 'lucky_seven_die', shelf: 34, icon: '🎰', rarity: 'common', archetype: 'trickster', price: 400,
    name: { en: 'Lucky Odd Chip', zh: '幸运奇数筹码', ru: 'Фишка нечётной удачи', es: 'Ficha de la suerte impar' },
    desc: {
      en: 'Odd-step cards (1/3/5/7) grant +$320 × Act cash',
      zh: '奇数步牌（1/3/5/7）给予 +$320 × 幕数',
      ru: 'Нечётные карты шагов (1/3/5/7) дают +$320 × акт',
      es: 'Las cartas de pasos impares (1/3/5/7) dan +$320 × acto',
    },
    on: { cardPlayed: { at: 140, run: (c) => { if (c.facts.steps % 2 === 1) c.cash(320 * c.A * c.m); } } },
  },
  {
    id: 'even_hedge_fund', shelf: 35, icon: '📊', rarity: 'common', archetype: 'trickster', price: 400,
    name: { en: 'Even-Step Hedge Fund', zh: '偶数步对冲基金', ru: 'Хедж-фонд чётных шагов', es: 'Fondo de cobertura par' },
    desc: {
      en: 'Even-step cards (2/4/6/8) compound your estates +10%',
      zh: '偶数步牌（2/4/6/8）使名下地产复利 +10%',
      ru: 'Чётные карты шагов (2/4/6/8) наращивают ваши объекты на +10%',
      es: 'Las cartas de pasos pares (2/4/6/8) revalorizan tus propiedades +10%',
    },
    on: {
      cardPlayed: { at: 150, run: (c) => { if (c.facts.steps > 0 && c.facts.steps % 2 === 0 && c.E > 0) c.boostEstates(0.1, 25, 100); } },
    },
  },
  {
    id: 'mirror_arcana', shelf: 36, icon: '🪞', rarity: 'legendary', archetype: 'trickster', price: 1000,
    name: { en: 'Mirror of Arcana', zh: '奥秘之镜', ru: 'Зеркало арканов', es: 'Espejo arcano' },
    desc: {
      en: 'Playing ✨2x cards multiplies your top estate by ×1.5',
      zh: '打出 ✨2x 牌时最值钱的地产 ×1.5',
      ru: 'Карты ✨2x умножают ваш лучший объект на ×1.5',
      es: 'Las cartas ✨2x multiplican tu mejor propiedad ×1.5',
    },
    on: {
      cardPlayed: { at: 160, run: (c) => {
        if (!c.facts.golden || c.E === 0) return;
        const top = c.topEstate()!;
        c.setPool(top, c.pool(top) + Math.round(Math.max(150, c.pool(top)) * 0.5));
        c.trigger(c.t.boostNote(50));
      } },
    },
  },
  {
    id: 'black_market_vip', shelf: 37, icon: '💳', rarity: 'rare', archetype: 'trickster', price: 520,
    name: { en: 'Black Market Black Card', zh: '黑市黑卡', ru: 'Чёрная карта Чёрного рынка', es: 'Tarjeta negra del mercado' },
    desc: {
      en: 'Permanent 30% discount across all Black Market goods',
      zh: '黑市所有商品永久 7 折',
      ru: 'Постоянная скидка 30% на все товары Чёрного рынка',
      es: 'Descuento permanente del 30% en todo el Mercado Negro',
    },
    passive: { shopPriceMult: 0.7 },
  },
  {
    id: 'time_turner_watch', shelf: 38, icon: '⏱️', rarity: 'rare', archetype: 'trickster', price: 640,
    name: { en: 'Wall St. Chronometer', zh: '华尔街计时表', ru: 'Хронометр Уолл-стрит', es: 'Cronómetro de Wall St.' },
    desc: {
      en: 'Start every Act with +3 extra turns',
      zh: '每幕开始多 +3 回合',
      ru: 'Каждый акт начинается с +3 ходами',
      es: 'Empieza cada acto con +3 turnos extra',
    },
    passive: { actTurns: 3 },
  },
  {
    id: 'card_shredder_pro', shelf: 39, icon: '🗑️', rarity: 'rare', archetype: 'trickster', price: 580,
    name: { en: 'Pro Document Shredder', zh: '专业碎纸机', ru: 'Профи-шредер документов', es: 'Trituradora profesional' },
    desc: {
      en: '+$160 × Act on every play per card trimmed below 78',
      zh: '牌组每比 78 张少一张，每次出牌 +$160 × 幕数',
      ru: '+$160 × акт за ход за каждую карту ниже 78',
      es: '+$160 × acto por jugada por cada carta por debajo de 78',
    },
    on: {
      cardPlayed: { at: 50, run: (c) => {
        const k = Math.min(16, Math.max(0, 78 - c.run.runDeck.length) + c.run.cardsDestroyedThisRun);
        if (k > 0) c.cash(160 * c.A * k * c.m);
      } },
    },
  },
  {
    id: 'crossroads_tollgate', shelf: 40, icon: '🚧', rarity: 'rare', archetype: 'trickster', price: 560,
    name: { en: 'Crossroads Tollgate', zh: '路口收费站', ru: 'Застава перекрёстков', es: 'Peaje del cruce' },
    desc: {
      en: 'Steering at Crossroads boosts all your estates +18%',
      zh: '在路口转向使名下地产全部 +18%',
      ru: 'Поворот на перекрёстке повышает все ваши объекты на +18%',
      es: 'Girar en un cruce revaloriza todas tus propiedades +18%',
    },
    on: { crossroads: { at: 20, run: (c) => { c.boostEstates(0.18, 40, 100); } } },
  },
  {
    id: 'arcana_catalyst', shelf: 68, icon: '⚗️', rarity: 'legendary', archetype: 'trickster', price: 1050,
    name: { en: 'Arcana Catalyst', zh: '奥秘催化剂', ru: 'Катализатор арканов', es: 'Catalizador arcano' },
    desc: {
      en: '+1 Hand Size! Every Major Arcana played multiplies ALL owned estates by ×1.2!',
      zh: '手牌上限 +1！每打出大阿卡纳，名下地产全部 ×1.2！',
      ru: '+1 к руке! Каждый старший аркан умножает ВСЕ ваши объекты на ×1.2!',
      es: '¡+1 carta en mano! Cada Arcano Mayor multiplica TODAS tus propiedades ×1.2',
    },
    on: { cardPlayed: { at: 280, run: (c) => { if (c.facts.major && c.E > 0) c.boostEstates(0.2, 40, 100); } } },
    passive: { handSize: 1 },
  },
  {
    id: 'suit_wands_furnace', shelf: 69, icon: '🔥', rarity: 'common', archetype: 'trickster', price: 360,
    name: { en: 'Wands Flame Furnace', zh: '权杖烈焰熔炉', ru: 'Горнило жезлов', es: 'Horno de bastos' },
    desc: {
      en: 'Wands suit cards pay +$260 × Act burst cash',
      zh: '权杖牌爆发 +$260 × 幕数 现金',
      ru: 'Карты жезлов платят +$260 × акт',
      es: 'Las cartas de bastos pagan +$260 × acto',
    },
    on: { cardPlayed: { at: 290, run: (c) => { if (c.facts.suit === 'wands') c.cash(260 * c.A * c.m); } } },
  },
  {
    id: 'suit_cups_chalice', shelf: 70, icon: '🏆', rarity: 'common', archetype: 'trickster', price: 420,
    name: { en: 'Cups Overflow Chalice', zh: '圣杯满溢之杯', ru: 'Переполненная чаша кубков', es: 'Cáliz desbordante de copas' },
    desc: {
      en: 'Cups suit cards grow your cash by +6% (cap $50,000)',
      zh: '圣杯牌使现金 +6%（上限 $50,000）',
      ru: 'Карты кубков увеличивают наличные на +6% (до $50,000)',
      es: 'Las cartas de copas aumentan tu efectivo +6% (tope $50,000)',
    },
    on: {
      cardPlayed: { at: 300, run: (c) => {
        if (c.facts.suit === 'cups' && c.player.money > 0) {
          c.cash(Math.min(50000, Math.max(80, Math.round(c.player.money * 0.06 * c.golden))));
        }
      } },
    },
  },
  {
    id: 'suit_swords_arbitrage', shelf: 71, icon: '⚔️', rarity: 'common', archetype: 'trickster', price: 390,
    name: { en: 'Swords Arbitrage', zh: '宝剑套利', ru: 'Арбитраж мечей', es: 'Arbitraje de espadas' },
    desc: {
      en: 'Swords cards grant +$300 × Act & cut Boss cash -$250 × Act',
      zh: '宝剑牌给予 +$300 × 幕数 并削减 Boss $250 × 幕数',
      ru: 'Карты мечей дают +$300 × акт и срезают наличные босса на $250 × акт',
      es: 'Las cartas de espadas dan +$300 × acto y recortan $250 × acto al jefe',
    },
    on: {
      cardPlayed: { at: 310, run: (c) => {
        if (c.facts.suit !== 'swords') return;
        c.cash(300 * c.A * c.m);
        c.drain(250 * c.A);
      } },
    },
  },
  {
    id: 'suit_pentacles_mint', shelf: 72, icon: '🪙', rarity: 'common', archetype: 'trickster', price: 400,
    name: { en: 'Pentacles Mint Die', zh: '星币铸币模', ru: 'Монетный штамп пентаклей', es: 'Troquel de oros' },
    desc: {
      en: 'Pentacles cards boost ALL owned estates by +10%',
      zh: '星币牌使名下地产全部 +10%',
      ru: 'Карты пентаклей поднимают ВСЕ ваши объекты на +10%',
      es: 'Las cartas de oros revalorizan TODAS tus propiedades +10%',
    },
    on: { cardPlayed: { at: 320, run: (c) => { if (c.facts.suit === 'pentacles' && c.E > 0) c.boostEstates(0.1, 25, 100); } } },
  },
  {
    id: 'quantum_dice_box', shelf: 73, icon: '🎲', rarity: 'rare', archetype: 'trickster', price: 580,
    name: { en: 'Quantum Reroll Box', zh: '量子重掷盒', ru: 'Квантовая шкатулка', es: 'Caja de renovación cuántica' },
    desc: {
      en: '50% off Black Market rerolls; each reroll adds +0.08× Relic mult (max +0.8×)',
      zh: '黑市刷新半价；每次刷新遗物倍率 +0.08×（最多 +0.8×）',
      ru: 'Обновления Чёрного рынка −50%; каждое даёт +0.08× к множителю реликвий (макс. +0.8×)',
      es: 'Renovar el Mercado Negro cuesta 50% menos; cada renovación suma +0.08× al multiplicador de reliquias (máx. +0.8×)',
    },
    on: { relicMult: { at: 50, run: (c) => 1 + Math.min(0.8, 0.08 * c.run.totalShopRerolls) } },
    passive: { rerollPriceMult: 0.5 },
  },
  {
    id: 'midas_compound_seal', shelf: 74, icon: '👑', rarity: 'legendary', archetype: 'trickster', price: 1120,
    name: { en: 'Midas Compound Seal', zh: '迈达斯复利印', ru: 'Печать сложного процента Мидаса', es: 'Sello compuesto de Midas' },
    desc: {
      en: 'Playing ✨2x Golden cards grows your cash by +15% (cap $150K)!',
      zh: '打出 ✨2x 黄金牌使现金 +15%（上限 $150K）！',
      ru: 'Золотые карты ✨2x увеличивают наличные на +15% (до $150K)!',
      es: '¡Las cartas doradas ✨2x aumentan tu efectivo +15% (tope $150K)!',
    },
    on: {
      cardPlayed: { at: 330, run: (c) => {
        if (c.facts.golden && c.player.money > 0) c.cash(Math.min(150000, Math.max(250, Math.round(c.player.money * 0.15))));
      } },
    },
  },
  {
    id: 'fool_wild_joker', shelf: 75, icon: '🃏', rarity: 'legendary', archetype: 'trickster', price: 1180,
    name: { en: 'Fool Wild Joker', zh: '愚者百搭小丑', ru: 'Шут-джокер', es: 'Comodín del Loco' },
    desc: {
      en: '+12% global Relic multiplier per Sealed or ✨2x card in your deck!',
      zh: '牌组中每张封印或 ✨2x 牌，全局遗物倍率 +12%！',
      ru: '+12% к общему множителю реликвий за каждую карту с печатью или ✨2x в колоде!',
      es: '¡+12% al multiplicador global de reliquias por cada carta sellada o ✨2x del mazo!',
    },
    on: {
      relicMult: { at: 60, run: (c) => 1 + 0.12 * c.run.runDeck.filter((card) => card.goldenSeal === true || !!card.prankAffix).length },
    },
  },
  {
    id: 'hourglass_leverage', shelf: 76, icon: '⏳', rarity: 'rare', archetype: 'trickster', price: 520,
    name: { en: 'Hourglass Leverage', zh: '沙漏杠杆', ru: 'Песочные часы плеча', es: 'Reloj de arena apalancado' },
    desc: {
      en: 'Early Act cashouts earn +150% extra Speed Bonus cash!',
      zh: '提前结算本幕，速通奖金额外 +150%！',
      ru: 'Ранний выход из акта даёт +150% к бонусу за скорость!',
      es: '¡Cobrar pronto en un acto da +150% extra de bono de velocidad!',
    },
    passive: { speedBonusMult: 2.5 },
  },
  {
    id: 'crossroads_oracle', shelf: 77, icon: '🧭', rarity: 'rare', archetype: 'trickster', price: 580,
    name: { en: 'Crossroads Oracle', zh: '路口神谕', ru: 'Оракул перекрёстков', es: 'Oráculo del cruce' },
    desc: {
      en: 'Crossroads turns pay +$450 × Act & upgrade 1 estate +1★',
      zh: '路口转向付 +$450 × 幕数 并使 1 处地产 +1★',
      ru: 'Ходы на перекрёстке платят +$450 × акт и улучшают 1 объект на +1★',
      es: 'Los turnos en un cruce pagan +$450 × acto y mejoran 1 propiedad +1★',
    },
    on: {
      crossroads: { at: 30, run: (c) => {
        c.cash(450 * c.A * c.m);
        const s = c.pickEstate(c.estates());
        if (s) c.raiseLevel(s);
      } },
    },
  },
  {
    id: 'deck_alchemist', shelf: 78, icon: '🧪', rarity: 'rare', archetype: 'trickster', price: 600,
    name: { en: 'Deck Alchemist Vial', zh: '牌组炼金瓶', ru: 'Склянка алхимика колоды', es: 'Frasco del alquimista' },
    desc: {
      en: '+1 Hand Size & +1 Discard/Act; bonus cash per Major Arcana held',
      zh: '手牌上限 +1、每幕弃牌 +1；按持有的大阿卡纳数给予奖金',
      ru: '+1 к руке и +1 сброс за акт; бонус наличными за каждый старший аркан в руке',
      es: '+1 carta en mano y +1 descarte por acto; bono en efectivo por cada Arcano Mayor en mano',
    },
    on: {
      cardPlayed: { at: 340, run: (c) => {
        const n = c.run.runDeck.filter((card) => !isSuitCard(card.cardId)).length;
        if (n > 0) c.cash(n * 140 * c.A * c.m);
      } },
    },
    passive: { handSize: 1, discards: 1 },
  },
  {
    id: 'golden_ratio_spiral', shelf: 79, icon: '🌀', rarity: 'legendary', archetype: 'trickster', price: 1100,
    name: { en: 'Golden Ratio Spiral', zh: '黄金比例螺旋', ru: 'Спираль золотого сечения', es: 'Espiral áurea' },
    desc: {
      en: 'Every 5th card played triggers a ×2.5 Golden Ratio Relic surge!',
      zh: '每第 5 张牌触发 ×2.5 黄金比例遗物暴涨！',
      ru: 'Каждая 5-я карта вызывает всплеск реликвий ×2.5!',
      es: '¡Cada 5.ª carta jugada desata un impulso de reliquias ×2.5!',
    },
    on: {
      turnMultipliers: { at: 20, run: (c) => { c.relic.activeTurnGoldenRatioMult = c.run.totalCardsPlayed % 5 === 0 ? 2.5 : 1; } },
      cardPlayed: { at: 20, run: (c) => { if (c.relic.activeTurnGoldenRatioMult > 1) c.trigger(c.t.multNote(2.5)); } },
    },
  },
  {
    id: 'infinity_ticker_tape', shelf: 80, icon: '♾️', rarity: 'legendary', archetype: 'trickster', price: 1250,
    name: { en: 'Infinity Ticker Tape', zh: '无限行情纸带', ru: 'Бесконечная биржевая лента', es: 'Cinta bursátil infinita' },
    desc: {
      en: 'Endless relic: compounds ×1.25 global Relic multiplier per Endless Act!',
      zh: '无尽遗物：每个无尽幕全局遗物倍率复利 ×1.25！',
      ru: 'Бесконечная реликвия: +×1.25 к общему множителю реликвий за каждый бесконечный акт!',
      es: 'Reliquia infinita: ¡suma ×1.25 al multiplicador global de reliquias por cada acto infinito!',
    },
    on: {
      relicMult: { at: 70, run: (c) => (c.run.currentAct.actNumber >= 9 ? 1.25 ** (c.run.currentAct.actNumber - 8) : 1) },
    },
  },
];
