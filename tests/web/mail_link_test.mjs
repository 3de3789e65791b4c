// The mailto: address made from a composed feedback message: the subject and body read back
// out of the message's transfer form, for plain and encoded subjects and multi-line bodies.
import assert from 'node:assert/strict';
import { mailtoLink, parseMessage } from '../../src/web/page/mail_link.js';

const base64 = (text) => Buffer.from(text, 'utf8').toString('base64');
const crlfLines = (encoded) => encoded.match(/.{1,76}/g).join('\r\n') + '\r\n';

function message(subjectHeader, body) {
  return ['Date: Mon, 22 Dec 2025 21:58:00 +0000', 'From: <maker@example.org>', 'To: <maker@example.org>',
    `Subject: ${subjectHeader}`, 'MIME-Version: 1.0', 'Content-Type: text/plain; charset=UTF-8',
    'Content-Transfer-Encoding: base64', '', crlfLines(base64(body.replace(/\n/g, '\r\n')))].join('\r\n');
}

const longBody = `Contact Form: \nName: Ann\nMessage: ${'x'.repeat(300)}\n`;
const cases = [
  { name: 'plain subject with its trailing blank', header: 'Message from the Kelto Ticks contact form ',
    subject: 'Message from the Kelto Ticks contact form ', body: 'Contact Form: \nName: Ann\n' },
  { name: 'encoded words folded onto two lines', header: `=?UTF-8?B?${base64('Grüße, ')}?=\r\n =?UTF-8?B?${base64('Äpfel')}?=`,
    subject: 'Grüße, Äpfel', body: 'Mehr: ✓\n' },
  { name: 'a body longer than one base64 line', header: 'Hi', subject: 'Hi', body: longBody },
];

for (const c of cases) {
  const parsed = parseMessage(message(c.header, c.body));
  assert.equal(parsed.subject, c.subject, c.name);
  assert.equal(parsed.body, c.body, c.name);
}

const link = mailtoLink('maker@example.org', message('A & B?', 'line 1\nline 2\n'));
assert.equal(link, 'mailto:maker@example.org?subject=A%20%26%20B%3F&body=line%201%0Aline%202%0A');
console.log('mail_link_test: ok');
