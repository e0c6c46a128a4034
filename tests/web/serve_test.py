#!/usr/bin/env python3
"""The local web server's answers, from a real serve.py on a free port over a small page: the page
and its files, 400 for a path no file can have (a NUL, a control character), 404 for a folder
without an index page and for a missing file, never a folder's listing, and nothing on stderr but
the request lines; and gzip: the page's code and text compressed for a browser that asks (a
file's own .gz when it is as new), plain for one that does not or refuses it, pictures never,
and 304 for a file the browser already has.

Usage: serve_test.py REPO_ROOT"""
import email.utils
import gzip
import http.client
import os
import subprocess
import sys
import tempfile


def main():
    root = sys.argv[1]
    with tempfile.TemporaryDirectory() as page:
        with open(os.path.join(page, "index.html"), "w") as f:
            f.write("<!doctype html><title>page</title>")
        os.makedirs(os.path.join(page, "icons"))
        with open(os.path.join(page, "icons", "secret-name.png"), "wb") as f:
            f.write(b"\x89PNG")
        os.makedirs(os.path.join(page, "about"))
        with open(os.path.join(page, "about", "index.html"), "w") as f:
            f.write("about")
        code = b"function game() { return 1; }\n" * 200
        with open(os.path.join(page, "game.js"), "wb") as f:
            f.write(code)
        os.makedirs(os.path.join(page, "fonts"))
        atlas = bytes(range(256)) * 40
        with open(os.path.join(page, "fonts", "atlas-xx.bin"), "wb") as f:
            f.write(atlas)
        # A precompressed copy, newer than its file: sent as it is (its bytes tell it apart).
        data = b"\0" * 5000
        with open(os.path.join(page, "game.data"), "wb") as f:
            f.write(data)
        precompressed = gzip.compress(data, mtime=12345)
        with open(os.path.join(page, "game.data.gz"), "wb") as f:
            f.write(precompressed)
        old = os.stat(os.path.join(page, "game.data")).st_mtime - 10
        os.utime(os.path.join(page, "game.data"), (old, old))
        server = subprocess.Popen([sys.executable, os.path.join(root, "web", "serve.py"), "--port", "0", page],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline()
            port = int(line.split("http://127.0.0.1:")[1].split("/")[0])
            cases = [
                # (path, status, what)
                ("/", 200, "the page"),
                ("/index.html", 200, "the page by name"),
                ("/icons/secret-name.png", 200, "a file in a folder"),
                ("/about/", 200, "a folder with an index page"),
                ("/%00", 400, "a NUL"),
                ("/index.html%00.png", 400, "a NUL inside a name"),
                ("/icons/%0a", 400, "a line feed"),
                ("/%7f", 400, "a DEL"),
                ("/icons/", 404, "a folder without an index page"),
                ("/icons", 301, "a folder without its slash goes to the folder"),
                ("/no-such-file.js", 404, "a missing file"),
            ]
            failures = []
            for path, status, what in cases:
                conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                try:
                    conn.request("GET", path)
                    reply = conn.getresponse()
                    body = reply.read().decode("latin-1")
                except (OSError, http.client.HTTPException) as e:
                    failures.append(f"{what} ({path}): no answer ({e.__class__.__name__})")
                    continue
                finally:
                    conn.close()
                if reply.status != status:
                    failures.append(f"{what} ({path}): {reply.status}, expected {status}")
                if "secret-name" in body:
                    failures.append(f"{what} ({path}): the answer lists the folder")
            later = email.utils.formatdate(os.stat(os.path.join(page, "game.js")).st_mtime + 60, usegmt=True)
            gzip_cases = [
                # (path, request headers, status, gzip-encoded, the file's bytes, what)
                ("/game.js", {"Accept-Encoding": "gzip, deflate, br"}, 200, True, code, "code to a browser that asks"),
                ("/game.js", {}, 200, False, code, "code to one that does not"),
                ("/game.js", {"Accept-Encoding": "br, gzip;q=0"}, 200, False, code, "code to one that refuses gzip"),
                ("/", {"Accept-Encoding": "gzip"}, 200, True, b"<!doctype html><title>page</title>", "the page"),
                ("/icons/secret-name.png", {"Accept-Encoding": "gzip"}, 200, False, b"\x89PNG", "a picture"),
                ("/fonts/atlas-xx.bin", {"Accept-Encoding": "gzip"}, 200, True, atlas, "a font atlas"),
                ("/game.data", {"Accept-Encoding": "gzip"}, 200, True, data, "a file with a newer .gz"),
                ("/game.js", {"Accept-Encoding": "gzip", "If-Modified-Since": later}, 304, False, b"",
                 "a file the browser has"),
                ("/no-such-file.js", {"Accept-Encoding": "gzip"}, 404, False, None, "a missing file"),
            ]
            for path, headers, status, encoded, content, what in gzip_cases:
                conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                try:
                    conn.request("GET", path, headers=headers)
                    reply = conn.getresponse()
                    body = reply.read()
                finally:
                    conn.close()
                got = reply.getheader("Content-Encoding") == "gzip"
                if reply.status != status or got != encoded:
                    failures.append(f"gzip, {what} ({path}): {reply.status} gzip={got}, expected {status} gzip={encoded}")
                    continue
                if content is not None and (gzip.decompress(body) if encoded else body) != content:
                    failures.append(f"gzip, {what} ({path}): the body is not the file")
                if encoded and int(reply.getheader("Content-Length")) != len(body):
                    failures.append(f"gzip, {what} ({path}): Content-Length is not the body's")
                if encoded and "Accept-Encoding" not in (reply.getheader("Vary") or ""):
                    failures.append(f"gzip, {what} ({path}): no Vary: Accept-Encoding")
                if path == "/game.data" and body != precompressed:
                    failures.append("gzip: the newer game.data.gz was not the one sent")
            cases += gzip_cases
        finally:
            server.terminate()
            _, err = server.communicate(timeout=10)
    if "Traceback" in err:
        failures.append("a traceback on stderr:\n" + err)
    for f in failures:
        print("FAIL:", f)
    if failures:
        return 1
    print(f"serve.py: {len(cases)} requests answered as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
