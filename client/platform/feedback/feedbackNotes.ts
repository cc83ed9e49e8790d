// Quick notes to the developer stay on this computer: the game talks to no service. In the desktop
// host they are appended to a file in the save folder (through the host's save commands), in a
// browser to local storage. The caller learns where, so the dialog can say it and offer a copy.
import { hasHostBridgeSync } from '../env';
import { steamCloudRead, steamCloudWrite, steamGetRuntimeInfo } from '../bridge/SteamBridge';
import { localStore, parseJson } from '../storage/guardedStorage';

export const FEEDBACK_FILE = 'feedback_notes.json';
/** A file that did not hold a list of notes is kept under this name before a new list starts. */
export const FEEDBACK_FILE_ASIDE = 'feedback_notes.unreadable.json';
export const FEEDBACK_STORAGE_KEY = 'velmora_feedback_notes_v1';
/** The oldest notes give way beyond this many, so the file stays small. */
export const MAX_FEEDBACK_NOTES = 200;

export type FeedbackNoteRecord = Record<string, unknown>;

export type SavedFeedback =
  | { ok: true; kind: 'file'; where: string }
  | { ok: true; kind: 'browser'; where: string }
  | { ok: false };

function appended(existing: unknown, note: FeedbackNoteRecord): FeedbackNoteRecord[] {
  const list = Array.isArray(existing) ? (existing as FeedbackNoteRecord[]) : [];
  return [...list, note].slice(-MAX_FEEDBACK_NOTES);
}

function joinPath(folder: string, name: string): string {
  if (!folder) return name;
  const sep = folder.includes('\\') && !folder.includes('/') ? '\\' : '/';
  return folder.endsWith(sep) ? folder + name : folder + sep + name;
}

async function saveToHost(note: FeedbackNoteRecord): Promise<SavedFeedback> {
  const text = await steamCloudRead(FEEDBACK_FILE);
  const existing = parseJson(text);
  // Never overwrite what cannot be read: it goes aside first, whole.
  if (text !== null && !Array.isArray(existing) && !(await steamCloudWrite(FEEDBACK_FILE_ASIDE, text))) return { ok: false };
  if (!(await steamCloudWrite(FEEDBACK_FILE, JSON.stringify(appended(existing, note), null, 2)))) return { ok: false };
  const info = await steamGetRuntimeInfo();
  return { ok: true, kind: 'file', where: joinPath(info?.cloudSaveDir ?? '', FEEDBACK_FILE) };
}

function saveToBrowser(note: FeedbackNoteRecord): SavedFeedback {
  const text = localStore.get(FEEDBACK_STORAGE_KEY);
  const existing = parseJson(text);
  if (text !== null && !Array.isArray(existing) && !localStore.set(`${FEEDBACK_STORAGE_KEY}_unreadable`, text)) return { ok: false };
  return localStore.set(FEEDBACK_STORAGE_KEY, JSON.stringify(appended(existing, note)))
    ? { ok: true, kind: 'browser', where: FEEDBACK_STORAGE_KEY }
    : { ok: false };
}

/** Appends the note to this computer's list of notes; never throws, never uses the network. */
export async function saveFeedbackNote(note: FeedbackNoteRecord): Promise<SavedFeedback> {
  try {
    const stamped = { ...note, saved_at: new Date().toISOString() };
    if (hasHostBridgeSync()) {
      const saved = await saveToHost(stamped);
      if (saved.ok) return saved;
    }
    return saveToBrowser(stamped);
  } catch (error) {
    console.warn('[Feedback] the note could not be saved:', error);
    return { ok: false };
  }
}

/** The notes saved so far, oldest first. */
export async function savedFeedbackNotes(): Promise<FeedbackNoteRecord[]> {
  const text = hasHostBridgeSync() ? await steamCloudRead(FEEDBACK_FILE) : localStore.get(FEEDBACK_STORAGE_KEY);
  const list = parseJson(text);
  return Array.isArray(list) ? (list as FeedbackNoteRecord[]) : [];
}
