// The screen hands its JSON texts over as views of their UTF-8 bytes in its memory: decoded here
// at once, before the next call into the screen reuses them.
const decoder = new TextDecoder();

export function readJson(bytes) {
  return JSON.parse(decoder.decode(bytes));
}
