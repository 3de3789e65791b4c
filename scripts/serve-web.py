#!/usr/bin/env python3
"""Serves a built site folder on 127.0.0.1 at a free port (or --port N) and prints its address.
Static files only, as any static host serves them."""

import argparse
import functools
import http.server
import sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.mjs': 'text/javascript',
         '.webmanifest': 'application/manifest+json', '.json': 'application/json',
         '.svg': 'image/svg+xml'}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=0)
    options = parser.parse_args()
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', options.port), functools.partial(Handler, directory=options.folder))
    print(f'Kelto Ticks is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops it)',
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
