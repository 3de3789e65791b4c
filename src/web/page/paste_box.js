// Where the browser refuses to read the clipboard: a box to paste the shared line into.

export class PasteBox {
  constructor() {
    this.dialog = document.getElementById('kt-paste-box');
    this.area = this.dialog.querySelector('textarea');
    this.dialog.addEventListener('close', () => {
      const answer = this.dialog.returnValue === 'paste' ? this.area.value : null;
      this.area.value = '';
      this.resolve?.(answer);
      this.resolve = null;
    });
  }

  // The text pasted into the box, or null when the box was closed without it.
  ask() {
    return new Promise((resolve) => {
      this.resolve = resolve;
      this.dialog.returnValue = '';
      this.dialog.showModal();
      this.area.focus();
    });
  }
}

// Reads the clipboard for the Paste button, falling back to the box.
export async function readPaste(box) {
  try {
    if (navigator.clipboard?.readText) return await navigator.clipboard.readText();
  } catch {
    // Refused or not allowed here: the user pastes into the box instead.
  }
  return box.ask();
}
