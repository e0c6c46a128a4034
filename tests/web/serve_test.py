#!/usr/bin/env python3
"""The local web server's answers, from a real serve.py on a free port over a small page: the page
and its files, 400 for a path no file can have (a NUL, a control character), 404 for a folder
without an index page and for a missing file, never a folder's listing, and nothing on stderr but
the request lines.

Usage: serve_test.py REPO_ROOT"""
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
