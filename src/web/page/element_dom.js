// One DOM element per element of the screen, kept in step with it: each view builds its node
// from the element's record and, on a change, touches only what the changed aspects cover. User
// input goes to the element through the page (`page.send`), as the window's widgets send it
// to the element's setters; the tree stays the only state. A view is built on markup nodes
// (markup.js) that the page then swaps for the parsed ones: its listeners reach its nodes
// through the view (`this.field`), never through a node kept from the constructor.
import { buttonRole, colors, gaugeColor, labelRole, textOn, toggleAccent } from './theme.js';

export const Aspect = {
  Shown: 1 << 0, Position: 1 << 1, Text: 1 << 2, Color: 1 << 3, Value: 1 << 4,
  Options: 1 << 5, Interactive: 1 << 6, Editing: 1 << 7, Fill: 1 << 8, State: 1 << 9,
};
export const allAspects = (1 << 10) - 1;

const invalidHint = 'Not a number this field takes: the last valid value still counts.';

function div(page, className) {
  const node = page.doc.createElement('div');
  node.className = className;
  return node;
}

// A readable name for an element without a caption: "playerARuneSpeedInput" -> "player A rune
// speed input".
export function spokenName(name) {
  return name.replace(/([a-z])([A-Z])/g, '$1 $2').replace(/([A-Z])([A-Z][a-z])/g, '$1 $2')
    .replace(/Reference$|Script$/, '').trim().toLowerCase();
}

class View {
  constructor(record, page, node) {
    this.page = page;
    this.id = record.id;
    this.el = node;
    node.dataset.ktId = String(record.id);
    if (record.name) node.dataset.name = record.name;
  }

  update(record, mask) {
    if (mask & Aspect.Shown) this.el.hidden = !record.shown;
    if (mask & Aspect.Position) {
      const s = this.el.style;
      s.left = `${record.x}px`;
      s.top = `${record.y}px`;
      s.width = `${record.w}px`;
      s.height = `${record.h}px`;
    }
    if (this.el.title !== record.hint && record.hint !== undefined && !this.ownTitle) {
      this.el.title = record.hint;
    }
  }
}

class GroupView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-group'));
    // The strip's chips show through a window; those paged out of it are cut off.
    if (record.markers.includes('TimelineChipWindow')) this.el.classList.add('kt-clipped');
  }
}

const singleLine = new Set(['value', 'title', 'line', 'small']);

class LabelView extends View {
  constructor(record, page) {
    const role = labelRole(record);
    super(record, page, div(page, `kt-label kt-${role}`));
    this.singleLine = singleLine.has(role) && !record.caption;
    if (record.caption) {
      this.el.classList.add('kt-captioned');
      const caption = div(page, 'kt-caption');
      caption.textContent = record.caption;
      this.value = div(page, 'kt-value');
      this.el.append(caption, this.value);
    } else {
      this.value = this.el;
    }
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & Aspect.Position && this.singleLine) this.el.style.lineHeight = `${record.h}px`;
    if (mask & Aspect.Text && this.value.textContent !== record.text) {
      this.value.textContent = record.text;
    }
    if (mask & Aspect.Color) this.value.style.color = record.color;
  }
}

class ImageView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-image'));
    // Screen-wide images are backdrops; smaller ones are tiles and badges.
    if (record.w >= 500 && record.h >= 500) this.el.classList.add('kt-backdrop');
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & (Aspect.Color | Aspect.State)) {
      if (record.picture) {
        if (!this.img) {
          this.img = page.doc.createElement('img');
          this.img.alt = '';
          this.el.append(this.img);
        }
        this.img.src = record.picture;
        this.el.style.background = 'none';
      } else {
        this.el.style.background = record.color;
        if (record.caption) {
          this.el.style.color = textOn(record.color);
          this.el.textContent = record.caption;
        }
      }
    }
  }
}

class GaugeView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-gauge'));
    this.bar = div(page, 'kt-gauge-fill');
    this.bar.style.background = gaugeColor(record.name);
    this.el.append(this.bar);
    this.el.setAttribute('role', 'progressbar');
    this.el.setAttribute('aria-label', spokenName(record.name));
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & Aspect.Fill) {
      this.bar.style.transform = `scaleX(${record.fill})`;
      this.el.setAttribute('aria-valuenow', String(Math.round(record.fill * 100)));
    }
  }
}

// A caption keeps its size where it fits on one line, shrinks down to 11 px, then wraps. It is
// measured in the page's font (page.textWidth), so a button not yet laid out fits as well.
const smallestFont = 11;
function fitCaption(page, el, caption, width, bold, size) {
  const font = (px) => `${bold ? 'bold ' : ''}${px}px`;
  let fitted = size;
  for (; fitted > smallestFont; --fitted) {
    if (page.textWidth(font(fitted), caption) <= width) break;
  }
  el.style.fontSize = fitted === size ? '' : `${fitted}px`;
  el.classList.toggle('kt-wrapped', page.textWidth(font(fitted), caption) > width);
}

class ButtonView extends View {
  constructor(record, page) {
    super(record, page, page.doc.createElement('button'));
    this.el.type = 'button';
    this.role = buttonRole(record, record.name || page.nameOf(record.parent));
    this.el.className = `kt-button kt-${this.role}`;
    this.el.textContent = record.caption;
    if (this.role === 'chip') {
      // A chip's caption holds its details in words: its name and its hover text.
      this.el.textContent = '';
      this.el.setAttribute('aria-label', record.caption);
      this.el.title = record.caption;
      this.ownTitle = true;
    } else if (!record.caption) {
      this.el.setAttribute('aria-label', record.hint || spokenName(record.name || page.nameOf(record.parent)));
    }
    this.el.addEventListener('click', () => page.send('click', this.id));
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & Aspect.Interactive) this.el.disabled = !record.interactive;
    if (mask & Aspect.Position && this.role !== 'chip' && record.caption) {
      // Padding and border as page.css gives them.
      const room = record.w - (this.role === 'menu' ? 16 : 4) - 2;
      fitCaption(this.page, this.el, record.caption, room, this.role === 'primary', this.role === 'primary' ? 14 : 13);
    }
  }
}

class ToggleView extends View {
  constructor(record, page) {
    super(record, page, page.doc.createElement('button'));
    this.el.type = 'button';
    this.el.className = 'kt-toggle';
    this.el.setAttribute('role', 'switch');
    this.el.style.setProperty('--accent', toggleAccent(record.name));
    // A narrow chip shows its state by its fill alone.
    if (record.w >= 70) this.el.append(div(page, 'kt-mark'));
    const caption = page.doc.createElement('span');
    caption.textContent = record.caption;
    this.el.append(caption);
    if (!record.caption) this.el.setAttribute('aria-label', record.hint || spokenName(record.name));
    // One that cannot act stays in reach, so that its hint can say why; a tap does nothing.
    this.el.addEventListener('click', () => {
      if (this.interactive) page.send('setOn', this.id, !this.on);
    });
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & Aspect.Value || this.on === undefined) {
      this.on = record.on;
      this.el.setAttribute('aria-checked', String(record.on));
    }
    if (mask & Aspect.Interactive || this.interactive === undefined) {
      this.interactive = record.interactive;
      this.el.setAttribute('aria-disabled', String(!record.interactive));
      this.el.classList.toggle('kt-disabled', !record.interactive);
    }
  }
}

class TextInputView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-field-holder'));
    const field = page.doc.createElement(record.multiLine ? 'textarea' : 'input');
    const holder = this.el;
    this.field = field;
    field.className = 'kt-input';
    if (!record.multiLine) {
      field.type = 'text';
      field.autocomplete = 'off';
      field.spellcheck = false;
      const mode = page.numberKind(record.name);
      if (mode) field.inputMode = mode;
      if (record.w < 130) field.classList.add('kt-centred');
    }
    if (record.maxLength >= 0) field.maxLength = record.maxLength;
    if (record.caption && !record.multiLine) {
      holder.classList.add('kt-captioned');
      const caption = div(page, 'kt-caption');
      caption.textContent = record.caption;
      caption.setAttribute('aria-hidden', 'true');
      holder.append(caption);
    } else if (record.caption) {
      field.placeholder = record.caption;
    }
    holder.append(field);
    field.setAttribute('aria-label', record.caption || record.hint || spokenName(record.name));
    this.composing = false;
    field.addEventListener('compositionstart', () => { this.composing = true; });
    field.addEventListener('compositionend', () => {
      this.composing = false;
      this.sendText();
    });
    // Typing and pasting both raise `input`; a composition sends its text once it ends.
    field.addEventListener('input', (event) => {
      if (!this.composing && !event.isComposing) this.sendText();
    });
    field.addEventListener('focus', () => page.sendUnlessSyncing('startEditing', this.id));
    // The page giving the keyboard to another window ends no editing, as in the desktop window:
    // the user has not tapped anywhere else on the screen.
    field.addEventListener('blur', () => {
      if (document.hasFocus()) page.sendUnlessSyncing('endEditing', this.id);
    });
    field.addEventListener('keydown', (event) => {
      // Enter ends the editing of a line; Escape ends it and goes on to the page, which closes
      // what is open around the field.
      if (event.key === 'Enter' && !record.multiLine && !event.isComposing) {
        event.preventDefault();
        this.field.blur();
      } else if (event.key === 'Escape' && !event.isComposing) {
        this.field.blur();
      }
    });
  }

  sendText() {
    this.page.send('setText', this.id, this.field.value);
  }

  update(record, mask) {
    super.update(record, mask);
    if (mask & Aspect.Position && this.el.classList.contains('kt-captioned')) {
      // The caption is already at the smallest size; one too long for its box wraps onto two.
      const width = this.page.textWidth(`bold ${smallestFont}px`, record.caption);
      this.el.classList.toggle('kt-wrapped', width > record.w);
    }
    if (mask & Aspect.Text && this.field.value !== record.text) this.field.value = record.text;
    if (mask & Aspect.State) {
      this.field.classList.toggle('kt-invalid', record.invalid);
      this.field.setAttribute('aria-invalid', String(record.invalid));
      this.field.title = record.invalid ? invalidHint : record.hint;
    }
    if (mask & Aspect.Editing) {
      // The keyboard follows the element's editing mode.
      const focused = this.page.focused() === this.field;
      if (record.editing && !focused && !this.el.hidden) {
        if (this.el.isConnected) this.field.focus({ preventScroll: true });
        else this.page.focusLater = this.field;
      }
      else if (!record.editing && focused) this.field.blur();
    }
  }
}

class DropdownView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-dropdown'));
    this.el.tabIndex = 0;
    this.el.setAttribute('role', 'combobox');
    this.el.setAttribute('aria-haspopup', 'listbox');
    this.el.setAttribute('aria-expanded', 'false');
    this.el.setAttribute('aria-label', record.caption || record.hint || spokenName(record.name));
    this.picture = page.doc.createElement('img');
    this.picture.alt = '';
    this.picture.hidden = true;
    this.text = page.doc.createElement('span');
    this.el.append(this.picture, this.text);
    this.el.addEventListener('click', () => {
      if (!this.interactive) return;
      page.lists.userOpens(this.id);
      page.send('openList', this.id);
    });
    this.el.addEventListener('keydown', (event) => this.key(event));
  }

  key(event) {
    if (!this.interactive) return;
    const open = event.key === 'F4' || event.key === ' ' || event.key === 'Enter' ||
      (event.altKey && (event.key === 'ArrowDown' || event.key === 'ArrowUp'));
    if (open) {
      event.preventDefault();
      this.page.lists.userOpens(this.id);
      this.page.send('openList', this.id);
      return;
    }
    const step = { ArrowUp: -1, ArrowDown: 1, PageUp: -1, PageDown: 1 }[event.key];
    const count = this.record.optionCount;
    let row = null;
    if (step !== undefined) row = Math.min(count - 1, Math.max(0, this.record.value + step));
    else if (event.key === 'Home') row = 0;
    else if (event.key === 'End') row = count - 1;
    if (row !== null && count > 0) {
      event.preventDefault();
      if (row !== this.record.value) this.page.send('choose', this.id, row);
    }
  }

  update(record, mask) {
    super.update(record, mask);
    this.record = record;
    if (mask & Aspect.Interactive) {
      this.interactive = record.interactive;
      this.el.setAttribute('aria-disabled', String(!record.interactive));
      this.el.classList.toggle('kt-disabled', !record.interactive);
    }
    if (mask & (Aspect.Value | Aspect.Options)) {
      this.text.textContent = record.valueText;
      const picture = record.valuePicture;
      this.picture.hidden = !picture;
      if (picture && this.picture.getAttribute('src') !== picture) this.picture.src = picture;
    }
    if (mask & (Aspect.State | Aspect.Options | Aspect.Value | Aspect.Shown)) {
      this.el.setAttribute('aria-expanded', String(record.listOpen));
      this.page.lists.sync(this, record, mask);
    }
  }
}

// The invisible full-screen catcher behind an open list: a tap on it closes the list.
class BlockerView extends View {
  constructor(record, page) {
    super(record, page, div(page, 'kt-blocker'));
    this.el.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      page.send('dismissBlocker', this.id);
    });
  }

  update(record, mask) {
    // The catcher covers the whole screen and shows only while its list is open.
    super.update(record, mask & ~(Aspect.Shown | Aspect.Position));
  }
}

export function makeView(record, page) {
  if (record.tag === 'Blocker') return new BlockerView(record, page);
  switch (record.kind) {
    case 'label': return new LabelView(record, page);
    case 'text input': return new TextInputView(record, page);
    case 'dropdown': return new DropdownView(record, page);
    case 'toggle': return new ToggleView(record, page);
    case 'button': return new ButtonView(record, page);
    case 'image': return new ImageView(record, page);
    case 'gauge': return new GaugeView(record, page);
    default: return new GroupView(record, page);
  }
}

export { colors };
