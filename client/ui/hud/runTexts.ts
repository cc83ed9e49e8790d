// Texts of the run's data records (acts, bosses, difficulty tiers, token models) in the
// page language. The records keep their English and Chinese reference texts for logs and tools; screens show
// these dictionary texts instead, keyed by the record's id.
import { ACTS, BOSS_ID, getActDefinition, type ActDefinition } from '../../core/run/data/acts';
import type { AscensionTier } from '../../core/run/data/ascension';
import { translate } from '../i18n';

type ActLike = Pick<ActDefinition, 'topologyId' | 'isEndless' | 'cityNameEn'>;

function actKey(act: ActLike, field: 'city' | 'boss' | 'title'): string {
  const key = `run.act.${act.topologyId}.${field}`;
  const text = translate(key);
  if (text === key) return field === 'city' ? act.cityNameEn : key;
  return act.isEndless && field === 'city' ? translate('run.act.endless', { name: text }) : text;
}

export const actCity = (act: ActLike): string => actKey(act, 'city');
export const bossName = (act: ActLike): string => actKey(act, 'boss');
export const bossTitle = (act: ActLike): string => actKey(act, 'title');

/** A city named by its English reference text (records such as a settlement keep only that). */
export function cityFromEnglish(en: string): string {
  const endless = en.startsWith('∞');
  const base = en.replace(/^∞[^·]*·\s*/, '');
  const act = ACTS.find((a) => a.cityNameEn === base);
  return act ? actCity({ ...act, isEndless: endless }) : en;
}

export const tierLabel = (tier: Pick<AscensionTier, 'level'>): string => translate(`run.asc.${tier.level}.label`);
export const tierRule = (tier: Pick<AscensionTier, 'level'>): string => translate(`run.asc.${tier.level}.rule`);

export const TOKEN_MODELS = [['🎩', 'top_hat'], ['🚗', 'roadster'], ['🐂', 'bull'], ['🛥️', 'yacht']] as const;
export const tokenName = (key: string): string => translate(`run.token.${key}`);

/**
 * A seat's name in the page language: the boss and the computer rivals are named from their records (the
 * seat keeps the name of the language it was dealt in); the player's own name stays as typed.
 */
export function playerName(p: { id: string; name: string }, run: { active: boolean; actIndex: number } | null | undefined): string {
  if (!run?.active) return p.name;
  if (p.id === BOSS_ID) return bossName(getActDefinition(run.actIndex));
  const rival = /^(rival_[a-z]+)_act\d+$/.exec(p.id);
  if (!rival) return p.name;
  const key = `run.rival.${rival[1]}`;
  const text = translate(key);
  return text === key ? p.name : text;
}
