// One run per profile: the tab that opened first holds the run slot through a Web Lock, which the
// browser releases when that tab closes. A later tab is told that another tab holds the run and
// leaves the slot alone until the player chooses to play there instead (it then takes the lock over
// and starts again on the saved run; the tab that lost it pauses with the same notice).
import { storageNotices } from './storageNotices';

export const RUN_LOCK_NAME = 'velmora-run-slot';
/** How long the page waits for the lock manager's answer before it plays anyway. */
const LOCK_ANSWER_MS = 4000;

type LockCallback = (lock: unknown) => unknown;

/** The part of `navigator.locks` used here. */
export interface RunLocks {
  request(name: string, options: { ifAvailable?: boolean; steal?: boolean }, callback: LockCallback): Promise<unknown>;
}

export interface RunSlotLock {
  /** True while this tab holds the run slot (always, where the page has no Web Locks). */
  held(): boolean;
}

function pageLocks(): RunLocks | null {
  const nav = (globalThis as { navigator?: { locks?: RunLocks } }).navigator;
  return nav?.locks && typeof nav.locks.request === 'function' ? nav.locks : null;
}

/** Held until the page goes away. */
const forever = (): Promise<never> => new Promise<never>(() => {});

/**
 * Asks for the run slot without waiting. Without Web Locks (an old engine, or the desktop host's single
 * window) the tab holds it. A tab that does not get it, or loses it to another tab later, raises
 * `storageNotices.runHeldElsewhere`.
 */
export async function claimRunSlot(locks: RunLocks | null = pageLocks()): Promise<RunSlotLock> {
  let held = locks === null;
  if (locks) {
    held = await new Promise<boolean>((resolve) => {
      // A lock manager that never answers must not keep the game from starting: after a while this tab
      // plays (the merge of progress still keeps both tabs' earnings).
      const unanswered = setTimeout(() => {
        console.warn('[PlatformManager] the run-slot lock did not answer; this tab plays');
        resolve(true);
      }, LOCK_ANSWER_MS);
      locks.request(RUN_LOCK_NAME, { ifAvailable: true }, (lock) => {
        clearTimeout(unanswered);
        resolve(lock !== null);
        return lock === null ? undefined : forever();
      }).catch(() => {
        // Taken over by a tab whose player chose to play there.
        held = false;
        storageNotices.runHeldElsewhere = true;
        resolve(false);
      });
    });
  }
  storageNotices.runHeldElsewhere = !held;
  return { held: () => held };
}

/** Takes the run slot from the tab that holds it; the caller restarts the page on the saved run. */
export async function takeOverRunSlot(locks: RunLocks | null = pageLocks()): Promise<void> {
  if (!locks) return;
  await new Promise<void>((resolve) => {
    void locks.request(RUN_LOCK_NAME, { steal: true }, () => {
      resolve();
      return forever();
    });
  });
}
