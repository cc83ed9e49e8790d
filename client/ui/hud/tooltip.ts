// Hover and focus tooltips: `v-tip="text"` on any chip, marker, seal or relic. One floating element, placed
// below the target (above it in the lower half of the window) and kept inside the window.
import type { Directive } from 'vue';

const GAP = 8;
let bubble: HTMLDivElement | null = null;
let owner: HTMLElement | null = null;
const texts = new WeakMap<HTMLElement, string>();

function ensureBubble(): HTMLDivElement {
  if (bubble && bubble.isConnected) return bubble;
  bubble = document.createElement('div');
  bubble.className = 'velmora-tip';
  bubble.setAttribute('role', 'tooltip');
  bubble.id = 'velmora-tip';
  document.body.appendChild(bubble);
  return bubble;
}

/** Where the bubble goes: centred on the target, flipped above in the lower half, clamped to the window. */
export function tipPosition(target: DOMRect, size: { width: number; height: number }, view: { width: number; height: number }): { left: number; top: number } {
  const below = target.top + target.height / 2 < view.height / 2;
  const top = below ? target.bottom + GAP : target.top - GAP - size.height;
  const left = target.left + target.width / 2 - size.width / 2;
  return {
    left: Math.round(Math.min(Math.max(GAP, left), Math.max(GAP, view.width - size.width - GAP))),
    top: Math.round(Math.min(Math.max(GAP, top), Math.max(GAP, view.height - size.height - GAP))),
  };
}

function show(el: HTMLElement): void {
  const text = texts.get(el);
  if (!text) return;
  const b = ensureBubble();
  owner = el;
  b.textContent = text;
  b.style.display = 'block';
  const pos = tipPosition(el.getBoundingClientRect(), b.getBoundingClientRect(), { width: window.innerWidth, height: window.innerHeight });
  b.style.left = `${pos.left}px`;
  b.style.top = `${pos.top}px`;
  el.setAttribute('aria-describedby', b.id);
}

function hide(el: HTMLElement): void {
  if (owner !== el) return;
  owner = null;
  if (bubble) bubble.style.display = 'none';
  el.removeAttribute('aria-describedby');
}

const handlers = new WeakMap<HTMLElement, { on: () => void; off: () => void }>();

export const vTip: Directive<HTMLElement, string | null | undefined> = {
  mounted(el, binding) {
    texts.set(el, binding.value ?? '');
    const on = () => show(el);
    const off = () => hide(el);
    handlers.set(el, { on, off });
    el.addEventListener('mouseenter', on);
    el.addEventListener('focus', on);
    el.addEventListener('mouseleave', off);
    el.addEventListener('blur', off);
    if (!el.hasAttribute('tabindex') && !/^(BUTTON|A|INPUT|SELECT)$/.test(el.tagName)) el.tabIndex = 0;
  },
  updated(el, binding) {
    texts.set(el, binding.value ?? '');
    if (owner === el && bubble) bubble.textContent = binding.value ?? '';
  },
  beforeUnmount(el) {
    hide(el);
    const h = handlers.get(el);
    if (!h) return;
    el.removeEventListener('mouseenter', h.on);
    el.removeEventListener('focus', h.on);
    el.removeEventListener('mouseleave', h.off);
    el.removeEventListener('blur', h.off);
  },
};
