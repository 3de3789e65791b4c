"""A local SMTP submission server for the mailer's tests.

Listens on a free port of 127.0.0.1 and prints that port on its first line of output.
STARTTLS and AUTH are required. Every accepted message is written as JSON into the output
folder, with its envelope, its raw header lines and its decoded headers and body. A recipient
whose address starts with "refused@" is refused; a message for one starting with "stall@" is
never answered; one for "quitstall@" is accepted, but the QUIT after it is never answered. The server stops when its standard input closes, so it cannot outlive the test.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import pathlib
import socket
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Handler:
    def __init__(self, outdir):
        self.outdir = pathlib.Path(outdir)
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused@"):
            return "550 5.1.1 Recipient refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if any(r.startswith("stall@") for r in envelope.rcpt_tos):
            await asyncio.sleep(3600)
        raw = envelope.original_content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        head = raw.split(b"\r\n\r\n", 1)[0].decode("ascii", "backslashreplace")
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "auth_login": session.auth_data.login.decode() if session.auth_data else "",
            "raw_head": head,
            "from": str(message["From"]),
            "reply_to": str(message["Reply-To"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "date_present": message["Date"] is not None,
            "content_type": message.get_content_type(),
            "charset": message.get_content_charset(),
            "transfer_encoding": str(message["Content-Transfer-Encoding"]),
            "body": message.get_content(),
        }
        if any(r.startswith("quitstall@") for r in envelope.rcpt_tos):
            session.stall_quit = True
        self.count += 1
        path = self.outdir / f"message-{self.count}.json"
        path.write_text(json.dumps(record), encoding="utf-8")
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        if getattr(session, "stall_quit", False):
            await asyncio.sleep(3600)
        return "221 Bye"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    # Refused handshakes and logins are what the tests are after; no tracebacks for them.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore", DeprecationWarning)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (
            isinstance(auth_data, LoginPassword)
            and auth_data.login == args.user.encode()
            and auth_data.password == args.password.encode()
        )
        # Not "handled": the server itself answers a refused login.
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    handler = Handler(args.outdir)

    def make_server():
        return SMTP(
            handler,
            hostname="localhost",
            require_starttls=True,
            tls_context=context,
            authenticator=authenticator,
            auth_required=True,
            auth_require_tls=True,
        )

    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    sock.listen()
    loop = asyncio.new_event_loop()
    loop.run_until_complete(loop.create_server(make_server, sock=sock))
    loop.add_reader(sys.stdin.fileno(), loop.stop)
    print(sock.getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
