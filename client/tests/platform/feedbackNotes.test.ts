// @vitest-environment happy-dom
// Quick notes are kept on this computer: a file in the host's save folder, else local storage.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  FEEDBACK_FILE, FEEDBACK_FILE_ASIDE, FEEDBACK_STORAGE_KEY, MAX_FEEDBACK_NOTES, saveFeedbackNote, savedFeedbackNotes,
} from '../../platform/feedback/feedbackNotes';

const g = globalThis as { __VELMORA_INVOKE__?: unknown };

/** The host's save commands over an in-memory folder; `failWrites` makes every write fail. */
function host(files: Record<string, string>, failWrites = false) {
  const map = new Map(Object.entries(files));
  g.__VELMORA_INVOKE__ = async (cmd: string, args: { fileName?: string; content?: string }) => {
    if (cmd === 'steam_get_runtime_info') return { cloudSaveDir: '/home/ada/.local/share/com.nimbrel.velmora/saves' };
    if (cmd === 'steam_cloud_read') return map.get(args.fileName!) ?? null;
    if (cmd === 'steam_cloud_write') {
      if (failWrites) throw 'write tmp failed: No space left on device (os error 28)';
      map.set(args.fileName!, args.content!);
      return true;
    }
    throw `unexpected ${cmd}`;
  };
  return map;
}

describe('feedback notes', () => {
  const requests: unknown[] = [];
  beforeEach(() => {
    localStorage.clear();
    vi.stubGlobal('fetch', async (url: unknown) => { requests.push(url); throw new Error('offline'); });
  });
  afterEach(() => {
    delete g.__VELMORA_INVOKE__;
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    expect(requests).toEqual([]); // never a network request
  });

  it('appends to a file in the save folder and says which', async () => {
    const files = host({});
    expect(await saveFeedbackNote({ rating: 4 })).toEqual({
      ok: true, kind: 'file', where: '/home/ada/.local/share/com.nimbrel.velmora/saves/feedback_notes.json',
    });
    await saveFeedbackNote({ rating: 2 });
    expect(JSON.parse(files.get(FEEDBACK_FILE)!).map((n: { rating: number }) => n.rating)).toEqual([4, 2]);
    expect((await savedFeedbackNotes())[0]).toMatchObject({ rating: 4, saved_at: expect.any(String) });
    expect(localStorage.getItem(FEEDBACK_STORAGE_KEY)).toBeNull();
  });

  it('keeps an unreadable file aside whole and caps the list', async () => {
    const files = host({ [FEEDBACK_FILE]: '{"not": "a list"' });
    await saveFeedbackNote({ rating: 5 });
    expect(files.get(FEEDBACK_FILE_ASIDE)).toBe('{"not": "a list"');
    expect(JSON.parse(files.get(FEEDBACK_FILE)!)).toHaveLength(1);

    files.set(FEEDBACK_FILE, JSON.stringify(Array.from({ length: MAX_FEEDBACK_NOTES }, (_, i) => ({ i }))));
    await saveFeedbackNote({ i: 'newest' });
    const list = JSON.parse(files.get(FEEDBACK_FILE)!);
    expect([list.length, list[0].i, list.at(-1).i]).toEqual([MAX_FEEDBACK_NOTES, 1, 'newest']);
  });

  it('falls back to local storage, and reports a note it could not keep anywhere', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    host({}, true);
    expect(await saveFeedbackNote({ rating: 3 })).toEqual({ ok: true, kind: 'browser', where: FEEDBACK_STORAGE_KEY });
    expect(JSON.parse(localStorage.getItem(FEEDBACK_STORAGE_KEY)!)).toHaveLength(1);

    vi.stubGlobal('localStorage', {
      getItem: () => null, removeItem: () => {}, setItem: () => { throw new DOMException('full', 'QuotaExceededError'); },
    });
    expect(await saveFeedbackNote({ rating: 1 })).toEqual({ ok: false });
  });
});
