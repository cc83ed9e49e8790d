// Sending a quick note. The address has no service in the desktop build, so any failure is reported as a
// failed send and nothing else happens.

export const FEEDBACK_TAGS = [
  { id: 'fun', zh: '好玩', en: 'Fun' },
  { id: 'confusing', zh: '看不懂', en: 'Confusing' },
  { id: 'too_hard', zh: '太难', en: 'Too hard' },
  { id: 'too_easy', zh: '太简单', en: 'Too easy' },
  { id: 'pretty', zh: '好看', en: 'Pretty' },
  { id: 'slow', zh: '节奏慢', en: 'Slow pace' },
  { id: 'bug', zh: '有 Bug', en: 'Found a bug' },
] as const;

export interface FeedbackNote {
  userId: string;
  nickname: string;
  rating: number;
  tags: readonly string[];
  comment: string;
  source: 'menu' | 'outcome';
  act: number;
  turn: number;
}

function assetBase(): string {
  const g = globalThis as { __VELMORA_DESKTOP_ASSET_BASE__?: unknown };
  return typeof g.__VELMORA_DESKTOP_ASSET_BASE__ === 'string' ? g.__VELMORA_DESKTOP_ASSET_BASE__.replace(/\/+$/, '') : '';
}

export function feedbackBody(n: FeedbackNote): Record<string, unknown> {
  const body: Record<string, unknown> = {
    user_id: n.userId,
    rating: Math.min(5, Math.max(1, Math.round(n.rating))),
    tags: n.tags.map((id) => FEEDBACK_TAGS.find((t) => t.id === id)).filter(Boolean).map((t) => `${t!.zh} (${t!.en})`),
    comment: n.comment.trim().slice(0, 600),
    source: `${n.source}_act${Math.max(1, Math.floor(n.act))}_t${Math.max(0, Math.floor(n.turn))}`,
    channel_source: 'desktop',
  };
  const name = n.nickname.trim();
  if (name) body.username = name.slice(0, 32);
  return body;
}

/** True only for a success answer. */
export async function sendFeedback(n: FeedbackNote, fetcher: typeof fetch | undefined = globalThis.fetch): Promise<boolean> {
  if (typeof fetcher !== 'function') return false;
  try {
    const res = await fetcher(`${assetBase()}/api/feedback`, {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(feedbackBody(n)),
    });
    return res.ok;
  } catch {
    return false;
  }
}
