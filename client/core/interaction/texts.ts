// Player-visible texts of the interaction system, in Chinese, English, Russian and Spanish.
import type { GameFlowDelegates } from '../state/collaborators';
import { formatAmount } from '../engine/texts';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

export function interactionTexts(pickText: Pick = english) {
  return {
    rugPull: (name: string, payout: number, space: string) => {
      const p = formatAmount(payout);
      return pickText(
        `💣 [卷款跑路！] ${name} 拔掉服务器，带着 $${p} 从 [${space}] 跑路，合伙人缩水 -15%！`,
        `💣 [Rug-Pull & Bolt!] ${name} unplugged the servers & bolted with $${p} from [${space}], dumping co-investors -15%!`,
        `💣 [Выдернул ковёр!] ${name} отключил серверы и сбежал с $${p} из [${space}], обвалив совладельцев на -15%!`,
        `💣 [¡Tirón de alfombra!] ${name} desenchufó los servidores y huyó con $${p} de [${space}], hundiendo a los socios -15%!`);
    },
    raccoonRaid: (name: string, space: string, gain: number) => {
      const g = formatAmount(gain);
      return pickText(
        `🦝🍌 [浣熊大厅突袭！] ${name} 在 [${space}] 放出浣熊和假卫生贴纸，卷走 $${g}，降 1 级并留下香蕉皮！`,
        `🦝🍌 [Raccoon Lobby Raid!] ${name} unleashed raccoons & fake health-code stickers on [${space}], looting $${g}, dropping -1 Lv & leaving a banana peel!`,
        `🦝🍌 [Набег енотов на лобби!] ${name} выпустил енотов и фальшивые санитарные наклейки в [${space}], унёс $${g}, -1 ур. и оставил банановую кожуру!`,
        `🦝🍌 [¡Asalto mapache al vestíbulo!] ${name} soltó mapaches y pegatinas sanitarias falsas en [${space}], saqueó $${g}, -1 Nv. y dejó una cáscara de plátano!`);
    },
    shieldCracked: (name: string, rival: string, gain: number) => {
      const g = formatAmount(gain);
      return pickText(
        `🦝🛡️ [公关护盾破裂！] ${name} 的浣熊小队击碎了 ${rival} 的护盾，赚走 +$${g}！`,
        `🦝🛡️ [PR Shield Cracked!] ${name}'s raccoon squad shattered ${rival}'s shield & pocketed +$${g}!`,
        `🦝🛡️ [PR-щит треснул!] Отряд енотов ${name} разбил щит ${rival} и забрал +$${g}!`,
        `🦝🛡️ [¡Escudo de RR. PP. roto!] El escuadrón mapache de ${name} rompió el escudo de ${rival} y se embolsó +$${g}!`);
    },
    rivalFallback: () => pickText('对手', 'rival', 'соперник', 'rival'),
    blimpBuyout: (name: string, cost: number, space: string) => {
      const c = formatAmount(cost);
      return pickText(
        `🚁💸 [飞艇收购驱逐！] ${name} 从飞艇上撒下 $${c}，以 75 折把 [${space}] 的所有股东赶走！`,
        `🚁💸 [Blimp Buyout & Evict!] ${name} dropped $${c} from a blimp to evict every shareholder from [${space}] at 75¢ on the dollar!`,
        `🚁💸 [Выкуп с дирижабля!] ${name} сбросил $${c} с дирижабля и выселил всех акционеров [${space}] по 75 центов за доллар!`,
        `🚁💸 [¡Compra desde el dirigible!] ${name} lanzó $${c} desde un dirigible para desalojar a todos los accionistas de [${space}] a 75¢ por dólar!`);
    },
    bouncerCover: (name: string, space: string, loss: number) => {
      const l = formatAmount(loss);
      return pickText(
        `🕴️💸 [保镖 VIP 入场费！] ${name} 想从 [${space}] 门口溜过去，被保镖收了 $${l} VIP 入场费！`,
        `🕴️💸 [Bouncer VIP Cover!] ${name} tried to window-shop past [${space}] and got charged $${l} VIP cover by the bouncers!`,
        `🕴️💸 [VIP-вход у вышибал!] ${name} хотел пройти мимо [${space}], но вышибалы взяли $${l} за VIP-вход!`,
        `🕴️💸 [¡Entrada VIP del portero!] ${name} intentó pasar de largo por [${space}] y los porteros le cobraron $${l} de entrada VIP!`);
    },
    fakeBadge: (name: string, space: string) => pickText(
      `🛡️😎 ${name} 亮出假 VIP 记者证（-1🛡️），免费溜过了 [${space}]！`,
      `🛡️😎 ${name} flashed a fake VIP press badge (-1🛡️) and slipped past [${space}] for free!`,
      `🛡️😎 ${name} показал фальшивый VIP-пропуск прессы (-1🛡️) и бесплатно проскочил [${space}]!`,
      `🛡️😎 ¡${name} mostró una credencial de prensa VIP falsa (-1🛡️) y pasó gratis por [${space}]!`),
  };
}
