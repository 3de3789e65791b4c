// Elements written as HTML text. The views build each new subtree from these stand-ins for the
// few DOM features they use; the page parses the subtree's text once and pairs the parsed nodes
// with the stand-ins, and the site's build writes the first screen's markup with the same
// views, under node, for the page to paint before its WebAssembly screen has started.

const voidTags = new Set(['img', 'input']);
// Properties that the views set, by the attribute that holds them.
const reflected = {
  alt: 'alt', autocomplete: 'autocomplete', inputMode: 'inputmode', maxLength: 'maxlength',
  placeholder: 'placeholder', src: 'src', tabIndex: 'tabindex', title: 'title', type: 'type',
};
const flags = { disabled: 'disabled', hidden: 'hidden' };

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

function escapeText(text) {
  return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function escapeAttribute(text) {
  return escapeText(text).replace(/"/g, '&quot;');
}

// `node.style.left = ...`, `node.style.setProperty('--accent', ...)`: declarations in the
// order they were first set, as the style attribute holds them.
function makeStyle() {
  const declarations = new Map();
  const target = {
    declarations,
    setProperty(name, value) {
      if (value === '' || value === null) declarations.delete(name);
      else declarations.set(name, String(value));
    },
    getPropertyValue: (name) => declarations.get(name) ?? '',
  };
  return new Proxy(target, {
    get: (t, key) => (key in t ? t[key] : declarations.get(kebab(key)) ?? ''),
    set: (t, key, value) => {
      t.setProperty(kebab(key), value);
      return true;
    },
  });
}

export class MarkupNode {
  constructor(tag) {
    this.tag = tag;
    this.attributes = new Map();
    this.children = [];
    this.parent = null;
    this.listeners = [];
    this.style = makeStyle();
    const attributes = this.attributes;
    this.dataset = new Proxy({}, {
      get: (_, key) => attributes.get(`data-${kebab(key)}`),
      set: (_, key, value) => {
        attributes.set(`data-${kebab(key)}`, String(value));
        return true;
      },
    });
    this.classList = {
      add: (...names) => names.forEach((n) => this.classList.toggle(n, true)),
      remove: (...names) => names.forEach((n) => this.classList.toggle(n, false)),
      contains: (name) => this.classNames().includes(name),
      toggle: (name, force) => {
        const names = this.classNames().filter((n) => n !== name);
        const on = force ?? !this.classList.contains(name);
        this.className = (on ? [...names, name] : names).join(' ');
        return on;
      },
    };
  }

  classNames() {
    return this.className.split(' ').filter((n) => n);
  }

  get className() {
    return this.attributes.get('class') ?? '';
  }

  set className(value) {
    this.attributes.set('class', String(value));
  }

  get isConnected() {
    return false;
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  getAttribute(name) {
    return this.attributes.get(name) ?? null;
  }

  removeAttribute(name) {
    this.attributes.delete(name);
  }

  addEventListener(type, listener, options) {
    this.listeners.push([type, listener, options]);
  }

  // A text field's value is its first value in the markup: the parsed field starts with it.
  get value() {
    return this.tag === 'textarea' ? this.textContent : this.attributes.get('value') ?? '';
  }

  set value(text) {
    if (this.tag === 'textarea') this.textContent = text;
    else this.attributes.set('value', String(text));
  }

  get spellcheck() {
    return this.attributes.get('spellcheck') !== 'false';
  }

  set spellcheck(on) {
    this.attributes.set('spellcheck', String(Boolean(on)));
  }

  get textContent() {
    return this.children.map((c) => (typeof c === 'string' ? c : c.textContent)).join('');
  }

  set textContent(text) {
    for (const c of this.children) if (typeof c !== 'string') c.parent = null;
    this.children = text === '' || text === null || text === undefined ? [] : [String(text)];
  }

  append(...nodes) {
    for (const node of nodes) this.insertBefore(node, null);
  }

  insertBefore(node, next) {
    if (typeof node !== 'string') {
      node.remove();
      node.parent = this;
    }
    const at = next === null ? -1 : this.children.indexOf(next);
    if (at < 0) this.children.push(node);
    else this.children.splice(at, 0, node);
  }

  replaceChildren(...nodes) {
    this.textContent = '';
    this.append(...nodes);
  }

  remove() {
    if (!this.parent) return;
    this.parent.children.splice(this.parent.children.indexOf(this), 1);
    this.parent = null;
  }

  html() {
    let open = `<${this.tag}`;
    for (const [name, value] of this.attributes) open += ` ${name}="${escapeAttribute(value)}"`;
    const style = [...this.style.declarations].map(([name, value]) => `${name}: ${value};`).join(' ');
    if (style) open += ` style="${escapeAttribute(style)}"`;
    if (voidTags.has(this.tag)) return `${open}>`;
    let inner = this.children.map((c) => (typeof c === 'string' ? escapeText(c) : c.html())).join('');
    // The parser drops a text area's first line break.
    if (this.tag === 'textarea' && inner.startsWith('\n')) inner = `\n${inner}`;
    return `${open}>${inner}</${this.tag}>`;
  }
}

for (const [property, attribute] of Object.entries(reflected)) {
  Object.defineProperty(MarkupNode.prototype, property, {
    get() {
      const value = this.attributes.get(attribute);
      return property === 'tabIndex' || property === 'maxLength' ? Number(value ?? -1) : value ?? '';
    },
    set(value) {
      this.attributes.set(attribute, String(value));
    },
  });
}
for (const [property, attribute] of Object.entries(flags)) {
  Object.defineProperty(MarkupNode.prototype, property, {
    get() {
      return this.attributes.has(attribute);
    },
    set(on) {
      if (on) this.attributes.set(attribute, '');
      else this.attributes.delete(attribute);
    },
  });
}

export const markupDocument = {
  createElement: (tag) => new MarkupNode(tag),
};

// The parsed nodes of a stand-in's subtree, paired in order (the stand-in first), or null when
// `node`'s subtree is not the one the stand-in's markup makes.
export function pairNodes(markup, node) {
  const pairs = [];
  const walk = (m, n) => {
    if (!n || n.localName !== m.tag) return false;
    pairs.push([m, n]);
    let child = n.firstElementChild;
    for (const c of m.children) {
      if (typeof c === 'string') continue;
      if (!walk(c, child)) return false;
      child = child.nextElementSibling;
    }
    return child === null;
  };
  return walk(markup, node) ? pairs : null;
}
