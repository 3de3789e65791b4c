// The feedback form's message as a mailto: address, for the user's mail program to send: the
// form composes a complete message (headers, then the body in base64); the subject and body
// are read back out of it. The page itself never sends anything.

function decodeBase64(text) {
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  return new TextDecoder('utf-8').decode(bytes);
}

// A header's text: plain, or RFC 2047 encoded words (UTF-8, base64) on folded lines.
export function decodeHeaderText(value) {
  const unfolded = value.replace(/\r\n[ \t]/g, ' ');
  const word = /=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=/gi;
  if (!word.test(unfolded)) return unfolded;
  // Blanks between two encoded words are not part of the text.
  const joined = unfolded.replace(/\?=\s+=\?/g, '?==?');
  return joined.replace(word, (_, data) => decodeBase64(data));
}

export function parseMessage(content) {
  const split = content.indexOf('\r\n\r\n');
  const head = split < 0 ? content : content.slice(0, split);
  const body = split < 0 ? '' : content.slice(split + 4);
  const headers = {};
  for (const line of head.replace(/\r\n[ \t]/g, (m) => `\u0000${m.slice(2)}`).split('\r\n')) {
    const colon = line.indexOf(':');
    if (colon > 0) {
      const name = line.slice(0, colon).toLowerCase();
      headers[name] = line.slice(colon + 2).replace(/\u0000/g, '\r\n');
    }
  }
  return {
    subject: decodeHeaderText(headers.subject ?? ''),
    body: decodeBase64(body).replace(/\r\n/g, '\n'),
  };
}

export function mailtoLink(to, content) {
  const { subject, body } = parseMessage(content);
  const query = `subject=${encodeURIComponent(subject)}&body=${encodeURIComponent(body)}`;
  return `mailto:${encodeURIComponent(to).replace(/%40/g, '@')}?${query}`;
}
