// Player-visible texts of the turn flow in the four languages, chosen through the `pickText` hook.
import type { GameHooks } from '../hooks/GameHooks';
import { fillPlaceholders } from '../state/logTexts';

type Texts = readonly [zh: string, en: string, ru: string, es: string];

export const TURN_TEXTS = {
  fate_nudge_plus: ['🧭 命运罗盘 +1 步！命运被扭转！', '🧭 Fate Compass +1 Step! Destiny Bent!',
    '🧭 Компас судьбы +1 шаг! Судьба изменена!', '🧭 ¡Brújula del destino +1 paso! ¡Destino torcido!'],
  fate_nudge_minus: ['🧭 命运罗盘 -1 步！命运被扭转！', '🧭 Fate Compass -1 Step! Destiny Bent!',
    '🧭 Компас судьбы -1 шаг! Судьба изменена!', '🧭 ¡Brújula del destino -1 paso! ¡Destino torcido!'],
  karma_swap: ['☯️ 因果互换！', '☯️ KARMA SWAP!', '☯️ ОБМЕН КАРМОЙ!', '☯️ ¡INTERCAMBIO DE KARMA!'],
  frenzy_mode: ['🔥 狂热模式！', '🔥 FRENZY MODE!', '🔥 РЕЖИМ НЕИСТОВСТВА!', '🔥 ¡MODO FRENESÍ!'],
  treadmill_lost_turn: ['🏃 [请稍候] {name} 在跑步机上原地冲刺了 0 米！',
    '🏃 [ENTER WAIT] {name} sprinted 0m in place on the treadmill!',
    '🏃 [ОЖИДАНИЕ] {name} пробежал 0 м на беговой дорожке!',
    '🏃 [ESPERA] ¡{name} corrió 0 m en la cinta sin moverse!'],
  bot_plays: ['{name} 打出 {card}', '{name} plays {card}', '{name} играет {card}', '{name} juega {card}'],
  a_card: ['一张牌', 'a card', 'карту', 'una carta'],
} as const satisfies Record<string, Texts>;

export type TurnTextKey = keyof typeof TURN_TEXTS;

/** The text in the language `pickText` chooses (English without it), with its {name} params filled. */
export function turnText(key: TurnTextKey, params: Record<string, string | number> = {},
  pickText?: GameHooks['pickText']): string {
  const [zh, en, ru, es] = TURN_TEXTS[key];
  return fillPlaceholders(pickText ? pickText(zh, en, ru, es) : en, params);
}
