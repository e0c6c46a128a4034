#!/usr/bin/env python3
"""Serves the built web page on this machine only (127.0.0.1) and prints its address.

Usage: serve.py [--port N] [DIR]   (DIR defaults to build/web/page; port 0 picks a free one;
without --port it tries 8080 and the next few, then any free port)."""
import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import sys
import threading
import urllib.parse

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".bin": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
}

# What is sent gzip-compressed to a browser that asks for it: the page's text and code, and the
# font atlases (.bin: the glyphs' distance fields, which shrink to under half). Pictures are
# compressed already.
COMPRESSED = {".wasm", ".js", ".data", ".bin", ".webmanifest", ".html", ".css", ".json", ".txt", ".svg"}


def accepts_gzip(header):
    """True when an Accept-Encoding header takes gzip (and does not refuse it with q=0)."""
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() not in ("gzip", "*"):
            continue
        q = params.strip().lower()
        if q.startswith("q="):
            try:
                return float(q[2:]) > 0
            except ValueError:
                return False
        return True
    return False


class GzipCache:
    """Each file's gzip body, made once for each version of the file (its size and time), or the
    file's precompressed FILE.gz when that is at least as new."""

    def __init__(self):
        self._bodies = {}
        self._lock = threading.Lock()

    def body(self, path, stat):
        key = (path, stat.st_size, stat.st_mtime_ns)
        with self._lock:
            if key in self._bodies:
                return self._bodies[key]
        pre = path + ".gz"
        if os.path.isfile(pre) and os.stat(pre).st_mtime_ns >= stat.st_mtime_ns:
            with open(pre, "rb") as f:
                data = f.read()
        else:
            with open(path, "rb") as f:
                # mtime 0: the same file gives the same bytes.
                data = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self._lock:
            for old in [k for k in self._bodies if k[0] == path]:
                del self._bodies[old]
            self._bodies[key] = data
        return data


GZIP_CACHE = GzipCache()


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker does the caching; the browser's own cache must not hold a stale
        # worker or a stale page between builds.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    # Compression: a file of COMPRESSED goes gzip-encoded to a browser that asks for it; anything
    # else, and any browser that does not ask, gets the plain file as the base class sends it.

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if (os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path)
                or not accepts_gzip(self.headers.get("Accept-Encoding"))):
            return super().send_head()
        try:
            stat = os.stat(path)
            body = GZIP_CACHE.body(path, stat)
        except OSError:
            return super().send_head()
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= int(stat.st_mtime)
            except (TypeError, ValueError, IndexError, OverflowError):
                unchanged = False
            if unchanged:
                self.send_response(304)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        # The file's own size, for the page's loading bar (the body's length is the compressed one).
        self.send_header("X-Uncompressed-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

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
