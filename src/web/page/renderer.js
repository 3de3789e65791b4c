// Shows the screen's element tree as DOM elements, one per element, nested as the elements are
// and in their order, so that a later sibling lies in front. It applies the changes the screen
// reports after each call and touches only the elements that changed; user input goes back to
// the screen through `send`, after which the changes are applied and frames run if needed.
// A new subtree is built as markup and parsed in one go; the first screen may already be on the
// page, painted from the markup the site's build made, and is then taken over as it is.
import { DropdownLists } from './dropdown_list.js';
import { allAspects, makeView } from './element_dom.js';
import { markupDocument, pairNodes } from './markup.js';
import { readJson } from './screen_text.js';

export class Renderer {
  constructor(screen, screenNode, layer) {
    this.screen = screen;
    this.screenNode = screenNode;
    this.records = new Map();
    this.views = new Map();
    this.childIds = new Map();
    this.byName = new Map();
    this.blockers = new Set();
    this.lists = new DropdownLists(this, layer);
    this.numberFields = {};
    this.syncing = 0;
    this.rootId = 0;
    // A field that is to take the keyboard once its subtree joins the page.
    this.focusLater = null;
    // Told after each call into the screen has been applied (the frame loop wakes).
    this.onChanged = () => {};
    this.doc = markupDocument;
    // The first screen as painted before the screen started, { node, html }: taken over when
    // the screen's own first build makes the same markup, replaced otherwise.
    this.painted = null;
    // How the first screen came: 'built', 'taken over' (the painted one) or 'replaced'.
    this.firstScreen = '';
    this.parser = null;
    this.measure = null;
  }

  // The width of a text in the page's font, as `font` ("bold 13px") gives its weight and size.
  textWidth(font, text) {
    this.measure ??= document.createElement('canvas').getContext('2d');
    this.family ??= getComputedStyle(document.body).fontFamily;
    this.measure.font = `${font} ${this.family}`;
    return this.measure.measureText(text).width;
  }

  focused() {
    return document.activeElement;
  }

  // --- what views ask of the page ---

  send(method, ...args) {
    this.screen[method](...args);
    this.flush();
  }

  // Focus moves that the page itself causes while it applies changes are not user input.
  sendUnlessSyncing(method, ...args) {
    if (this.syncing === 0) this.send(method, ...args);
  }

  nameOf(id) {
    return this.records.get(id)?.name ?? '';
  }

  numberKind(name) {
    const kind = this.numberFields[name];
    return kind === 'whole' ? 'numeric' : kind === 'decimal' ? 'decimal' : '';
  }

  // The element and all its ancestors are shown.
  visible(id) {
    for (let r = this.records.get(id); r; r = this.records.get(r.parent)) {
      if (!r.shown) return false;
      if (r.id === this.rootId) return true;
    }
    return false;
  }

  // The element's rectangle in logical pixels of the screen.
  rectOf(id) {
    const r = this.records.get(id);
    let x = 0;
    let y = 0;
    for (let e = r; e && e.id !== this.rootId; e = this.records.get(e.parent)) {
      x += e.x;
      y += e.y;
    }
    return { x, y, w: r.w, h: r.h };
  }

  screenSize() {
    const root = this.records.get(this.rootId);
    return { width: root.w, height: root.h };
  }

  viewOf(id) {
    return this.views.get(id);
  }

  idOfName(name) {
    return this.byName.get(name);
  }

  // --- applying the screen's changes ---

  flush() {
    const changes = readJson(this.screen.takeChanges());
    this.apply(changes);
    this.onChanged();
  }

  apply(changes) {
    this.syncing += 1;
    try {
      if (changes.replaced) this.clear();
      for (const id of changes.removed) this.remove(id);
      for (const record of changes.added) this.add(record);
      // Each new subtree is built whole before it joins the page: one insertion per subtree.
      for (const record of changes.added) {
        if (!this.views.has(record.id) && this.buildsNow(record)) this.build(record);
      }
      for (const record of changes.changed) this.change(record);
      this.refreshCatchers();
      // A field that took the keyboard while its subtree was being built gets it now.
      const field = this.focusLater;
      this.focusLater = null;
      if (field?.isConnected && document.activeElement !== field) field.focus({ preventScroll: true });
    } finally {
      this.syncing -= 1;
    }
  }

  clear() {
    this.lists.reset();
    if (!this.painted) this.screenNode.replaceChildren();
    this.records.clear();
    this.views.clear();
    this.childIds.clear();
    this.byName.clear();
    this.blockers.clear();
    this.numberFields = readJson(this.screen.numberFields());
  }

  add(record) {
    if (record.parent === 0) this.rootId = record.id;
    else {
      const siblings = this.childIds.get(record.parent) ?? [];
      this.childIds.set(record.parent, siblings);
      siblings.splice(Math.min(record.index, siblings.length), 0, record.id);
    }
    this.records.set(record.id, record);
    if (record.name) this.byName.set(record.name, record.id);
    if (record.tag === 'Blocker') this.blockers.add(record.id);
  }

  // An element gets its DOM element when it is first shown: the later phases, the help pages
  // and the panels start hidden, and most of them are never opened.
  buildsNow(record) {
    return record.parent === 0 || (this.views.has(record.parent) && (record.shown || record.tag === 'Blocker'));
  }

  build(stub) {
    const views = [];
    const view = this.buildViews(stub, views);
    this.realize(view, views);
  }

  // The views of an element and of what is shown below it, on markup nodes.
  buildViews(stub, views) {
    // An element that was hidden when it came is known by its place only until now, and what
    // lies below it comes now.
    let record = stub;
    if (stub.stub) {
      const [own, ...below] = readJson(this.screen.describe(stub.id));
      record = { ...own, parent: stub.parent };
      for (const r of below) this.add(r);
    }
    this.records.set(record.id, record);
    const view = makeView(record, this);
    this.views.set(record.id, view);
    views.push(view);
    if (record.parent === 0) view.el.classList.add('kt-root');
    view.update(record, allAspects);
    for (const child of this.childIds.get(record.id) ?? []) {
      const r = this.records.get(child);
      if (!this.views.has(child) && (r.shown || r.tag === 'Blocker')) {
        view.el.append(this.buildViews(r, views).el);
      }
    }
    return view;
  }

  // Puts a new subtree's markup on the page, as parsed nodes that the views then hold in place
  // of their markup nodes, with their listeners; the first screen's may be on the page already.
  realize(view, views) {
    const record = this.records.get(view.id);
    const html = view.el.html();
    let node = null;
    let pairs = null;
    if (record.parent === 0 && this.painted) {
      const painted = this.painted;
      this.painted = null;
      pairs = painted.html === html ? pairNodes(view.el, painted.node) : null;
      if (pairs) node = painted.node;
      else this.screenNode.replaceChildren();
      this.firstScreen = pairs ? 'taken over' : 'replaced';
    } else if (record.parent === 0) {
      this.firstScreen ||= 'built';
    }
    if (!node) {
      this.parser ??= document.createElement('template');
      this.parser.innerHTML = html;
      node = this.parser.content.firstElementChild;
      pairs = pairNodes(view.el, node);
      if (!pairs) throw new Error(`the markup of element ${view.id} does not parse as built`);
    }
    const nodes = new Map(pairs);
    for (const [markup, real] of pairs) {
      for (const [type, listener, options] of markup.listeners) real.addEventListener(type, listener, options);
    }
    // Every node a view holds is one of its subtree's.
    for (const v of views) {
      for (const [key, value] of Object.entries(v)) {
        if (nodes.has(value)) v[key] = nodes.get(value);
      }
    }
    if (nodes.has(this.focusLater)) this.focusLater = nodes.get(this.focusLater);
    if (node.isConnected) return;
    if (record.parent === 0) {
      this.screenNode.append(node);
      return;
    }
    // Before the next sibling that has its DOM element: the tree's order is the stacking.
    const siblings = this.childIds.get(record.parent);
    let next = null;
    for (let i = siblings.indexOf(record.id) + 1; i < siblings.length && !next; i += 1) {
      next = this.views.get(siblings[i])?.el ?? null;
    }
    this.views.get(record.parent).el.insertBefore(node, next);
  }

  remove(id) {
    const record = this.records.get(id);
    if (!record) return;
    this.views.get(id)?.el.remove();
    const siblings = this.childIds.get(record.parent);
    if (siblings) siblings.splice(siblings.indexOf(id), 1);
    this.childIds.delete(id);
    this.records.delete(id);
    this.views.delete(id);
    this.blockers.delete(id);
    this.lists.forget(id);
    if (record.name && this.byName.get(record.name) === id) this.byName.delete(record.name);
  }

  change(record) {
    const known = this.records.get(record.id);
    if (!known) return;
    record.parent = known.parent;
    record.index = known.index;
    const view = this.views.get(record.id);
    // Until it is built, an element that came as a stub still has what lies below it to come.
    if (!view && known.stub) record.stub = true;
    this.records.set(record.id, record);
    if (view) view.update(record, known.stub ? allAspects : record.aspects);
    else if (record.aspects & 1 /* Shown */ && record.shown && this.views.has(record.parent)) this.build(record);
  }

  // A catcher catches only while its list is showing; one left behind by a list closed at
  // once, or one whose list is hidden, must not swallow the next tap.
  refreshCatchers() {
    for (const id of this.blockers) {
      const ownerId = this.byName.get(this.records.get(id).caption);
      const owner = ownerId !== undefined ? this.records.get(ownerId) : undefined;
      const catching = !!owner && owner.listOpen && this.visible(ownerId);
      const view = this.views.get(id);
      if (view && view.el.hidden === catching) view.el.hidden = !catching;
      if (!catching && owner) this.lists.sync(this.views.get(ownerId), owner, 0);
    }
  }
}
