// The services the screen asks of the page: links in a new tab, the clipboard, the browser's
// storage, the mail program. Only the page's own files
// are ever read; nothing is sent anywhere.
import { mailtoLink } from './mail_link.js';

function two(n) {
  return String(n).padStart(2, '0');
}

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export class PageHost {
  constructor({ verbose = false } = {}) {
    this.verbose = verbose;
    this.pasted = '';
    this.storage = storage();
  }

  openLink(address) {
    if (!/^https?:\/\//i.test(address)) return;
    window.open(address, '_blank', 'noopener,noreferrer');
  }

  copyText(text) {
    const fallback = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.className = 'kt-offscreen';
      document.body.append(area);
      area.select();
      try {
        document.execCommand('copy');
      } finally {
        area.remove();
      }
    };
    if (navigator.clipboard?.writeText) navigator.clipboard.writeText(text).catch(fallback);
    else fallback();
  }

  pastedText() {
    return this.pasted;
  }

  storageGet(key) {
    try {
      return this.storage ? this.storage.getItem(key) : null;
    } catch {
      return null;
    }
  }

  storageSet(key, value) {
    try {
      if (!this.storage) return false;
      this.storage.setItem(key, value);
      return true;
    } catch {
      return false;
    }
  }

  storageRemove(key) {
    try {
      if (!this.storage) return false;
      this.storage.removeItem(key);
      return true;
    } catch {
      return false;
    }
  }

  stamp() {
    const d = new Date();
    return `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
      `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  }

  openMail(to, content) {
    const link = document.createElement('a');
    link.href = mailtoLink(to, content);
    link.click();
    return true;
  }

  log(warning, line) {
    // Diagnostics are for the developer: shown only with ?verbose, never as page warnings.
    if (this.verbose) console.debug(warning ? `warning: ${line}` : line);
  }
}
