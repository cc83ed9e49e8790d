// Writes a pending autosave at once when the page is hidden or closed.
import type { GameState } from './GameState';

interface PageEvents {
  addEventListener(type: string, listener: () => void): void;
  removeEventListener(type: string, listener: () => void): void;
}

/** Returns a function that removes the listeners again. */
export function installAutoSaveFlush(state: GameState, page: PageEvents,
  doc: PageEvents & { visibilityState?: string }): () => void {
  const flush = () => state.flushAutoSave();
  const onVisibility = () => {
    if (doc.visibilityState === 'hidden') flush();
  };
  page.addEventListener('pagehide', flush);
  page.addEventListener('beforeunload', flush);
  doc.addEventListener('visibilitychange', onVisibility);
  return () => {
    page.removeEventListener('pagehide', flush);
    page.removeEventListener('beforeunload', flush);
    doc.removeEventListener('visibilitychange', onVisibility);
  };
}
