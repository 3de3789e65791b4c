// The lists of the dropdowns: a listbox that pops up under its box while the element says the
// list is open. A list the user opened takes the keyboard until it closes; a list the calculator
// opened (search results while typing) drops down without taking it from the search field.
// Options are read from the screen once per option list and built only when a list is shown.
import { readJson } from './screen_text.js';

const rowHeight = 34;
const visibleRows = 9;

export class DropdownLists {
  constructor(page, layer) {
    this.page = page;
    this.layer = layer;
    this.options = new Map(); // option list key -> [[text, picture], ...]
    this.popups = new Map(); // dropdown id -> popup state
    this.userOpened = new Set();
  }

  // The page has a new screen: every list it knew is gone.
  reset() {
    for (const popup of this.popups.values()) popup.node.remove();
    this.popups.clear();
    this.options.clear();
    this.userOpened.clear();
  }

  userOpens(id) {
    this.userOpened.add(id);
  }

  optionsOf(record) {
    let list = this.options.get(record.options);
    if (!list) {
      list = readJson(this.page.screen.options(record.id));
      this.options.set(record.options, list);
    }
    return list;
  }

  forget(id) {
    const popup = this.popups.get(id);
    if (popup) popup.node.remove();
    this.popups.delete(id);
    this.userOpened.delete(id);
  }

  sync(view, record, mask) {
    if (mask & 32 /* Options */) {
      // A list held by one dropdown alone changes in place: read it again.
      this.options.delete(record.options);
      const popup = this.popups.get(record.id);
      if (popup) popup.built = false;
    }
    const open = record.listOpen && this.page.visible(record.id);
    const popup = this.popups.get(record.id);
    if (!open) {
      if (popup && !popup.node.hidden) this.close(view, popup);
      this.userOpened.delete(record.id);
      return;
    }
    this.show(view, record, popup ?? this.make(view, record));
  }

  make(view, record) {
    const node = document.createElement('div');
    node.className = 'kt-list';
    node.setAttribute('role', 'listbox');
    node.tabIndex = -1;
    node.id = `kt-list-${record.id}`;
    node.setAttribute('aria-label', view.el.getAttribute('aria-label'));
    const popup = { node, built: false, active: 0, id: record.id };
    node.addEventListener('click', (event) => {
      const option = event.target.closest('[role="option"]');
      if (option) this.pick(popup, Number(option.dataset.row));
    });
    node.addEventListener('keydown', (event) => this.key(popup, event));
    this.layer.append(node);
    this.popups.set(record.id, popup);
    return popup;
  }

  build(popup, record) {
    const list = this.optionsOf(record);
    const rows = list.map(([text, picture], row) => {
      const option = document.createElement('div');
      option.className = 'kt-option';
      option.setAttribute('role', 'option');
      option.id = `kt-option-${record.id}-${row}`;
      option.dataset.row = String(row);
      if (picture) {
        const img = document.createElement('img');
        img.alt = '';
        img.src = picture;
        img.loading = 'lazy';
        option.append(img);
      }
      option.append(document.createTextNode(text));
      return option;
    });
    popup.node.replaceChildren(...rows);
    popup.count = list.length;
    popup.built = true;
  }

  show(view, record, popup) {
    if (!popup.built) this.build(popup, record);
    const wasHidden = popup.node.hidden || !popup.placed;
    popup.node.hidden = false;
    this.place(popup, record);
    this.mark(popup, record.value, wasHidden);
    if (wasHidden && this.userOpened.has(record.id)) {
      popup.node.focus({ preventScroll: true });
    }
  }

  place(popup, record) {
    const box = this.page.rectOf(record.id);
    const screen = this.page.screenSize();
    const height = Math.min(popup.count, visibleRows) * rowHeight + 2;
    const below = screen.height - (box.y + box.h);
    const top = below >= height || box.y < height ? box.y + box.h : box.y - height;
    Object.assign(popup.node.style, {
      left: `${box.x}px`,
      top: `${Math.max(0, top)}px`,
      width: `${Math.max(box.w, 160)}px`,
      height: `${height}px`,
    });
    popup.placed = true;
  }

  mark(popup, row, scroll) {
    const previous = popup.node.children[popup.active];
    if (previous) previous.removeAttribute('aria-selected');
    popup.active = Math.max(0, Math.min(row, popup.count - 1));
    const current = popup.node.children[popup.active];
    if (!current) return;
    current.setAttribute('aria-selected', 'true');
    popup.node.setAttribute('aria-activedescendant', current.id);
    if (scroll) {
      const top = popup.active * rowHeight;
      if (top < popup.node.scrollTop || top + rowHeight > popup.node.scrollTop + popup.node.clientHeight) {
        popup.node.scrollTop = top - rowHeight * 2;
      }
    }
  }

  key(popup, event) {
    const step = { ArrowUp: -1, ArrowDown: 1, PageUp: -visibleRows, PageDown: visibleRows }[event.key];
    if (step !== undefined) {
      event.preventDefault();
      this.mark(popup, popup.active + step, true);
    } else if (event.key === 'Home' || event.key === 'End') {
      event.preventDefault();
      this.mark(popup, event.key === 'Home' ? 0 : popup.count - 1, true);
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.pick(popup, popup.active);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      // Closes this list only, not what is open around it.
      event.preventDefault();
      event.stopPropagation();
      this.page.send('dismissList', popup.id);
    }
  }

  pick(popup, row) {
    this.page.send('choose', popup.id, row);
    this.page.send('dismissList', popup.id);
  }

  close(view, popup) {
    const hadFocus = popup.node.contains(document.activeElement);
    popup.node.hidden = true;
    popup.placed = false;
    if (hadFocus) view.el.focus({ preventScroll: true });
  }
}
