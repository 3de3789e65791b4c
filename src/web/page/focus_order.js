// The controls that Tab visits, in the desktop window's reading order: panel by panel (the top
// bar, your team, the run controls with the turn-order strip, the enemy team, as
// src/platform/focus_sections.h orders them for both renderers), and within a panel line by
// line, each line left to right. Only controls the user can reach count: shown, enabled, and
// not covered by anything on top. Reachability is worked out on the logical layout, so that
// controls scrolled out of view count as well.

const sections = ['TopBar', 'PlayerSide', 'ControlBar', 'EnemySide'];

function sectionOf(name) {
  const at = sections.indexOf(name);
  return at < 0 ? sections.length : at;
}

const focusable = new Set(['text input', 'dropdown', 'toggle', 'button']);

function enabled(record) {
  return record.interactive !== false;
}

// The element that a tap at logical (x, y) reaches under `id`, whose parent lies at (ox, oy).
function hitIn(renderer, id, x, y, ox, oy) {
  const r = renderer.records.get(id);
  if (!r || !r.shown) return null;
  const isRoot = id === renderer.rootId;
  const ax = isRoot ? 0 : ox + r.x;
  const ay = isRoot ? 0 : oy + r.y;
  const kids = renderer.childIds.get(id) ?? [];
  for (let i = kids.length - 1; i >= 0; i -= 1) {
    const hit = hitIn(renderer, kids[i], x, y, ax, ay);
    if (hit !== null) return hit;
  }
  if (r.tag === 'Blocker') return renderer.viewOf(id)?.el.hidden ?? true ? null : id;
  // A group takes taps only where one of its shown children is.
  if (r.kind === 'group' || r.kind === 'rectangle') return null;
  return x >= ax && x < ax + r.w && y >= ay && y < ay + r.h ? id : null;
}

export function hitAt(renderer, x, y) {
  return hitIn(renderer, renderer.rootId, x, y, 0, 0);
}

function reachable(renderer, id) {
  const rect = renderer.rectOf(id);
  if (rect.w <= 0 || rect.h <= 0) return false;
  let hit = hitAt(renderer, rect.x + rect.w / 2, rect.y + rect.h / 2);
  // A label or image inside the control still reaches it.
  while (hit !== null && hit !== id) hit = renderer.records.get(hit)?.parent ?? null;
  return hit === id;
}

function panelOf(renderer, id) {
  let panel = id;
  for (let r = renderer.records.get(id); r && r.parent !== renderer.rootId && r.parent !== 0;
    r = renderer.records.get(r.parent)) {
    panel = r.parent;
  }
  return { section: sectionOf(renderer.records.get(panel)?.name), ...renderer.rectOf(panel) };
}

export function focusTarget(view) {
  return view.field ?? view.el;
}

export function focusChain(renderer) {
  const entries = [];
  for (const [id, record] of renderer.records) {
    if (!focusable.has(record.kind) || record.tag === 'Blocker' || !enabled(record)) continue;
    if (!renderer.visible(id) || !reachable(renderer, id)) continue;
    entries.push({ panel: panelOf(renderer, id), at: renderer.rectOf(id), id });
  }
  const samePanel = (a, b) => a.panel.section === b.panel.section && a.panel.x === b.panel.x &&
    a.panel.y === b.panel.y;
  entries.sort((a, b) => {
    if (a.panel.section !== b.panel.section) return a.panel.section - b.panel.section;
    if (a.panel.y !== b.panel.y) return a.panel.y - b.panel.y;
    if (a.panel.x !== b.panel.x) return a.panel.x - b.panel.x;
    if (a.at.y !== b.at.y) return a.at.y - b.at.y;
    return a.at.x - b.at.x;
  });
  // Within a panel, line by line: a control whose top lies above the bottom of a line's first
  // control stands on that line, and a line reads left to right.
  const chain = [];
  for (let first = 0; first < entries.length;) {
    let end = first + 1;
    const lead = entries[first];
    while (end < entries.length && samePanel(entries[end], lead) &&
      entries[end].at.y < lead.at.y + lead.at.h) {
      end += 1;
    }
    const line = entries.slice(first, end).sort((a, b) => a.at.x - b.at.x);
    for (const e of line) chain.push(focusTarget(renderer.viewOf(e.id)));
    first = end;
  }
  return chain;
}

export function nextInChain(chain, current, forward) {
  if (chain.length === 0) return null;
  const at = chain.indexOf(current);
  if (at < 0) return forward ? chain[0] : chain[chain.length - 1];
  const n = chain.length;
  return chain[forward ? (at + 1) % n : (at + n - 1) % n];
}
