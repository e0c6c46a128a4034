#!/usr/bin/env python3
"""Serves the built web page on this machine only (127.0.0.1) and prints its address.

Usage: serve.py [--port N] [DIR]   (DIR defaults to build/web/page; port 0 picks a free one;
without --port it tries 8080 and the next few, then any free port)."""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker does the caching; the browser's own cache must not hold a stale
        # worker or a stale page between builds.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    # Request checking: a path the page cannot hold gets a plain answer, never a traceback, and
    # no folder is ever listed.

    def parse_request(self):
        if not super().parse_request():
            return False
        path = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0], errors="surrogatepass")
        if any(ord(c) < 0x20 or ord(c) == 0x7F for c in path):
            self.close_connection = True
            self.send_error(400, "Bad path")  # a NUL or a control character names no file
            return False
        return True

    def list_directory(self, path):
        # Reached only for a folder without an index page.
        self.send_error(404, "File not found")
        return None

    def log_message(self, fmt, *args):
        if os.environ.get("SMASH_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def bind(directory, port):
    handler = functools.partial(PageHandler, directory=directory)
    candidates = [port] if port is not None else list(range(8080, 8090)) + [0]
    for p in candidates:
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", p), handler)
        except OSError:
            continue
    return None


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Serve the Smash3D web page on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=None)
    parser.add_argument("directory", nargs="?", default=os.path.join(root, "build", "web", "page"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.directory, "index.html")):
        sys.exit(f"serve.py: no page in {args.directory}; run web/build.sh first")
    server = bind(args.directory, args.port)
    if server is None:
        sys.exit(f"serve.py: cannot listen on 127.0.0.1:{args.port}")
    host, port = server.server_address[:2]
    print(f"Smash3D is served at http://{host}:{port}/  (this machine only; Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
