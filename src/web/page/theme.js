// The screen's look, as the desktop window has it: the roles each element plays, from its kind,
// name and markers, and the colours that go with them.

export const colors = {
  background: '#121722',
  text: '#eef1f6',
  textDim: '#9aa5b8',
  field: '#0b0f17',
  fieldBorder: '#3a465c',
  focus: '#5cb8ff',
  invalid: '#ff5a4f',
  button: '#2b3548',
  buttonBorder: '#44526b',
  primary: '#2f9e6e',
  skill: '#744cd8',
  accent: '#3a86d6',
  buff: '#3cc864',
  debuff: '#e85448',
  surge: '#38b6e8',
  purge: '#f09a2c',
  gaugeTrack: '#0a0d14',
  gaugeFill: '#4ca8f5',
  gaugeOverflow: '#f5c53c',
  enemyGauge: '#ff6152',
};

// Font sizes in logical pixels; the screen is never scaled below the size at which the
// smallest of them stays readable.
export const fonts = { caption: 11, text: 13, strong: 14 };
export const minimumTextPx = 11;
export const minimumScale = minimumTextPx / fonts.caption;

export function labelRole(record) {
  const { name, markers } = record;
  if (markers.includes('TimelineText')) return 'small';
  if (markers.includes('TimelineDetailText')) return 'note';
  if (name.endsWith('Title')) return 'title';
  // A tune range's line can carry a reason in words: small print that wraps.
  if (name.endsWith('TuneRange')) return 'note';
  // Tall labels hold running text (help pages), wide ones a line of it (form captions).
  if (record.h >= 80) return 'body';
  if (record.w >= 200) return 'line';
  return 'value';
}

// `ownName`: the button's name, or for an unnamed button that of the holder it sits in.
export function buttonRole(record, ownName) {
  // The strip's chips, and the catcher of a tap beside an open chip's details.
  if (record.markers.includes('TimelineChip') || record.markers.includes('TimelineDetailCloser')) {
    return 'chip';
  }
  const name = ownName;
  if (name.includes('SkillReference') || name.includes('killReference')) return 'skill';
  if (name === 'StartButtonReference' || name === 'AddTickButtonReference' ||
      name === 'AddTurnButtonReference') {
    return 'primary';
  }
  if (name.includes('SwitchSlotTarget')) return 'accent';
  if (name.startsWith('InfoPage') && name !== 'InfoPageMainFunctionButton') return 'menu';
  return 'normal';
}

export function toggleAccent(name) {
  if (name.includes('Debuff')) return colors.debuff;
  if (name.includes('Buff')) return colors.buff;
  if (name.startsWith('Surge')) return colors.surge;
  if (name.startsWith('Purge')) return colors.purge;
  return colors.accent;
}

export function gaugeColor(name) {
  if (name.endsWith('ATB2')) return colors.gaugeOverflow;
  if (name.startsWith('enemy')) return colors.enemyGauge;
  return colors.gaugeFill;
}

// A readable text colour on a fill of `color`, "#rrggbbaa" as the screen's records carry it
// (and as CSS takes it).
export function textOn(color) {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16) / 255);
  const lightness = (Math.max(r, g, b) + Math.min(r, g, b)) / 2;
  return lightness > 0.62 ? '#10141c' : colors.text;
}
