// The splash screen's language and texts (the page shows them before any dictionary is loaded).

export type SplashLang = 'zh' | 'en' | 'ru' | 'es';
export type StageKey = 'init' | 's28' | 's45' | 's64' | 's82' | 's92' | 'ready';

export interface SplashTexts {
  subtitle: string;
  stages: Record<StageKey, string>;
}

const stages = (init: string, s28: string, s45: string, s64: string, s82: string, s92: string, ready: string) =>
  ({ init, s28, s45, s64, s82, s92, ready });

export const SPLASH_TEXTS: Readonly<Record<SplashLang, SplashTexts>> = {
  en: {
    subtitle: '3D SURREAL TAROT × WORDPLAY ROGUELIKE · STEAM EDITION',
    stages: stages('🃏 Shuffling 78 Hand-Drawn Tarot Cards', '🏙️ Building Sunlit 3D Metropolis Board...',
      '🔮 Calibrating Tarot Shock & Split-Flap Wordplay Engine...', '🎪 Stocking Black Market Relics & Thought Cabinet...',
      '🪧 Arming ENTER [WEIGHT] ➔ [WAIT] Street Signifiers...', '⚡ Ringing the Opening Bell...', '✨ Ready to Play'),
  },
  zh: {
    subtitle: '3D 超现实塔罗 × 文字游戏肉鸽 · STEAM 版',
    stages: stages('🃏 正在洗混 78 张手绘塔罗牌', '🏙️ 正在搭建阳光下的 3D 都市棋盘...',
      '🔮 正在校准塔罗冲击与翻牌文字引擎...', '🎪 正在为黑市补货遗物与思维阁...',
      '🪧 正在架设 ENTER [WEIGHT] ➔ [WAIT] 街头招牌...', '⚡ 开市钟声即将敲响...', '✨ 准备就绪'),
  },
  ru: {
    subtitle: '3D ТАРО-РОГАЛИК · STEAM',
    stages: stages('🃏 Тасуем 78 карт Таро', '🏙️ Загрузка 3D-города...', '🔮 Настройка перевёрнутых карт...',
      '🎪 Открытие 80 реликвий...', '🍌 Расставляем ловушки соперникам...', '⚡ Почти готово...', '✨ Готово к игре'),
  },
  es: {
    subtitle: 'ROGUELIKE 3D DE TAROT · STEAM',
    stages: stages('🃏 Barajando 78 cartas de Tarot', '🏙️ Construyendo la ciudad 3D...',
      '🔮 Calibrando cartas invertidas 180°...', '🎪 Preparando 80 reliquias salvajes...',
      '🍌 Colocando cáscaras de plátano...', '⚡ Casi listo...', '✨ Listo para jugar'),
  },
};

const isSplashLang = (v: unknown): v is SplashLang => v === 'zh' || v === 'en' || v === 'ru' || v === 'es';

export interface LanguageFacts {
  search: string;
  hash: string;
  stored: (key: string) => string | null;
  browserLanguage: string;
}

/** Query "lang" first, then the stored language, then a Telegram language code, then the browser. */
export function resolveSplashLanguage(f: LanguageFacts): SplashLang {
  const query = new URLSearchParams(f.search).get('lang')?.toLowerCase();
  if (isSplashLang(query)) return query;
  for (const key of ['velmora_lang_v2', 'velmora_lang']) {
    const stored = f.stored(key);
    if (isSplashLang(stored)) return stored;
  }
  const address = decodeURIComponent(`${f.search}${f.hash}`.replace(/\+/g, ' '));
  const tg = /language_code"?\s*[:=]\s*"?([a-zA-Z-]+)/.exec(address)?.[1];
  const browser = (tg ?? f.browserLanguage ?? '').toLowerCase();
  if (browser.startsWith('zh')) return 'zh';
  if (browser.startsWith('ru') || browser.startsWith('uk') || browser.startsWith('be')) return 'ru';
  if (browser.startsWith('es')) return 'es';
  return 'en';
}

export function documentLanguage(lang: SplashLang): string {
  return lang === 'zh' ? 'zh-CN' : lang;
}

export function statusLine(label: string, percent: number): string {
  return `${label} (${percent}%)`;
}
