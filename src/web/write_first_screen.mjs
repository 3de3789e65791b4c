// Writes the markup of the page's first screen in each fixed shape, for the page to paint before
// its WebAssembly screen has started (first_screen.js):
//   node write_first_screen.mjs STAGE WASM CONFIG OUTPUT
// STAGE holds the page's modules with the screen's loader, WASM is the screen's WebAssembly and
// CONFIG the site's config.json. Each shape gets a screen of its own, started as the page starts one
// (a fresh start, nothing stored) and shown by the page's own renderer, on markup nodes.
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [stage, wasmPath, configPath, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node write_first_screen.mjs STAGE WASM CONFIG OUTPUT');
  process.exit(2);
}
const load = (name) => import(pathToFileURL(`${stage}/${name}`).href);
const { default: createKeltoTicks } = await load('keltoticks.js');
const { default: flagCodes } = await load('flags/codes.js');
const { Renderer } = await load('renderer.js');
const { MarkupNode } = await load('markup.js');
const { readJson } = await load('screen_text.js');

const wasm = readFileSync(wasmPath);
const config = JSON.parse(readFileSync(configPath, 'utf8'));

// The page's services, as a fresh start finds them: an empty storage, nothing pasted.
const host = {
  openLink() {}, copyText() {}, pastedText: () => '', storageGet: () => null,
  storageSet: () => true, storageRemove: () => true, stamp: () => '00000000-000000',
  openMail: () => false, log() {},
};

// Shown on markup nodes only, with every caption taken to fit its box at its own size: the page
// measures them in the fonts it has, and replaces the painted screen where one does not fit.
class MarkupRenderer extends Renderer {
  textWidth() {
    return 0;
  }

  focused() {
    return null;
  }

  realize(view) {
    if (this.records.get(view.id).parent === 0) this.screenNode.append(view.el);
  }
}

// A viewport of each shape, as the page would pass it.
const shapes = { wide: [1280, 720], portrait: [600, 900], narrow: [390, 844] };
const screens = {};
for (const [shape, [width, height]] of Object.entries(shapes)) {
  const module = await createKeltoTicks({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then(({ instance, module: m }) => receive(instance, m));
      return {};
    },
  });
  const screen = new module.WebScreen(host, config, true, flagCodes.join(','));
  const tree = new MarkupNode('div');
  const renderer = new MarkupRenderer(screen, tree, new MarkupNode('div'));
  // As the page starts: arranged, the first frame run, arranged again as it fits the viewport.
  screen.arrange(width, height);
  screen.runFrame(0);
  const size = readJson(screen.arrange(width, height));
  renderer.flush();
  const html = tree.children[0].html();
  screens[shape] = { size, html };
  screen.delete();
}

writeFileSync(output, `// Written by the site's build: the first screen's markup in each fixed shape.\n` +
  `export default ${JSON.stringify(screens)};\n`);
