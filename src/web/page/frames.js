// Runs the screen's frames on requestAnimationFrame, but only while the screen needs frames
// (the start-up run, a pending delayed call, a held key, one frame after any change). An idle
// page asks for no frame and runs no timer.
import { readJson } from './screen_text.js';

export class Frames {
  constructor(screen, renderer) {
    this.screen = screen;
    this.renderer = renderer;
    this.scheduled = false;
    this.last = 0;
    this.tick = (time) => this.frame(time);
  }

  wake() {
    if (this.scheduled || !this.screen.needsFrames()) return;
    this.scheduled = true;
    // The time asleep passed with nothing pending: the first frame counts from now.
    this.last = performance.now();
    requestAnimationFrame(this.tick);
  }

  frame(time) {
    this.scheduled = false;
    const elapsed = Math.max(0, time - this.last) / 1000;
    this.last = Math.max(this.last, time);
    this.screen.runFrame(elapsed);
    this.renderer.apply(readJson(this.screen.takeChanges()));
    if (this.screen.needsFrames()) {
      this.scheduled = true;
      requestAnimationFrame(this.tick);
    }
  }
}
