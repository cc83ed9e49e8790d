// The glossary: every mark of the play screen with its name and what it means, in the page language. The
// same texts feed the hover and focus tooltips, so the "?" panel and a chip's tooltip never disagree.
import { ANOMALIES, type Texts4 } from '../../core/surreal/data';
import { localeState, translate } from '../i18n';

export const GLOSSARY: readonly { id: string; icon: string }[] = [
  { id: 'goal', icon: '🎯' }, { id: 'cash', icon: '💵' }, { id: 'turns', icon: '⏳' }, { id: 'shields', icon: '🛡' },
  { id: 'relics', icon: '🏺' }, { id: 'headline', icon: '📰' }, { id: 'thoughts', icon: '💭' }, { id: 'boss', icon: '👑' },
  { id: 'flush', icon: '🔥' }, { id: 'straight', icon: '🏎️' }, { id: 'nudge', icon: '🧭' }, { id: 'reversed', icon: '🔮' },
  { id: 'golden', icon: '✨' }, { id: 'prank', icon: '🃏' }, { id: 'discard', icon: '♻️' }, { id: 'deck', icon: '🃏' },
  { id: 'routes', icon: '🔀' },
];

export const glossName = (id: string): string => translate(`run.gloss.${id}.name`);
export const glossDesc = (id: string): string => translate(`run.gloss.${id}.desc`);

/** Tooltip text of a glossary term: its name, then what it means. */
export function glossTip(id: string, lead?: string): string {
  return `${lead ?? glossName(id)}\n${glossDesc(id)}`;
}

export function pick4(t: Texts4): string {
  return t[localeState.lang] || t.en;
}

/** The board's state markers (the badges laid on tiles), from the surreal layer's own four-language texts. */
export function boardMarkers(): { id: string; icon: string; name: string; desc: string }[] {
  return ANOMALIES.map((a) => ({ id: a.id, icon: a.icon, name: pick4(a.name), desc: pick4(a.description) }));
}
