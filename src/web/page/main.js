// Starts the page: loads the screen's WebAssembly and the page's settings (config.json beside
// the page), shows the screen, and follows the viewport, the keyboard and the page's life.
import createKeltoTicks from './keltoticks.js';
import flagCodes from './flags/codes.js';
import { Frames } from './frames.js';
import { followKeyboard } from './input.js';
import { Layout } from './layout.js';
import { PasteBox, readPaste } from './paste_box.js';
import { Renderer } from './renderer.js';
import { PageHost } from './services.js';

// The deployer's settings; none where the file is missing or is not a JSON object.
async function readConfig() {
  try {
    const response = await (window.ktConfig ?? fetch('config.json', { cache: 'no-cache' }));
    const config = response.ok ? JSON.parse(await response.text()) : {};
    return config !== null && typeof config === 'object' && !Array.isArray(config) ? config : {};
  } catch {
    return {};
  }
}

// The WebAssembly the page's head began to compile, instantiated with the loader's imports; a
// host that serves it with another type than application/wasm gets it compiled from its bytes.
function instantiateWasm(imports, receive) {
  const bytes = () => fetch('keltoticks.wasm', { credentials: 'same-origin' })
    .then((response) => response.arrayBuffer()).then((buffer) => WebAssembly.compile(buffer));
  (window.ktCompiled ?? Promise.reject(new Error('not compiled yet')))
    .catch(bytes)
    .then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)));
  return {};
}

function afterFirstPaint() {
  return new Promise((resolve) => {
    const observer = new PerformanceObserver((list) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      resolve();
    });
    observer.observe({ type: 'paint', buffered: true });
  });
}

// Hands the screen what the user did on the painted first screen, to the elements it was done
// to: focus moves, typing and the keys that end editing as the fields' own events, taps as
// clicks. An element that is not the one it was (the first screen was replaced by another)
// gets nothing.
function replayInput(renderer, events) {
  for (const { type, id, name, value, key } of events) {
    const view = renderer.viewOf(id);
    if (!view || renderer.nameOf(id) !== name) continue;
    if (type === 'click') {
      view.el.click();
    } else if (view.field) {
      if (type === 'input') {
        view.field.value = value;
        view.field.dispatchEvent(new Event('input', { bubbles: true }));
      } else if (type === 'keydown') {
        // The field's own handling only: the page's keys are for the screen as it is now.
        view.field.dispatchEvent(new KeyboardEvent('keydown', { key }));
      } else {
        view.field.dispatchEvent(new FocusEvent(type === 'focusin' ? 'focus' : 'blur'));
      }
    }
  }
}

async function start() {
  const params = new URLSearchParams(window.location.search);
  const host = new PageHost({ verbose: params.has('verbose') });
  performance.mark('kt-start');
  const [module, config] = await Promise.all([createKeltoTicks({ instantiateWasm }), readConfig()]);
  performance.mark('kt-module');
  const screen = new module.WebScreen(host, config, params.has('fresh'), flagCodes.join(','));
  performance.mark('kt-screen');

  const frame = document.getElementById('kt-frame');
  const screenNode = document.getElementById('kt-screen');
  const layer = document.getElementById('kt-lists');
  // The first screen may be on show already, painted from the site's markup.
  const painted = window.ktPainted;
  let tree = painted?.tree;
  if (!tree) {
    tree = document.createElement('div');
    tree.className = 'kt-tree';
    screenNode.prepend(tree);
  }

  const renderer = new Renderer(screen, tree, layer);
  renderer.painted = painted ?? null;
  const frames = new Frames(screen, renderer);
  const layout = new Layout(renderer, document.getElementById('kt-view'), frame, screenNode);
  // A screen that replaces the previous one (a line-up loaded) comes in the same shape.
  renderer.onChanged = () => frames.wake();
  // The first frame runs before anything is shown, as in the window: the first paint has the
  // tune lines, the turn-order strip and every label.
  screen.arrange(window.innerWidth, window.innerHeight);
  screen.runFrame(0);
  // The first screen taken over (or replaced): what the user did on the painted one reaches the
  // screen now, before anything else can.
  const early = painted?.takeInput() ?? [];
  layout.fit();
  performance.mark('kt-shown');
  layout.follow();
  followKeyboard(renderer, frames, (node) => node.scrollIntoView({ block: 'nearest', inline: 'nearest' }));

  // Paste reads the clipboard before the button's click reaches the screen: a browser lets a
  // page read it only while it answers the user.
  const pasteBox = new PasteBox();
  tree.addEventListener('click', async (event) => {
    const button = event.target.closest('[data-name="LineUpPasteButton"]');
    if (!button) return;
    event.stopPropagation();
    const text = await readPaste(pasteBox);
    if (text === null) return;
    host.pasted = text;
    renderer.send('click', Number(button.dataset.ktId));
    host.pasted = '';
  }, true);

  // The set-up on screen is kept for the next visit whenever the page may go away; coming back,
  // the page reads the saved line-ups again and shows what was left for it to say.
  const keep = () => screen.keepSetUp();
  window.addEventListener('pagehide', keep);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keep();
    else renderer.send('refreshLineUps');
  });
  // Another tab of the page saved, renamed or deleted a line-up: the list here follows.
  window.addEventListener('storage', (event) => {
    if (event.storageArea !== host.storage) return;
    if (event.key === null || event.key.startsWith('keltoticks/lineups')) renderer.send('refreshLineUps');
  });

  // A fresh start has read nothing stored: what an earlier page left to say comes once the
  // screen has been painted (or, in a tab that shows later, when it shows).
  const settled = params.has('fresh') ? afterFirstPaint().then(() => renderer.send('refreshLineUps')) : Promise.resolve();

  replayInput(renderer, early);
  performance.mark('kt-input');

  document.documentElement.classList.add('kt-ready');
  window.keltoTicks = { module, screen, renderer, frames, layout, settled };
  window.dispatchEvent(new Event('kt-ready'));

  // The tab's icon is a document of its own to parse, and the worker fetches the whole site to
  // keep it: both once the screen is on show, not while it is first painted.
  afterFirstPaint().then(() => {
    const icon = document.getElementById('kt-icon');
    icon.type = 'image/svg+xml';
    icon.href = 'icon.svg';
  });
  if ('serviceWorker' in navigator && window.isSecureContext) {
    afterFirstPaint().then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
  }
}

start();
