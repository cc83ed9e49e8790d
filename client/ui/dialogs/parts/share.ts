// The text and address of a run's share post.
import { localeState } from '../../i18n';

export const SHARE_COMPOSER = 'https://twitter.com/intent/tweet';
export const GAME_NAME = 'Velmora';
const PROMO = 'velmora.game · @VelmoraGame #Velmora #tarot #roguelike';

export interface ShareFacts {
  victory: boolean;
  actNumber: number;
  peak: string;
  signsTwisted: number;
}

export function composeShareText(f: ShareFacts): string {
  const act = Math.max(1, Math.floor(f.actNumber || 1));
  if (localeState.lang === 'zh') {
    const head = f.victory ? '🗽 全城制霸！' : `🃏 战至第 ${act} 幕！`;
    const signs = f.signsTwisted > 0 ? `，翻了 ${f.signsTwisted} 块街头双关路牌` : '';
    return `${head}我在《${GAME_NAME}》轰出 ${f.peak} 峰值身家${signs}！\n\n${PROMO}`;
  }
  const head = f.victory ? '🗽 Conquered the whole city tour!' : `🃏 Reached Act ${act}!`;
  const signs = f.signsTwisted > 0 ? ` & twisted ${f.signsTwisted} street signs` : '';
  return `${head} Hit ${f.peak} Net Worth in ${GAME_NAME}${signs}!\n\n${PROMO}`;
}

export function shareUrl(text: string): string {
  return `${SHARE_COMPOSER}?text=${encodeURIComponent(text)}`;
}

export function openShare(text: string): void {
  try {
    globalThis.open?.(shareUrl(text), '_blank', 'noopener,noreferrer');
  } catch {
    // no new browsing context available
  }
}
