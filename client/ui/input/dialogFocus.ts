// Drives the topmost dialog from a gamepad: focus moves among its visible enabled buttons, confirm clicks.
export const PAD_FOCUS_ATTR = 'data-gamepad-focus';
/** Marks the button a confirm press takes when nothing in the dialog has the focus. */
export const PAD_DEFAULT_ATTR = 'data-pad-default';

export function dialogButtons(root: ParentNode): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>('button, [role="button"], input[type="range"]')].filter((b) => {
    if ((b as HTMLButtonElement).disabled) return false;
    const r = b.getBoundingClientRect();
    return r.width >= 12 && r.height >= 12;
  });
}

export function moveDialogFocus(root: ParentNode, dir: 1 | -1): HTMLElement | null {
  const buttons = dialogButtons(root);
  if (buttons.length === 0) return null;
  const current = buttons.findIndex((b) => b === document.activeElement || b.hasAttribute(PAD_FOCUS_ATTR));
  const next = buttons[current < 0 ? 0 : (current + dir + buttons.length) % buttons.length];
  for (const b of buttons) b.removeAttribute(PAD_FOCUS_ATTR);
  next.setAttribute(PAD_FOCUS_ATTR, '');
  next.focus();
  return next;
}

export function confirmDialog(root: ParentNode): boolean {
  const buttons = dialogButtons(root);
  const focused = buttons.find((b) => b === document.activeElement || b.hasAttribute(PAD_FOCUS_ATTR));
  // Without a focus the dialog's marked default answers, else its last button.
  const target = focused ?? buttons.find((b) => b.hasAttribute(PAD_DEFAULT_ATTR)) ?? buttons[buttons.length - 1];
  if (!target) return false;
  target.click();
  return true;
}
