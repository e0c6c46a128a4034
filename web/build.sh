#!/usr/bin/env bash
# Builds the web version (emscripten, WebGL2, Web Audio) and assembles the page in build/web/page:
# index.html, the shell, the manifest, the icons, the service worker and the game's .js, .wasm and
# .data, the font atlases (fonts/: the common one and one a language) and the language files
# (text/; English is built in). Prints the size of each file, raw and gzip -9.
# Usage: web/build.sh        (web/serve.sh builds and then serves the page)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh cmake ninja-build python3 emscripten

# Debian's emscripten runs its JavaScript tools under node with Debian's acorn.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target smash3d

out=build/web/app
page=build/web/page
icons=build/web/icons
for f in smash3d.js smash3d.wasm; do
  [ -f "$out/$f" ] || { echo "web/build.sh: the build made no $out/$f" >&2; exit 1; }
done

# Icons are drawn by a script; draw them again only when it changed.
if [ ! -f "$icons/icon-512.png" ] || [ web/make_icons.py -nt "$icons/icon-512.png" ]; then
  python3 web/make_icons.py "$icons"
fi

rm -rf "$page.new"
mkdir -p "$page.new/icons"
cp web/index.html web/about.html web/page.css web/shell.js web/mirror.js web/manifest.webmanifest "$page.new/"
cp "$icons"/*.png "$page.new/icons/"
cp "$out/smash3d.js" "$out/smash3d.wasm" "$page.new/"
# The data the page preloads, when the link made one (a stale one from an older build is older
# than the code).
if [ -f "$out/smash3d.data" ] && [ "$out/smash3d.data" -nt "$out/smash3d.js" ]; then cp "$out/smash3d.data" "$page.new/"; fi
mkdir -p "$page.new/fonts" "$page.new/text"
cp build/web/web-assets/fonts/atlas-*.bin "$page.new/fonts/"
for f in platform/text/lang/*.txt; do
  [ "$(basename "$f")" = en.txt ] || cp "$f" "$page.new/text/"
done

# The About page: the game's version and the full texts of the licences.
python3 - "$page.new/about.html" CMakeLists.txt docs/licences <<'PY'
import html, os, re, sys
page, cmake, licences = sys.argv[1:4]
version = re.search(r"project\(smash3d VERSION ([0-9.]+)", open(cmake).read()).group(1)
texts = []
for name in sorted(os.listdir(licences)):
    if name.endswith(".txt"):
        body = html.escape(open(os.path.join(licences, name), encoding="utf-8").read())
        texts.append(f"<details><summary>{html.escape(name[:-4])}</summary><pre>{body}</pre></details>")
text = open(page, encoding="utf-8").read()
text = text.replace("@SMASH_VERSION@", version).replace("<!-- @SMASH_LICENCES@ -->", "\n".join(texts))
open(page, "w", encoding="utf-8").write(text)
PY

# The service worker caches exactly this build's files under this build's version.
python3 - "$page.new" web/sw.js <<'PY'
import hashlib, json, os, sys
page, source = sys.argv[1], sys.argv[2]
# A language's atlas and texts are cached when the page first fetches them (a player downloads
# only the language played); the common atlas and English's are kept from the start.
def kept(f):
    if f.startswith("text/"):
        return False
    return not f.startswith("fonts/") or f in ("fonts/atlas-common.bin", "fonts/atlas-en.bin")
every = sorted(os.path.relpath(os.path.join(d, n), page).replace(os.sep, "/") for d, _, names in os.walk(page)
               for n in names)
files = [f for f in every if kept(f)]
digest = hashlib.sha256()
for f in every:
    digest.update(f.encode() + b"\0")
    with open(os.path.join(page, f), "rb") as fh:
        digest.update(fh.read())
text = open(source).read()
text = text.replace('"@SMASH_BUILD@"', json.dumps(digest.hexdigest()[:16]))
text = text.replace('["@SMASH_FILES@"]', json.dumps(["./"] + files))
with open(os.path.join(page, "sw.js"), "w") as fh:
    fh.write(text)
PY
rm -rf "$page"
mv "$page.new" "$page"

# Sizes: what a phone downloads (served compressed) on its first visit: every file of the page,
# since the service worker keeps them all once it is installed. tests/web/size_check.py holds the
# budget.
python3 - "$page" <<'PY'
import gzip, json, os, sys
page = sys.argv[1]
sizes = {}
for d, _, names in os.walk(page):
    for name in sorted(names):
        path = os.path.join(d, name)
        raw = open(path, "rb").read()
        sizes[os.path.relpath(path, page).replace(os.sep, "/")] = {"bytes": len(raw), "gzip": len(gzip.compress(raw, 9))}
total = sum(s["gzip"] for s in sizes.values())
for f, s in sorted(sizes.items(), key=lambda kv: -kv[1]["gzip"]):
    print(f"  {f:24s} {s['bytes']:>10,d} bytes  {s['gzip']:>10,d} gzip -9")
print(f"  {'total':24s} {sum(s['bytes'] for s in sizes.values()):>10,d} bytes  {total:>10,d} gzip -9")
with open(os.path.join(os.path.dirname(page), "sizes.json"), "w") as fh:
    json.dump({"parts": sizes, "gzipTotal": total}, fh, indent=1)
PY
echo "Web page ready in $page (web/serve.sh serves it)"
