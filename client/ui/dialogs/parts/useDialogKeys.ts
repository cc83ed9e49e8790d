// Keyboard for dialogs: only the most recently opened dialog hears keys, and never while the player is
// typing in a field.
import { onBeforeUnmount, onMounted } from 'vue';

type KeyHandler = (e: KeyboardEvent) => boolean | void;

const stack: KeyHandler[] = [];
let listening = false;

function isTyping(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.tagName !== 'string') return false;
  const tag = el.tagName.toLowerCase();
  return tag === 'input' || tag === 'textarea' || tag === 'select' || el.isContentEditable === true;
}

function onKey(e: KeyboardEvent): void {
  const top = stack[stack.length - 1];
  if (!top || e.defaultPrevented) return;
  if (isTyping(e.target) && e.key !== 'Escape') return;
  if (top(e) === true) {
    e.preventDefault();
    e.stopPropagation();
  }
}

/** Registers a handler while the component is mounted; return true from it when the key was used. */
export function useDialogKeys(handler: KeyHandler): void {
  onMounted(() => {
    stack.push(handler);
    if (!listening && typeof window !== 'undefined') {
      window.addEventListener('keydown', onKey, true);
      listening = true;
    }
  });
  onBeforeUnmount(() => {
    const i = stack.lastIndexOf(handler);
    if (i >= 0) stack.splice(i, 1);
  });
}

/** True when some dialog currently takes the keyboard. */
export function dialogHasKeyboard(): boolean {
  return stack.length > 0;
}

export function isConfirmKey(e: KeyboardEvent): boolean {
  return e.key === 'Enter' || e.key === ' ' || e.key === 'Spacebar';
}
