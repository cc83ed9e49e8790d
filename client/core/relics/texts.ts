// Banners of relics, combos, headlines and boss traits in Chinese, English, Russian and Spanish.
import { formatBannerMoney as $ } from './money';

export type Pick = (zh: string, en: string, ru?: string, es?: string) => string;
export const englishPick: Pick = (_zh, en) => en;

const SUIT_ICON: Record<string, string> = { major: '✨', wands: '🔥', cups: '🏆', swords: '⚔️', pentacles: '🪙' };

export function relicTexts(p: Pick = englishPick) {
  return {
    flush: (suit: string, chain: number, combo: number, cash: number) => {
      const i = SUIT_ICON[suit] ?? '✨';
      return p(`${i} 塔罗同花 ×${chain}（×${combo}）！+${$(cash)}`, `${i} Tarot Flush ×${chain} (×${combo})! +${$(cash)}`,
        `${i} Таро-флеш ×${chain} (×${combo})! +${$(cash)}`, `${i} ¡Color de tarot ×${chain} (×${combo})! +${$(cash)}`);
    },
    straight: () => p('🏎️ 涡轮步数顺子！免费 +1⏳ 回合，全部地盘 +15%！', '🏎️ Turbo Step Straight! Free +1⏳ Turn & +15% All Turf!',
      '🏎️ Турбо-стрит шагов! +1⏳ ход и +15% всем участкам!', '🏎️ ¡Escalera turbo! +1⏳ turno gratis y +15% a todo terreno!'),
    reversedAwards: (cash: number) => p(`📸 狗仔之夜！逆位捣蛋抢到 ${$(cash)} 并 +1🛡️！`, `📸 Paparazzi Night! Reversed Mischief yoinked ${$(cash)} & +1🛡️!`,
      `📸 Ночь папарацци! Перевёрнутая шалость урвала ${$(cash)} и +1🛡️!`, `📸 ¡Noche de paparazzi! La travesura invertida arrebató ${$(cash)} y +1🛡️!`),
    reversedYoink: (cash: number) => p(`🔮 逆位捣蛋 ×1.35！倒退并抢到 ${$(cash)}！`, `🔮 Reversed Mischief ×1.35! Backtrack & Yoinked ${$(cash)}!`,
      `🔮 Перевёрнутая шалость ×1.35! Откат и добыча ${$(cash)}!`, `🔮 ¡Travesura invertida ×1.35! ¡Retroceso y botín de ${$(cash)}!`),
    reversedBroke: (cash: number) => p(`🔮 逆位捣蛋 ×1.35！+${$(cash)}`, `🔮 Reversed Mischief ×1.35! +${$(cash)}`,
      `🔮 Перевёрнутая шалость ×1.35! +${$(cash)}`, `🔮 ¡Travesura invertida ×1.35! +${$(cash)}`),
    golden: (cash: number) => p(`✨ 黄金封印 +${$(cash)}！`, `✨ Golden Seal +${$(cash)}!`, `✨ Золотая печать +${$(cash)}!`, `✨ ¡Sello dorado +${$(cash)}!`),
    tarotCraze: (cash: number) => p(`🔮 午夜塔罗狂热 ×1.5！大阿卡纳 +${$(cash)}！`, `🔮 Midnight Tarot Craze ×1.5! Major Arcana +${$(cash)}!`,
      `🔮 Полуночное таро ×1.5! Старший аркан +${$(cash)}!`, `🔮 ¡Locura del tarot ×1.5! Arcano mayor +${$(cash)}!`),
    raccoonFest: (cash: number) => p(`🦝 浣熊节！捣蛋浣熊敲了对手 +${$(cash)}！`, `🦝 Raccoon Fest! Rogue Raccoon bonked Rival for +${$(cash)}!`,
      `🦝 Фестиваль енотов! Енот стукнул соперника на +${$(cash)}!`, `🦝 ¡Fiesta mapache! ¡Un mapache golpeó al rival por +${$(cash)}!`),
    spire: (s: number, cash: number, shield: boolean) => p(`🔮 灵魂尖塔脉冲 ×${s}！+${$(cash)}${shield ? ' · +1🛡️' : ''}`,
      `🔮 Spirit Spire Pulse ×${s}! +${$(cash)}${shield ? ' · +1🛡️' : ''}`,
      `🔮 Импульс шпиля духа ×${s}! +${$(cash)}${shield ? ' · +1🛡️' : ''}`,
      `🔮 ¡Pulso de aguja espiritual ×${s}! +${$(cash)}${shield ? ' · +1🛡️' : ''}`),
    viralRebate: (cash: number) => p(`🏠 网红地盘热！返现 25%（+${$(cash)}）`, `🏠 Viral Turf Boom! 25% Rebate (+${$(cash)})`,
      `🏠 Вирусный бум участков! Возврат 25% (+${$(cash)})`, `🏠 ¡Boom viral de terrenos! Reembolso 25% (+${$(cash)})`),
    monopoly: (size: number, mult: number, cash: number) => p(`👑 ${size} 格地盘垄断！×${mult} 价值（+${$(cash)}）`,
      `👑 ${size}-Turf Block Monopoly! ×${mult} Value (+${$(cash)})`, `👑 Монополия из ${size} участков! ×${mult} ценность (+${$(cash)})`,
      `👑 ¡Monopolio de ${size} terrenos! ×${mult} valor (+${$(cash)})`),
    chain: (mult: number, cash: number) => p(`🔗 网红地盘链！相邻地盘 ×${mult}（+${$(cash)}）`, `🔗 Viral Turf Chain! Adjacent Turf ×${mult} (+${$(cash)})`,
      `🔗 Вирусная цепь участков! Соседние ×${mult} (+${$(cash)})`, `🔗 ¡Cadena viral de terrenos! Contiguos ×${mult} (+${$(cash)})`),
    monolith: (space: string, pool: number) => p(`💎 财富巨石显现！[${space}] 涨到 ${$(pool)}（×1.3）！`,
      `💎 Wealth Monolith Manifested! [${space}] surged to ${$(pool)} (×1.3)!`,
      `💎 Монолит богатства явлен! [${space}] вырос до ${$(pool)} (×1.3)!`, `💎 ¡Monolito de riqueza! [${space}] subió a ${$(pool)} (×1.3)!`),
    spireAwakened: (space: string, cash: number) => p(`🔮 灵魂尖塔觉醒！[${space}] +${$(cash)} 与 +1🛡️，每回合脉冲！`,
      `🔮 Spirit Spire Awakened! [${space}] +${$(cash)} & +1🛡️, pulses every turn!`,
      `🔮 Шпиль духа пробуждён! [${space}] +${$(cash)} и +1🛡️, пульсирует каждый ход!`,
      `🔮 ¡Aguja espiritual despierta! [${space}] +${$(cash)} y +1🛡️, ¡late cada turno!`),
    bananaApocalypse: (cash: number) => p(`🍌 香蕉末日 ×1.6！捣蛋奖金 +${$(cash)}！`, `🍌 Banana Apocalypse ×1.6! Mischief Bonus +${$(cash)}!`,
      `🍌 Банановый апокалипсис ×1.6! Бонус за шалость +${$(cash)}!`, `🍌 ¡Apocalipsis banana ×1.6! ¡Bono de travesura +${$(cash)}!`),
    rivalChainToll: (bot: string, cash: number) => p(`👑 ${bot} 撞上你的网红地盘链！额外过路费 +${$(cash)}！`,
      `👑 ${bot} hit your Viral Turf Chain! Bonus Toll +${$(cash)}!`, `👑 ${bot} попал в вашу цепь участков! Бонусный сбор +${$(cash)}!`,
      `👑 ¡${bot} cayó en tu cadena de terrenos! ¡Peaje extra +${$(cash)}!`),
    confetti: (cash: number) => p(`✨ 彩纸现金雨！经过起点奖励 +${$(cash)}！`, `✨ Confetti Cash Rain! Pass-Start Bonus +${$(cash)}!`,
      `✨ Денежный дождь из конфетти! Бонус за Старт +${$(cash)}!`, `✨ ¡Lluvia de confeti! ¡Bono por pasar la salida +${$(cash)}!`),
    // boss traits
    steady: (cash: number) => p(`💼 对手拿到街头内幕 +${$(cash)}！`, `💼 Rival scored a street tip +${$(cash)}!`,
      `💼 Соперник получил уличную наводку +${$(cash)}!`, `💼 ¡El rival consiguió un soplo callejero +${$(cash)}!`),
    paparazziBlocked: () => p('🛡️ 护盾挡住了对手的狗仔伏击！', "🛡️ Shield blocked Rival's paparazzi ambush!",
      '🛡️ Щит отразил засаду папарацци!', '🛡️ ¡El escudo bloqueó la emboscada de paparazzi!'),
    paparazziCaught: (cash: number) => p(`📸 被狗仔拍到！封口费 -${$(cash)}！`, `📸 Caught by Paparazzi! Hush fee -${$(cash)}!`,
      `📸 Пойман папарацци! Плата за молчание -${$(cash)}!`, `📸 ¡Pillado por paparazzi! Tarifa de silencio -${$(cash)}!`),
    landlord: (n: number) => p(`👑 维多利亚炫耀租金（${n} 处地产 +12%）！`, `👑 Victoria flexed rents (+12% on ${n} estates)!`,
      `👑 Виктория подняла аренду (+12% на ${n} владениях)!`, `👑 ¡Victoria subió las rentas (+12% en ${n} fincas)!`),
    trapper: () => p('🍌 斯利克在你前方放了香蕉陷阱！', '🍌 Slick planted a banana trap ahead of you!',
      '🍌 Слик подложил банановую ловушку впереди!', '🍌 ¡Slick puso una trampa de plátano delante de ti!'),
    quant: (cash: number) => p(`🤖 健二开动印钞机 +${$(cash)}！`, `🤖 Kenji fired up Cash Printer +${$(cash)}!`,
      `🤖 Кэндзи запустил денежный станок +${$(cash)}!`, `🤖 ¡Kenji encendió la imprenta +${$(cash)}!`),
    luxury: () => p('💎 贵宾炫富派对：对手地盘 +10% 且 +1🛡️！', '💎 VIP Bling Party: Rival turf +10% & +1🛡️!',
      '💎 VIP-вечеринка: участки соперника +10% и +1🛡️!', '💎 ¡Fiesta VIP: terreno rival +10% y +1🛡️!'),
    taxBlocked: () => p('🛡️ 护盾挡住了亚瑟的 5% 王室税！', "🛡️ Shield blocked Arthur's 5% Royal Tax!",
      '🛡️ Щит отразил 5% королевский налог Артура!', '🛡️ ¡El escudo bloqueó el impuesto real del 5% de Arthur!'),
    taxLevied: (amount: number) => p(`🎩 亚瑟征收王室税 -$${amount.toLocaleString('en-US')}！`, `🎩 Arthur levied Royal Tax -$${amount.toLocaleString('en-US')}!`,
      `🎩 Артур взыскал королевский налог -$${amount.toLocaleString('en-US')}!`, `🎩 ¡Arthur cobró el impuesto real -$${amount.toLocaleString('en-US')}!`),
    godfather: () => p('👁️ 迈达斯扩张地盘 +15% 且 +1🛡️！', '👁️ Midas expanded estates +15% & +1🛡️!',
      '👁️ Мидас расширил владения +15% и +1🛡️!', '👁️ ¡Midas expandió sus fincas +15% y +1🛡️!'),
    // relic trigger notes (the amount closes each)
    cashNote: (cash: number) => `+${$(cash)}`,
    boostNote: (pct: number) => p(`地产 +${pct}%`, `estates +${pct}%`, `владения +${pct}%`, `fincas +${pct}%`),
    multNote: (mult: number) => p(`遗物收益 ×${mult}`, `relic gains ×${mult}`, `доход реликвий ×${mult}`, `ganancias ×${mult}`),
    levelNote: () => p('地产 +1★', 'estate +1★', 'владение +1★', 'finca +1★'),
    shieldNote: () => '+1🛡️',
  };
}
