// Paints the first screen before the WebAssembly screen has started, from the markup the site's
// build made for each fixed shape (first_screen_markup.js, written then), scaled as the page
// scales it. It runs in the page's body, once the style sheet is in, and is left out where the
// screen will show something else: a stored set-up to restore (unless ?fresh), or the narrow
// arrangement drawn in for the smallest phones. The renderer takes the painted elements over
// when its own first build makes the same markup, and replaces them otherwise. What the user
// does before then is kept, and handed to the screen once it has taken over.
import screens from './first_screen_markup.js';
import { fitScale, placeScreen } from './layout.js';

// What a fresh start reads from the storage: a set-up kept by an earlier visit, and the
// notices a page going away left for the next one.
const storedKeys = ['keltoticks/lineups.json', 'keltoticks/pending-notices.json'];

function somethingStored() {
  try {
    return storedKeys.some((key) => window.localStorage.getItem(key) !== null);
  } catch {
    return false;
  }
}

// The screen's arrangement for the viewport, as the screen picks it: wide when wider than tall,
// the portrait screen where it fits across, else the narrow one (drawn in below 360 pixels).
function shapeFor(width, height) {
  if (width > height) return 'wide';
  if (width >= 540) return 'portrait';
  return width >= 360 ? 'narrow' : '';
}

// The user's taps, focus moves and typing on the painted elements, in order, by element, with
// the keys that end a field's editing.
function keepInput(tree) {
  const events = [];
  const note = (event) => {
    const target = event.target.closest?.('[data-kt-id]');
    if (!target) return;
    if (event.type === 'keydown' && (!event.target.matches('.kt-input') || !['Enter', 'Escape'].includes(event.key))) return;
    events.push({
      type: event.type, id: Number(target.dataset.ktId), name: target.dataset.name ?? '',
      value: 'value' in event.target ? event.target.value : '', key: event.key ?? '',
    });
  };
  const types = ['click', 'focusin', 'focusout', 'input', 'keydown'];
  for (const type of types) tree.addEventListener(type, note, true);
  return () => {
    for (const type of types) tree.removeEventListener(type, note, true);
    return events;
  };
}

function paint() {
  if (!new URLSearchParams(window.location.search).has('fresh') && somethingStored()) return;
  const screen = screens[shapeFor(window.innerWidth, window.innerHeight)];
  if (!screen) return;
  const view = document.getElementById('kt-view');
  const screenNode = document.getElementById('kt-screen');
  const [width, height] = screen.size;
  const viewport = { width: view.clientWidth, height: view.clientHeight };
  placeScreen(document.getElementById('kt-frame'), screenNode, { width, height }, fitScale(viewport, { width, height }));
  const tree = document.createElement('div');
  tree.className = 'kt-tree';
  tree.innerHTML = screen.html;
  screenNode.prepend(tree);
  window.ktPainted = { tree, node: tree.firstElementChild, html: screen.html, takeInput: keepInput(tree) };
  performance.mark('kt-painted');
}

paint();
