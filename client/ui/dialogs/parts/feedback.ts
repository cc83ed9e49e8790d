// A quick note: composed here, kept on this computer by the platform layer (no service exists to send
// it to, so nothing goes over the network).
import { saveFeedbackNote, type SavedFeedback } from '../../../platform/feedback/feedbackNotes';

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

/** Saves the note locally; says where, or that it could not be saved. */
export function saveFeedback(n: FeedbackNote): Promise<SavedFeedback> {
  return saveFeedbackNote(feedbackBody(n));
}

/** The note as the player can copy it. */
export function feedbackText(n: FeedbackNote): string {
  return JSON.stringify(feedbackBody(n), null, 2);
}
