#!/usr/bin/env python3
"""The web page's figures in headless Chromium (not a Google Benchmark: it times a browser).

  page_bench.py SITE [--runs N] [--before OTHER_SITE]

- first paint: load to the first contentful paint of the screen, against a floor page (a
  static HTML page with the same absolutely placed elements and the same texts, made from the
  page's own DOM, without WebAssembly); interleaved runs on a cold cache, medians with min-max
  and the ratio of the medians (goal: at most 1.5); with --before, another build of the site
  (the one before a change) is loaded in the same interleaved runs; in the same loads, the
  time to the screen taking input (the page's mark `kt-input`, or `kt-shown` on a build that
  has none: the WebAssembly screen's elements on the page, with their listeners);
- edit to frame: a rune speed typed, with the strip at 50 turns and the tune lines on, to the
  end of the next animation frame: the input's handling, that frame's work and the style and
  layout it leaves (goal: at most 8 ms);
- idle: animation frames and timer callbacks per second over 10 s with nothing happening
  (goal: 0);
- transfer size: every file of the site gzip-compressed, the flags aside (goal: 700 KiB).
"""

import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))

from page_session import Browser, SiteServer  # noqa: E402

FIRST_PAINT = """
const done = arguments[arguments.length - 1];
const seen = performance.getEntriesByName('first-contentful-paint');
if (seen.length) { done(seen[0].startTime); return; }
new PerformanceObserver((list) => {
  const entry = list.getEntriesByName('first-contentful-paint')[0];
  if (entry) done(entry.startTime);
}).observe({ type: 'paint', buffered: true });
"""

# Counts the callbacks of animation frames and timers that the page's own code asks for.
COUNTERS = """
window.__ktCounts = { frames: 0, timers: 0 };
const raf = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (cb) => raf((t) => { window.__ktCounts.frames += 1; cb(t); });
for (const name of ['setTimeout', 'setInterval']) {
  const original = window[name].bind(window);
  window[name] = (cb, ...rest) => original((...args) => {
    window.__ktCounts.timers += 1; if (typeof cb === 'function') cb(...args); }, ...rest);
}
"""

EDIT = """
const done = arguments[arguments.length - 1];
const field = document.querySelector('[data-name="playerARuneSpeedInput"] .kt-input');
const text = arguments[0];
field.focus();
const t0 = performance.now();
field.value = text;
field.dispatchEvent(new InputEvent('input', { bubbles: true, data: text.slice(-1), inputType: 'insertText' }));
const t1 = performance.now();
requestAnimationFrame((frameStart) => {
  // The page's own frame was asked for during the input, so it ran first in this frame.
  const t2 = performance.now();
  document.body.getBoundingClientRect();
  void document.querySelector('.kt-root').offsetWidth;
  const t3 = performance.now();
  done([t1 - t0, t2 - frameStart, t3 - t2]);
});
"""


def summary(values):
    return f'{statistics.median(values):.1f} ms (min {min(values):.1f}, max {max(values):.1f})'


def floor_page(browser, url, folder):
    """A static copy of the page's screen as it first shows: same elements, same texts."""
    browser.open(url + '?fresh')
    markup = browser.driver.execute_script("""
        const screen = document.getElementById('kt-screen').cloneNode(true);
        screen.querySelectorAll('img').forEach((img) => img.removeAttribute('src'));
        return [document.getElementById('kt-frame').getAttribute('style') || '',
                screen.outerHTML];""")
    shutil.copy(os.path.join(SITE, 'page.css'), folder)
    with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as f:
        f.write('<!doctype html><html lang="en"><head><meta charset="utf-8">'
                '<meta name="viewport" content="width=device-width, initial-scale=1">'
                '<link rel="icon" href="data:,"><title>floor</title>'
                '<link rel="stylesheet" href="page.css"></head><body><main id="kt-view">'
                f'<div id="kt-frame" style="{markup[0]}">{markup[1]}</div></main></body></html>')


TAKING_INPUT = """
const done = arguments[arguments.length - 1];
const mark = () => (performance.getEntriesByName('kt-input')[0] ?? performance.getEntriesByName('kt-shown')[0]).startTime;
if (window.keltoTicks) done(mark());
else window.addEventListener('kt-ready', () => done(mark()), { once: true });
"""


def cold_load(browser, url, page=True):
    """The first paint and, for the calculator's page, the time it takes input from."""
    browser.clear_storage(url)
    browser.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
    browser.driver.get('about:blank')
    browser.driver.get(url)
    paint = browser.driver.execute_async_script(FIRST_PAINT)
    return (paint, browser.driver.execute_async_script(TAKING_INPUT)) if page else paint


def first_paint(browser, page_urls, floor_url, runs):
    """`page_urls`: the site's address, then that of the site before a change, if any."""
    pages = [[] for _ in page_urls]
    floor = []
    for _ in range(runs):
        for url, times in zip(page_urls, pages):
            times.append(cold_load(browser, url + '?fresh'))
        floor.append(cold_load(browser, floor_url, page=False))
    for label, times in zip(['page', 'before'], pages):
        paints = [t[0] for t in times]
        ratio = statistics.median(paints) / statistics.median(floor)
        print(f'first paint: {label} {summary(paints)}, floor {summary(floor)}, ratio {ratio:.2f} (goal 1.5); '
              f'taking input {summary([t[1] for t in times])}')


def edit_to_frame(browser, url, runs):
    browser.open(url + '?fresh')
    # The strip at 50 turns (option k is 4 + k turns).
    browser.driver.execute_script("""
        const r = window.keltoTicks.renderer;
        r.send('choose', r.idOfName('TimelineLengthDropdown'), 46);""")
    browser.wait_idle()
    tune = browser.driver.execute_script(
        'return [...document.querySelectorAll(\'[data-name$="TuneRange"]\')].filter((e) => e.checkVisibility()).length')
    chips = browser.driver.execute_script(
        'return [...document.querySelectorAll(\'[data-name^="TimelineChip"]\')].filter((e) => e.checkVisibility()).length')
    totals, parts = [], []
    for i in range(runs):
        handling, frame, layout = browser.driver.execute_async_script(EDIT, str(100 + i % 40))
        browser.wait_idle()
        totals.append(handling + frame + layout)
        parts.append((handling, frame, layout))
    median = lambda k: statistics.median(p[k] for p in parts)
    print(f'edit to frame: {summary(totals)} (goal 8): input {median(0):.1f}, frame {median(1):.1f}, '
          f'style and layout {median(2):.1f}; {chips} chips, {tune} tune lines shown')


def idle(browser, url, seconds=10):
    browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNTERS})
    browser.open(url + '?fresh')
    time.sleep(1)
    browser.driver.execute_script('window.__ktCounts.frames = 0; window.__ktCounts.timers = 0;')
    time.sleep(seconds)
    counts = browser.driver.execute_script('return window.__ktCounts')
    print(f'idle over {seconds} s: {counts["frames"] / seconds:.1f} animation frames/s, '
          f'{counts["timers"] / seconds:.1f} timer callbacks/s (goal 0)')


def transfer_size(site):
    raw = packed = flags = 0
    for folder, _, files in os.walk(site):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                data = f.read()
            if os.path.relpath(path, site).startswith('flags' + os.sep):
                flags += len(gzip.compress(data, 9))
                continue
            raw += len(data)
            packed += len(gzip.compress(data, 9))
    wasm = os.path.getsize(os.path.join(site, 'keltoticks.wasm'))
    print(f'transfer size, flags aside: {packed / 1024:.0f} KiB compressed, {raw / 1024:.0f} KiB raw '
          f'(goal 700 KiB compressed); the WebAssembly {wasm / 1024:.0f} KiB raw; flags {flags / 1024:.0f} KiB')


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('site')
    parser.add_argument('--runs', type=int, default=15)
    parser.add_argument('--before', help='another build of the site, for its first paint in the same runs')
    options = parser.parse_args()
    SITE = options.site
    transfer_size(SITE)
    server = SiteServer(SITE)
    floor_folder = tempfile.mkdtemp(prefix='kt-floor-')
    browser = Browser(1280, 720)
    try:
        floor_page(browser, server.url, floor_folder)
        floor_server = SiteServer(floor_folder)
        before_server = SiteServer(options.before) if options.before else None
        try:
            urls = [server.url] + ([before_server.url] if before_server else [])
            first_paint(browser, urls, floor_server.url, options.runs)
        finally:
            floor_server.stop()
            if before_server:
                before_server.stop()
        edit_to_frame(browser, server.url, options.runs * 4)
        idle(browser, server.url)
    finally:
        browser.quit()
        server.stop()
        shutil.rmtree(floor_folder, ignore_errors=True)
