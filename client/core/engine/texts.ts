// Player-visible texts of the merge, in Chinese, English, Russian and Spanish.
import type { GameFlowDelegates } from '../state/collaborators';

export function formatAmount(n: number): string {
  return Math.round(n).toLocaleString('en-US');
}

type Pick = NonNullable<GameFlowDelegates['pickText']>;

const english: Pick = (_zh, en) => en;

export function mergeTexts(pickText: Pick = english) {
  return {
    hubPool: (gain: number) => {
      const g = formatAmount(gain);
      return pickText(`🚇 枢纽奖池 +$${g}`, `🚇 Hub Pool +$${g}`, `🚇 Фонд узла +$${g}`, `🚇 Bote del nodo +$${g}`);
    },
    unicornBell: () => pickText('👑 独角兽上市钟声！奖池 +30%', '👑 Unicorn IPO Bell! +30% Pool',
      '👑 Колокол IPO единорога! Фонд +30%', '👑 ¡Campana de IPO unicornio! Bote +30%'),
    coInvestLog: (actor: string, space: string, gain: number, value: number) => {
      const g = formatAmount(gain);
      const v = formatAmount(value);
      return pickText(
        `🤝 联合投资激增！[${actor}] 共同投资了 [${space}]，你的股份增加 +$${g}（现为 $${v}）！`,
        `🤝 Co-Venture Surge! [${actor}] co-invested in [${space}], boosting your stake by +$${g} (Now $${v})!`,
        `🤝 Совместный рывок! [${actor}] вложился в [${space}], ваша доля выросла на +$${g} (теперь $${v})!`,
        `🤝 ¡Impulso de coinversión! [${actor}] coinvirtió en [${space}], tu participación sube +$${g} (ahora $${v})!`);
    },
    coInvestFloat: (gain: number) => {
      const g = formatAmount(gain);
      return pickText(`🤝 联合投资 +$${g}`, `🤝 Co-Invest +$${g}`, `🤝 Совместно +$${g}`, `🤝 Coinversión +$${g}`);
    },
    evictedLog: (actor: string, space: string, loss: number) => {
      const l = formatAmount(loss);
      return pickText(
        `🚁💸 被飞艇驱逐！[${actor}] 强行买下了 [${space}] 的全部股份，你的股份被踢出（-$${l}）！`,
        `🚁💸 Evicted by Blimp! [${actor}] force-bought 100% of [${space}], kicking out your stake (-$${l})!`,
        `🚁💸 Выселены дирижаблем! [${actor}] выкупил 100% [${space}] и выбросил вашу долю (-$${l})!`,
        `🚁💸 ¡Desalojado por el dirigible! [${actor}] compró a la fuerza el 100% de [${space}] y expulsó tu participación (-$${l})!`);
    },
    evictedFloat: (loss: number) => {
      const l = formatAmount(loss);
      return pickText(`🚁 被驱逐 -$${l}`, `🚁 Evicted -$${l}`, `🚁 Выселены -$${l}`, `🚁 Desalojado -$${l}`);
    },
    raidLog: (actor: string, space: string, loss: number, value: number) => {
      const l = formatAmount(loss);
      const v = formatAmount(value);
      return pickText(
        `🦝🍌 浣熊突袭！[${actor}] 捣毁/抛售了 [${space}]，你的股份缩水 -$${l}（现为 $${v}）！`,
        `🦝🍌 Raccoon Raid! [${actor}] trashed/dumped [${space}], shrinking your stake by -$${l} (Now $${v})!`,
        `🦝🍌 Набег енотов! [${actor}] разгромил/сбросил [${space}], ваша доля уменьшилась на -$${l} (теперь $${v})!`,
        `🦝🍌 ¡Asalto de mapaches! [${actor}] destrozó/vendió [${space}], tu participación baja -$${l} (ahora $${v})!`);
    },
    raidFloat: (loss: number) => {
      const l = formatAmount(loss);
      return pickText(`🦝 浣熊突袭 -$${l}`, `🦝 Raccoon Raid -$${l}`, `🦝 Набег енотов -$${l}`, `🦝 Asalto de mapaches -$${l}`);
    },
  };
}
