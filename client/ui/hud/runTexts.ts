// Texts of the run's data records (acts, bosses, difficulty tiers, the landing preview, token models) in the
// page language. The records keep their English and Chinese reference texts for logs and tools; screens show
// these dictionary texts instead, keyed by the record's id.
import { ACTS, BOSS_ID, getActDefinition, type ActDefinition } from '../../core/run/data/acts';
import type { AscensionTier } from '../../core/run/data/ascension';
import { formatAmount } from '../../core/engine/texts';
import type { Space } from '../../core/board/types';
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

export interface PreviewLike {
  targetId: string; path: readonly string[]; steps: number; isRandom: boolean; stopsAtFork: boolean;
  passesStart: boolean; targetName: string; ownerStatus: string; estimatedToll: number; price: number;
  delta: number; reversed: boolean;
}

/** The landing preview's one-line summary, from the preview's figures. */
export function previewSummary(p: PreviewLike, board: readonly Space[]): string {
  const target = board.find((s) => s.id === p.targetId);
  let text: string;
  if (p.isRandom) text = translate('run.preview.random', { n: p.steps });
  else if (p.stopsAtFork) text = translate('run.preview.fork', { n: p.path.length - 1 });
  else if (p.reversed) text = translate('run.preview.reversed');
  else if (target?.type === 'start') text = translate('run.preview.start');
  else if (target?.type === 'crossroads') text = translate('run.preview.hub');
  else if (p.ownerStatus === 'mine') text = translate('run.preview.mine');
  else if (p.ownerStatus === 'boss') text = translate('run.preview.rival', { toll: formatAmount(p.estimatedToll) });
  else if (p.ownerStatus === 'free') text = translate('run.preview.free', { price: formatAmount(p.price) });
  else text = `📍 ${target?.name ? translate(target.name) : p.targetName}`;
  if (p.passesStart) text += translate('run.preview.pass_start');
  if (p.delta !== 0) text = `🧭${p.delta > 0 ? '+1' : '-1'} · ${text}`;
  return text;
}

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
