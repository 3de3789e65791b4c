// Places the screen in the viewport as the desktop window does: the shape follows the
// viewport (wide when it is wider than tall), the screen keeps its logical layout's aspect,
// centred and scaled to the space, but never below the scale at which its smallest text stays
// readable; the page scrolls to reach the rest.
import { readJson } from './screen_text.js';
import { minimumScale } from './theme.js';

export function fitScale(viewport, logical) {
  return Math.max(minimumScale, Math.min(viewport.width / logical.width, viewport.height / logical.height));
}

// Sizes the frame and the screen in it for a logical size shown at this scale.
export function placeScreen(frame, screenNode, size, scale) {
  frame.style.width = `${Math.round(size.width * scale)}px`;
  frame.style.height = `${Math.round(size.height * scale)}px`;
  screenNode.style.width = `${size.width}px`;
  screenNode.style.height = `${size.height}px`;
  screenNode.style.transform = `scale(${scale})`;
  document.documentElement.style.setProperty('--kt-scale', String(scale));
}

export class Layout {
  constructor(renderer, view, frame, screenNode) {
    this.renderer = renderer;
    this.view = view;
    this.frame = frame;
    this.screenNode = screenNode;
    this.scale = 1;
    this.size = { width: 0, height: 0 };
  }

  fit() {
    // The window's shape picks the arrangement; the area inside the scroll bars, the scale.
    const [width, height] = readJson(this.renderer.screen.arrange(window.innerWidth, window.innerHeight));
    // Measured before the moved elements are applied, so that the measure lays out nothing new.
    const viewport = { width: this.view.clientWidth, height: this.view.clientHeight };
    this.renderer.flush();
    const scale = fitScale(viewport, { width, height });
    if (scale === this.scale && width === this.size.width && height === this.size.height) return;
    this.scale = scale;
    this.size = { width, height };
    placeScreen(this.frame, this.screenNode, this.size, scale);
  }

  follow() {
    // Resizing and rotating both change the viewport; one fit per frame at most.
    let pending = false;
    const refit = () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        this.fit();
      });
    };
    window.addEventListener('resize', refit);
    screen.orientation?.addEventListener('change', refit);
  }
}
