// The keyboard handling that belongs to the whole screen, as in the desktop window: Tab and
// Shift+Tab move through the controls in screen order, Escape closes the innermost open thing,
// the space key (outside a text field) re-ranks the teams, and a held key keeps frames running.
import { focusChain, nextInChain } from './focus_order.js';

function isTextField(node) {
  return node instanceof HTMLInputElement || node instanceof HTMLTextAreaElement;
}

export function followKeyboard(renderer, frames, scrollIntoView) {
  const held = new Set();
  document.addEventListener('keydown', (event) => {
    if (!event.repeat && !held.has(event.code)) {
      held.add(event.code);
      renderer.screen.keyPressed(event.code);
      frames.wake();
    }
    if (event.defaultPrevented || event.isComposing) return;
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      if (document.querySelector('dialog[open]')) return;
      event.preventDefault();
      const target = nextInChain(focusChain(renderer), document.activeElement, !event.shiftKey);
      if (target) {
        target.focus({ preventScroll: true });
        scrollIntoView(target);
      }
    } else if (event.key === 'Escape') {
      if (document.querySelector('dialog[open]')) return;
      event.preventDefault();
      renderer.send('escape');
    }
  });
  document.addEventListener('keyup', (event) => {
    held.delete(event.code);
    renderer.screen.keyReleased(event.code);
    if (event.key === ' ' && !isTextField(event.target)) renderer.screen.spaceReleased();
    frames.wake();
  });
  window.addEventListener('blur', () => {
    held.clear();
    renderer.screen.releaseAllKeys();
    frames.wake();
  });
}
