// The web build in headless Chromium: the page starts with no console errors on WebGL2, taps and
// two-finger input reach the game, the store survives a reload in localStorage (and a damaged one
// costs a warning only, a NUL in it is read whole, a full quota leaves it untouched, two tabs keep
// each other's keys), the service worker serves the page offline, the game follows the page's
// safe area, ?developer, haptics, and the bundled About page, keys, a gamepad and the page being
// hidden or blurred play and pause the game, and the game in play reports its frame rate at a
// phone's densities with its UI at the full resolution. A screen reader's page: Chromium's
// accessibility tree of the play screen and the pause panel (the mirror's buttons and slider, its
// live regions), Tab and Enter; prefers-reduced-motion starting the game's reduced motion.
//
// Usage: node web_test.mjs PAGE_DIR
// Exit status: 0 passed, 1 failed, 77 skipped (no Chromium, or no web build and no emscripten).
import { spawn, execFileSync } from "node:child_process";
import { existsSync, accessSync, constants } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { test, after, before } from "node:test";
import { inflateSync } from "node:zlib";
import { startPageServer } from "./page_server.mjs";

const SKIP = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const pageDir = path.resolve(process.argv[2] || path.join(root, "build/web/page"));

function skip(message) {
  console.log("SKIP: " + message);
  process.exit(SKIP);
}

function findOnPath(name) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {}
  }
  return null;
}

// Debian's /usr/bin/chromium is a wrapper script that can fail; the browser itself lives here.
function findChromium() {
  for (const candidate of ["/usr/lib/chromium/chromium", findOnPath("chromium")]) {
    if (!candidate || !existsSync(candidate)) continue;
    try {
      if (execFileSync("file", ["-b", candidate], { encoding: "utf8" }).includes("ELF")) return candidate;
    } catch {
      return candidate;
    }
  }
  return findOnPath("chromium");
}

const chromiumPath = findChromium();
if (!chromiumPath) skip("Chromium is not installed (apt-get install chromium); the web build was not tested");
if (!existsSync(path.join(pageDir, "smash3d.wasm"))) {
  if (!findOnPath("emcc")) skip("emscripten is not installed (apt-get install emscripten); the web build was not tested");
  console.error(`FAIL: no web build in ${pageDir}: run web/build.sh first`);
  process.exit(1);
}
let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch {
  console.error("FAIL: playwright-core is missing: run `npm ci` in tests/web");
  process.exit(1);
}

// The scene the test drives, and how it reads the game's answer in the dump. The first entry whose
// scene exists in this build is used.
const SCENES = [
  {
    scene: "00-Demo",
    button: "demobtn",
    slider: "demoslider",
    // The button swaps the material on a timer too; only a press plays the click.
    taps: (g) => g.sounds.filter((s) => s === "click").length,
    sliderValue: (d) => d.ui.sliders.demoslider.value,
  },
  {
    scene: "00-EngineTest",
    button: "bumpbtn",
    slider: "speedslider",
    taps: (g) => g.last.managers.EngineTestCounter.taps,
    sliderValue: (d) => d.ui.sliders.speedslider.value,
  },
];

// A scene cheap to draw, where the game can run faster than 30 frames a second even on software
// rendering, so that the pacing is what holds it to 30.
const LIGHT_SCENE = "00-EngineTest";

let server, browser, url, fixture, pacingScene;

async function startServer() {
  let started;
  ({ server, url: started } = await startPageServer(root, pageDir));
  return started;
}

before(async () => {
  url = await startServer();
  const args = [
    "--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await chromium.launch({ executablePath: chromiumPath, args, headless: true });
  // Which scenes this build has.
  const probe = await openGame(await newContext(), "");
  const has = async (scene) => (await probe.page.evaluate((n) => window.smash3d.run("load " + n), scene)) === null;
  const names = SCENES.map((s) => s.scene);
  for (const s of SCENES) {
    if (await has(s.scene)) {
      fixture = s;
      break;
    }
  }
  pacingScene = (await has(LIGHT_SCENE)) ? LIGHT_SCENE : fixture?.scene;
  await probe.context.close();
  assert.ok(fixture, "none of the scenes " + names.join(", ") + " exists in this build");
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// A phone's page at density 1: the browser draws in software here, and four times the pixels
// cost a test four times the time. The tests about density (the canvas's size, a tap's place, the
// frame rate) ask for theirs.
function newContext(options = {}) {
  return browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1, hasTouch: true, ...options });
}

// Opens the page and waits for the game to run. Collects what the console says, and which drawing
// contexts the page asks its canvases for.
async function openGame(context, query, page) {
  page = page || (await context.newPage());
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error") problems.push("console error: " + m.text());
  });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  page.on("requestfailed", (r) => problems.push("request failed: " + r.url() + " " + (r.failure()?.errorText ?? "")));
  await page.addInitScript(() => {
    window.__contexts = [];
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      const ctx = original.call(this, kind, ...rest);
      window.__contexts.push({ canvas: this.id, kind, made: !!ctx });
      return ctx;
    };
  });
  await page.goto(url + query);
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  return { context, page, problems };
}

// A dump, noting on the page's record every sound started since the last one.
const heard = new WeakMap();
async function dump(page) {
  const d = await page.evaluate(() => window.smash3d.dump());
  const g = heard.get(page) || { sounds: [] };
  g.sounds.push(...d.sounds);
  g.last = d;
  heard.set(page, g);
  return d;
}
// What the button has done so far, through the fixture's reading of the dumps.
async function taps(page) {
  await dump(page);
  return fixture.taps(heard.get(page));
}

// Waits until the game has run `n` more frames.
async function framesPass(page, n) {
  const start = await page.evaluate(() => window.smash3d.frame());
  await page.waitForFunction((target) => window.smash3d.frame() >= target, start + n, { timeout: 30000, polling: 50 });
}

// The pixels of a PNG (8-bit RGB or RGBA, not interlaced, as Chromium's screenshots are).
function decodePng(png) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, "PNG bit depth");
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels && body[12] === 0, "PNG colour type or interlace");
    } else if (kind === "IDAT") data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + x] = (v + predictor) & 255;
    }
  }
  return { width, height, channels, pixels: out };
}

async function centreOf(page, name) {
  const r = await page.evaluate((n) => window.smash3d.widgetRect(n), name);
  assert.ok(r, "no widget named " + name);
  return { x: r.x + r.width / 2, y: r.y + r.height / 2, rect: r };
}

// The game draws: the page shows a picture of many colours, not one flat fill (taken once the
// loading bar, colourful itself, has faded out).
async function assertTheGameDraws(page) {
  await page.waitForFunction(() => getComputedStyle(document.getElementById("loader")).opacity === "0", null,
                             { timeout: 10000, polling: 50 });
  const shot = decodePng(await page.screenshot());
  const counts = new Map();
  let samples = 0;
  for (let y = 0; y < shot.height; y += 5)
    for (let x = 0; x < shot.width; x += 5) {
      const i = (y * shot.width + x) * shot.channels;
      const key = (shot.pixels[i] << 16) | (shot.pixels[i + 1] << 8) | shot.pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
      ++samples;
    }
  const commonest = Math.max(...counts.values());
  assert.ok(counts.size >= 32, `only ${counts.size} colours on the page`);
  assert.ok(commonest < 0.9 * samples, "one colour fills the page");
}

test("the page starts on WebGL2 with no console errors, and the loading bar goes", async () => {
  const { context, page, problems } = await openGame(await newContext({ deviceScaleFactor: 2 }), "?scene=" + fixture.scene);
  await framesPass(page, 10);
  const d = await dump(page);
  assert.equal(d.scene, fixture.scene);
  const contexts = await page.evaluate(() => window.__contexts);
  assert.ok(contexts.some((c) => c.canvas === "canvas" && c.kind === "webgl2" && c.made), "no WebGL2 context: " + JSON.stringify(contexts));
  assert.ok(!contexts.some((c) => c.canvas === "canvas" && c.kind !== "webgl2"), "other contexts asked for: " + JSON.stringify(contexts));
  assert.ok(contexts.some((c) => c.canvas === "scene" && c.kind === "webgl2" && c.made), "the 3D has no canvas of its own: " + JSON.stringify(contexts));
  // The canvas fills the window at the screen's density.
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
  });
  assert.deepEqual(size, { w: 810, h: 1440, cssW: 405, cssH: 720 });
  // A turned or resized window: the canvas follows at the same density and the game goes on.
  await page.setViewportSize({ width: 640, height: 360 });
  await framesPass(page, 2);
  const turned = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height };
  });
  assert.deepEqual(turned, { w: 1280, h: 720 });
  await page.setViewportSize({ width: 405, height: 720 });
  await framesPass(page, 2);
  // The loading bar counted the code's and the data's bytes to the end, then went away.
  const loader = await page.evaluate(() => ({
    done: document.getElementById("loader").classList.contains("done"),
    percent: document.getElementById("loader").getAttribute("aria-valuenow"),
    status: document.getElementById("loader-status").textContent,
  }));
  assert.equal(loader.done, true);
  assert.equal(loader.percent, "100");
  assert.match(loader.status, /Loading… (\d+\.\d) \/ \1 MB/);
  await assertTheGameDraws(page);
  assert.deepEqual(problems, []);
  await context.close();
});

test("an address naming no scene opens the game's first scene, with one warning", async () => {
  const context = await newContext();
  const page = await context.newPage();
  const warnings = [];
  page.on("console", (m) => { if (m.type() === "warning" && /scene/.test(m.text())) warnings.push(m.text()); });
  const { problems } = await openGame(context, "?scene=NoSuchScene", page);
  await framesPass(page, 2);
  assert.notEqual((await dump(page)).scene, "NoSuchScene");
  assert.equal(warnings.length, 1, JSON.stringify(warnings));
  assert.match(warnings[0], /^smash3d: no scene named "NoSuchScene"; starting \S+$/);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the page runs one game frame per 1/30 s of real time, not one per display frame", async () => {
  const { context, page, problems } = await openGame(await newContext(), "?scene=" + pacingScene);
  const t0 = await page.evaluate(() => [performance.now(), window.smash3d.frame()]);
  await page.waitForTimeout(2000);
  const t1 = await page.evaluate(() => [performance.now(), window.smash3d.frame()]);
  const seconds = (t1[0] - t0[0]) / 1000;
  const frames = t1[1] - t0[1];
  // Never faster than 30 a second (the display calls back at 60); a loaded machine may be slower,
  // but the game goes on.
  assert.ok(frames <= seconds * 30 + 2, `${frames} frames in ${seconds.toFixed(2)} s`);
  assert.ok(frames > 0, `no frame in ${seconds.toFixed(2)} s`);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a tap on the button reaches the game; a tap beside it does not", async () => {
  // At density 2: a tap's CSS pixels must land on the framebuffer's twice as many.
  const { context, page, problems } = await openGame(await newContext({ deviceScaleFactor: 2 }), "?scene=" + fixture.scene);
  await framesPass(page, 2);
  const before = await taps(page);
  const { x, y, rect } = await centreOf(page, fixture.button);
  await page.touchscreen.tap(x, y);
  await framesPass(page, 2);
  assert.equal(await taps(page), before + 1, "the tap did not press " + fixture.button);
  await page.touchscreen.tap(Math.max(2, rect.x - 30), y);
  await framesPass(page, 2);
  assert.equal(await taps(page), before + 1, "a tap off the button pressed it");
  // The mouse works too, and the hook's press by name.
  await page.mouse.click(x, y);
  await framesPass(page, 2);
  assert.equal(await taps(page), before + 2, "a click did not press " + fixture.button);
  assert.equal(await page.evaluate((n) => window.smash3d.press(n), fixture.button), true);
  assert.equal(await taps(page), before + 3);
  assert.equal(await page.evaluate(() => window.smash3d.press("no-such-button")), false);
  assert.deepEqual(problems, []);
  await context.close();
});

test("one finger drags the slider while another taps the button", async () => {
  const { context, page, problems } = await openGame(await newContext(), "?scene=" + fixture.scene);
  await framesPass(page, 2);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const slider = await centreOf(page, fixture.slider);
  const button = await centreOf(page, fixture.button);
  const taps0 = await taps(page);
  const left = { x: slider.rect.x + slider.rect.width * 0.2, y: slider.y, id: 1 };
  const right = { x: slider.rect.x + slider.rect.width * 0.8, y: slider.y, id: 1 };
  const finger2 = { x: button.x, y: button.y, id: 2 };

  await touch("touchStart", [left]);
  await framesPass(page, 2);
  const atLeft = fixture.sliderValue(await dump(page));
  await touch("touchStart", [left, finger2]);        // second finger down on the button
  await touch("touchMove", [{ ...left, x: (left.x + right.x) / 2 }, finger2]);
  await framesPass(page, 2);
  const mid = fixture.sliderValue(await dump(page));
  await touch("touchEnd", [finger2]);                // second finger lifts (touchEnd lists the lifted points)
  await framesPass(page, 2);
  assert.equal(await taps(page), taps0 + 1, "the second finger's tap did not press the button");
  await touch("touchMove", [right]);                 // the first finger still steers
  await framesPass(page, 2);
  const atRight = fixture.sliderValue(await dump(page));
  await touch("touchEnd", [right]);
  await framesPass(page, 2);
  assert.ok(atLeft < mid && mid < atRight, `slider values ${atLeft}, ${mid}, ${atRight} do not follow the finger`);
  assert.equal(await taps(page), taps0 + 1, "the drag pressed the button");
  assert.deepEqual(problems, []);
  await context.close();
});

test("the store keeps a value in localStorage across a reload", async () => {
  const { context, page, problems } = await openGame(await newContext(), "?scene=" + fixture.scene);
  assert.equal(await page.evaluate(() => window.smash3d.storeSetInt("WebTestScore", 4242)), true);
  await framesPass(page, 2);  // saved at the end of a frame
  const saved = await page.evaluate(() => localStorage.getItem("smash3d-store"));
  assert.match(saved, /^i WebTestScore 4242 [0-9a-f]{8}$/m);  // each line ends in its checksum
  await page.reload();
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  assert.equal((await dump(page)).store.WebTestScore, 4242);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a damaged store costs one warning, keeps its valid entries and the game runs", async () => {
  const context = await newContext();
  const first = await openGame(context, "?scene=" + fixture.scene);
  const damaged = "smash3d-store 1\ni Kept 7\ni Broken seven\nf AlsoKept 0.5\nend 9\n";
  await first.page.evaluate((t) => localStorage.setItem("smash3d-store", t), damaged);
  await first.page.close();
  const { page, problems } = await openGame(context, "?scene=" + fixture.scene);
  const d = await dump(page);  // the first dump holds the log since start-up
  assert.equal(d.store.Kept, 7);
  assert.equal(d.store.AlsoKept, 0.5);
  assert.equal(d.store.Broken, undefined);
  assert.equal(d.log.filter((l) => /store/i.test(l)).length, 1, "log: " + JSON.stringify(d.log));
  await framesPass(page, 2);
  assert.equal(await page.evaluate(() => localStorage.getItem("smash3d-store.damaged")), damaged);
  assert.deepEqual(problems, []);
  await context.close();
});

// Store lines of a stored value, key to value.
function storedKeys(text) {
  const keys = {};
  for (const m of text.matchAll(/^[if] (\S+) (\S+) [0-9a-f]{8}$/gm)) keys[m[1]] = Number(m[2]);
  return keys;
}

test("a stored value holding a NUL is read whole: one warning, its entries kept, the value kept aside", async () => {
  const context = await newContext();
  const first = await openGame(context, "?scene=" + pacingScene);
  await first.page.evaluate(() => {
    window.smash3d.storeSetInt("WebTestScore", 4242);
    window.smash3d.storeSetInt("WebTestOther", 7);
  });
  await framesPass(first.page, 2);
  const saved = await first.page.evaluate(() => localStorage.getItem("smash3d-store"));
  await first.page.close();
  const cases = [
    { what: "a NUL first", value: "\u0000" + saved, other: 7 },
    { what: "a NUL inside a line", value: saved.replace("i WebTestOther 7", "i WebTestOther\u00007"), other: undefined },
  ];
  for (const c of cases) {
    const setter = await context.newPage();
    await setter.goto(url + "about.html");
    await setter.evaluate((t) => localStorage.setItem("smash3d-store", t), c.value);
    await setter.close();
    const { page, problems } = await openGame(context, "?scene=" + pacingScene);
    const d = await dump(page);
    assert.equal(d.store.WebTestScore, 4242, c.what);
    assert.equal(d.store.WebTestOther, c.other, c.what);
    assert.equal(d.log.filter((l) => /store/i.test(l)).length, 1, c.what + ": " + JSON.stringify(d.log));
    await framesPass(page, 2);
    assert.equal(await page.evaluate(() => localStorage.getItem("smash3d-store.damaged")), c.value, c.what);
    assert.equal(storedKeys(await page.evaluate(() => localStorage.getItem("smash3d-store"))).WebTestScore, 4242,
                 c.what + ": written back clean");
    assert.deepEqual(problems, [], c.what);
    await page.close();
  }
  await context.close();
});

test("a damaged store whose copy the quota refuses is left untouched; the game plays on from memory", async () => {
  const context = await newContext();
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(key).endsWith(".damaged")) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
  });
  const damaged = "smash3d-store 1\ni Kept 7\ni Broken seven\nend 9\n";
  const setter = await context.newPage();
  await setter.goto(url + "about.html");
  await setter.evaluate((t) => localStorage.setItem("smash3d-store", t), damaged);
  await setter.close();
  const { page, problems } = await openGame(context, "?scene=" + pacingScene);
  const first = await dump(page);
  assert.equal(first.store.Kept, 7);
  const lines = first.log.filter((l) => /store/i.test(l));
  assert.equal(lines.length, 1, "log: " + JSON.stringify(first.log));
  assert.match(lines[0], /left untouched/);
  assert.equal(await page.evaluate(() => window.smash3d.storeSetInt("WebTestScore", 5)), true);
  await framesPass(page, 3);
  const later = await dump(page);
  assert.equal(later.store.WebTestScore, 5, "the game plays on in memory");
  assert.deepEqual(later.log.filter((l) => /store/i.test(l)), [], "the store complains every frame");
  assert.equal(await page.evaluate(() => localStorage.getItem("smash3d-store")), damaged, "the damaged value was written over");
  assert.equal(await page.evaluate(() => localStorage.getItem("smash3d-store.damaged")), null);
  assert.deepEqual(problems, []);
  await context.close();
});

test("two tabs saving in turn keep each other's keys, and each takes in what the other saved", async () => {
  const context = await newContext();
  // The light scene: two tabs drawing in software at once are slow enough.
  const a = await openGame(context, "?scene=" + pacingScene);
  const b = await openGame(context, "?scene=" + pacingScene);
  const want = {};
  for (let i = 0; i < 4; ++i) {
    for (const [tab, name] of [[a, "TabA"], [b, "TabB"]]) {
      assert.equal(await tab.page.evaluate(([k, v]) => window.smash3d.storeSetInt(k, v), [name + i, 100 + i]), true);
      want[name + i] = 100 + i;
      await framesPass(tab.page, 2);
    }
  }
  await framesPass(a.page, 3);
  await framesPass(b.page, 3);
  const stored = storedKeys(await a.page.evaluate(() => localStorage.getItem("smash3d-store")));
  for (const [k, v] of Object.entries(want)) assert.equal(stored[k], v, "stored " + k);
  // Tab A saved last before tab B's last save: it knows TabB3 only from the storage event.
  for (const [tab, name] of [[a, "tab A"], [b, "tab B"]]) {
    const d = await dump(tab.page);
    for (const [k, v] of Object.entries(want)) assert.equal(d.store[k], v, name + " holds " + k);
    assert.deepEqual(tab.problems, [], name);
  }
  await context.close();
});

test("a browser that refuses localStorage and a second WebGL context: a log line each; the game plays on from memory, on one canvas", async () => {
  const context = await newContext();
  await context.addInitScript(() => {
    Object.defineProperty(window, "localStorage", {
      get() { throw new DOMException("The user denied storage", "SecurityError"); },
    });
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return this.id === "scene" ? null : getContext.call(this, kind, ...rest);
    };
  });
  const { page, problems } = await openGame(context, "?scene=" + fixture.scene);
  const first = await dump(page);
  assert.equal(first.log.filter((l) => /store/i.test(l)).length, 1, "log: " + JSON.stringify(first.log));
  assert.equal(first.log.filter((l) => /canvas of its own/.test(l)).length, 1, "log: " + JSON.stringify(first.log));
  assert.equal(await page.evaluate(() => window.smash3d.storeSetInt("WebTestScore", 9)), true);
  await framesPass(page, 3);
  const later = await dump(page);
  assert.equal(later.store.WebTestScore, 9);
  assert.deepEqual(later.log.filter((l) => /store/i.test(l)), [], "the store complains every frame");
  await assertTheGameDraws(page);
  assert.deepEqual(problems, []);
  await context.close();
});

test("once loaded, the page starts offline from the service worker", async () => {
  const context = await newContext();
  const { page } = await openGame(context, "?scene=" + fixture.scene);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  await framesPass(page, 3);
  assert.equal((await dump(page)).scene, fixture.scene);
  // Another address of the page (other start-up options) also opens offline.
  await page.goto(url + "?seed=5");
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  // And a file the page never had is not invented.
  const missing = await page.evaluate(() => fetch("no-such-file.txt").then((r) => r.status, () => "offline"));
  assert.equal(missing, "offline");
  await context.close();
});

test("the game lays itself out in the page's safe area, and ?developer builds the developer panel", async () => {
  const context = await newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 47, right: 0, bottom: 34, left: 0 } });
  const { problems } = await openGame(context, "?scene=03-Game&developer", page);
  await framesPass(page, 8);
  assert.deepEqual(await page.evaluate(() => window.smash3d.safeArea()), [47, 0, 34, 0]);
  let d = await dump(page);
  assert.deepEqual(d.ui.screen.safeArea, [47, 0, 34, 0]);
  assert.deepEqual(d.ui.screen.viewport, [390, 844]);
  const pause = await centreOf(page, "PauseGame");
  assert.ok(pause.rect.y >= 47, "the pause button sits under the notch: " + JSON.stringify(pause.rect));
  const slider = await centreOf(page, "playermover");
  assert.ok(slider.rect.y + slider.rect.height <= 844 - 34, "the slider reaches the home bar: " + JSON.stringify(slider.rect));
  assert.ok("opentestpanel" in d.ui.buttons && "testpanel" in d.ui.panels, "?developer built no developer panel");
  // Turned on its side: landscape, with the insets the browser gives then.
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 0, right: 47, bottom: 21, left: 47 } });
  await page.setViewportSize({ width: 844, height: 390 });
  await framesPass(page, 3);
  d = await dump(page);
  assert.equal(d.ui.screen.landscape, true);
  assert.deepEqual(d.ui.screen.safe, [47, 0, 750, 369]);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a player's page: no developer panel, haptics with their switch, and the About panel in the page", async () => {
  const context = await newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__buzzes = [];
    navigator.vibrate = (ms) => (window.__buzzes.push(ms), true);
  });
  await openGame(context, "?scene=03-Game", page);
  await framesPass(page, 6);
  const run = (line) => page.evaluate((l) => window.smash3d.run(l), line);
  let d = await dump(page);
  assert.ok(!("opentestpanel" in d.ui.buttons) && !("testpanel" in d.ui.panels), "a player's page has the developer panel");
  assert.equal(await run("call GameMenu.TestAddLevel"), null, "the developer operations stay callable");

  // A short buzz per brick, a long one per life lost; none once the switch is off, which is kept.
  assert.equal(await run("call GameMenu.AddScore 1"), null);
  assert.equal(await run("call GameMenu.RemoveLives 1"), null);
  assert.deepEqual(await page.evaluate(() => window.__buzzes), [15, 120]);
  assert.equal(await run("call Haptics.Toggle"), null);
  assert.equal(await run("call GameMenu.AddScore 1"), null);
  assert.deepEqual(await page.evaluate(() => window.__buzzes), [15, 120]);
  await framesPass(page, 2);
  const kept = await page.evaluate(() => Object.entries(localStorage).map(([k, v]) => k + "=" + v).join(" "));
  assert.match(kept, /Smash_Haptics/, "the switch is not in the store: " + kept);

  // About stays in the game: the pause panel's About opens the game's own panel in the page (the
  // licences, the version, the credits), with no second tab, and its Back returns to the pause panel.
  const pages = [];
  context.on("page", (p) => pages.push(p));
  assert.equal(await run("press PauseGame"), null);
  assert.equal(await run("press YouTube"), null);
  await framesPass(page, 2);
  d = await dump(page);
  assert.equal(d.ui.panels.aboutpanel, true, "the About panel is not shown in the page");
  assert.match(d.ui.labels.abouttext.text, /Smash3D \d+\.\d+\.\d+/);
  assert.equal(await run("press aboutpage"), null);
  await framesPass(page, 1);
  d = await dump(page);
  assert.match(d.ui.labels.abouttext.text, /GLFW|Emscripten/, "the licences page of the panel");
  assert.equal(await run("press aboutclose"), null);
  await framesPass(page, 2);
  d = await dump(page);
  assert.equal(d.ui.panels.aboutpanel, false);
  assert.equal(d.ui.panels.options, true, "Back did not return to the pause panel");
  assert.deepEqual(pages, [], "About opened another tab");
  await context.close();
});

// The input in hand: a phone's page (a finger is its pointer) starts with touch help and names
// no key; the first key pressed switches the help to the keys, and a finger on the canvas back.
test("the help follows the input: touch on a phone's page, keys once a key is pressed", async () => {
  const context = await newContext({ isMobile: true });
  const { page } = await openGame(context, "?scene=03-Game");
  await framesPass(page, 6);
  assert.ok(await page.evaluate(() => window.matchMedia("(pointer: coarse)").matches), "a phone's pointer is coarse");
  let d = await dump(page);
  assert.equal(d.ui.screen.input, "touch");
  assert.doesNotMatch(d.ui.labels.howtoline3.text, /Esc|Space|Keys/);
  await page.keyboard.press("KeyQ");  // a key the game does not answer to still says a keyboard is here
  await page.keyboard.press("ArrowLeft");
  await framesPass(page, 2);
  d = await dump(page);
  assert.equal(d.ui.screen.input, "keyboard");
  assert.match(d.ui.labels.howtoline3.text, /Keys/);
  const box = await page.locator("#canvas").boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + 10);
  await framesPass(page, 2);
  d = await dump(page);
  assert.equal(d.ui.screen.input, "touch");
  assert.doesNotMatch(d.ui.labels.howtoline3.text, /Esc|Space|Keys/);
  // ?input= starts the page as that input, whatever its pointer.
  await page.goto(new URL("?scene=03-Game&input=pad", page.url()).href);
  await page.waitForFunction(() => window.smash3d && window.smash3d.frame() > 4, null, { timeout: 30000 });
  d = await dump(page);
  assert.equal(d.ui.screen.input, "pad");
  await context.close();
});

// A pad the page's Gamepad API reports (resting until the test presses it through window.__press).
function fakeGamepad() {
  const button = () => ({ pressed: false, touched: false, value: 0 });
  window.__pad = {
    id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard", timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button),
  };
  window.__press = (i, down) => {
    window.__pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
    window.__pad.timestamp++;
  };
  navigator.getGamepads = () => [window.__pad];
}

// The page's own visibility, as a switch of tabs changes it.
function setHidden(hidden) {
  Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
  Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}

test("keys and a gamepad play the game; the page hidden or blurred pauses it, and it stays paused", async (t) => {
  // A small page: the game scene drawn by software rendering is slow, and here only its input counts.
  const context = await newContext({ viewport: { width: 270, height: 480 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.addInitScript(fakeGamepad);
  const { problems } = await openGame(context, "?seed=3", page);
  if ((await page.evaluate(() => window.smash3d.run("load 03-Game"))) !== null) return t.skip("no game scene");
  await framesPass(page, 5);
  const value = async () => (await dump(page)).ui.sliders.playermover.value;

  // Keys: Space closes the how-to card (a new player's) and then presses Play, the arrows and A/D
  // steer, the digits spend, P and Escape pause.
  assert.equal((await dump(page)).ui.panels.howtocard, true);
  await page.keyboard.press("Space");
  await framesPass(page, 2);
  let d = await dump(page);
  assert.equal(d.ui.panels.howtocard, false);
  assert.equal(d.statics["LevelCycle.gameisstarted"], false);
  await page.keyboard.press("Space");
  await framesPass(page, 2);
  assert.equal((await dump(page)).statics["LevelCycle.gameisstarted"], true);
  await page.keyboard.down("ArrowRight");
  await framesPass(page, 6);
  await page.keyboard.up("ArrowRight");
  const right = await value();
  assert.ok(right > 0.3, "held ArrowRight steered to " + right);
  await page.keyboard.down("KeyA");
  await framesPass(page, 12);
  await page.keyboard.up("KeyA");
  assert.ok((await value()) < right - 0.3, "A steers left");
  await page.keyboard.press("Digit3");
  await framesPass(page, 1);
  assert.ok((await dump(page)).sounds.includes("boost"), "3 is the push-left button");
  await page.keyboard.press("KeyP");
  await framesPass(page, 2);
  assert.equal((await dump(page)).ui.panels.options, true);
  await page.keyboard.press("Escape");
  await framesPass(page, 2);
  assert.equal((await dump(page)).timeScale, 1);

  // The pad: the stick steers, RB pushes right, Start pauses and continues.
  const tap = async (i) => {
    await page.evaluate((b) => window.__press(b, true), i);
    await framesPass(page, 2);
    await page.evaluate((b) => window.__press(b, false), i);
    await framesPass(page, 2);
  };
  await page.evaluate(() => { window.__pad.axes[0] = -1; });
  await framesPass(page, 8);
  await page.evaluate(() => { window.__pad.axes[0] = 0; });
  assert.ok((await value()) < -0.5, "the stick steers left");
  await framesPass(page, 12);  // the push-left sound has run its course
  await dump(page);
  await tap(5);
  assert.ok((await dump(page)).sounds.includes("boost"), "RB is the push-right button");
  await tap(9);
  assert.equal((await dump(page)).timeScale, 0);
  await tap(9);
  assert.equal((await dump(page)).timeScale, 1);

  // Hidden (another tab): paused as by the pause button; shown again and blurred: still paused.
  await page.evaluate(setHidden, true);
  await framesPass(page, 3);
  d = await dump(page);
  assert.equal(d.timeScale, 0);
  assert.equal(d.managers.GameMenu.controlpanels, 1);
  assert.equal(d.statics["GameMenu.lightadjustment"], true);
  await page.evaluate(setHidden, false);
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
  await framesPass(page, 30);
  d = await dump(page);
  assert.equal(d.timeScale, 0);
  assert.equal(d.managers.GameMenu.controlpanels, 1);
  // A blur in play pauses too.
  assert.equal(await page.evaluate(() => window.smash3d.press("ContinueGame")), true);
  await framesPass(page, 2);
  assert.equal((await dump(page)).timeScale, 1);
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
  await framesPass(page, 2);
  assert.equal((await dump(page)).timeScale, 0);
  assert.deepEqual(problems, []);
  await context.close();
});

// The frame rate a player gets, reported (the figures belong to the benchmarks: a loaded test
// machine draws slower, so nothing here fails on a number): the game scene in play at 390 x 844,
// on a phone's densities. The UI is drawn at the canvas's full resolution at every density; only
// the 3D under it, on a canvas of its own, may have fewer pixels (its scale) when the device
// cannot keep up. The 3D's canvas is drawn every frame, the UI's only in frames where the UI
// changed (here a score now and then): a frame of the browser's is counted as drawn on a canvas
// when any clear or draw reached that canvas's context in it.
function countDrawnFrames() {
  window.__tick = 0;
  window.__drawnIn = { canvas: new Set(), scene: new Set() };
  const nextFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => nextFrame((time) => {
    ++window.__tick;
    callback(time);
  });
  for (const name of ["clear", "drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced", "blitFramebuffer"]) {
    const original = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      window.__drawnIn[this.canvas.id]?.add(window.__tick);
      return original.apply(this, args);
    };
  }
}

test("the game in play at 390x844: its frame rate reported, its UI at the full resolution", async () => {
  const setUp = [
    "set PlayerPrefsManager.pp_firstRun 1", "set PlayerPrefsManager.pp_zoom 67", "set PlayerPrefsManager.pp_updown 0.18",
    "set PlayerPrefsManager.pp_light 2.6", "set PlayerPrefsManager.pp_difficulty 2", "set PlayerPrefsManager.pp_level 1",
    "load 03-Game",
  ];
  for (const ratio of [1, 2, 3]) {
    const context = await newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio });
    const counted = await context.newPage();
    await counted.addInitScript(countDrawnFrames);
    const { page, problems } = await openGame(context, "?seed=3", counted);
    const firstFrameMs = await page.evaluate(() => window.smash3d.firstFrameMs());
    for (const line of setUp) assert.equal(await page.evaluate((l) => window.smash3d.run(l), line), null, line);
    await framesPass(page, 2);
    await page.evaluate(() => window.smash3d.run("call HowToCard.Close"));
    assert.equal(await page.evaluate(() => window.smash3d.press("startgamebtn")), true);
    await framesPass(page, 1);
    assert.equal(await page.evaluate(() => window.smash3d.press("autopilotbtn")), true);
    await page.waitForTimeout(800);  // the dynamic resolution finds its scale
    const t0 = await page.evaluate(() => [performance.now(), window.smash3d.frame(), window.__drawnIn.canvas.size,
                                           window.__drawnIn.scene.size]);
    await page.waitForTimeout(1500);
    // The canvases' sizes with the scale they were drawn at (read together: the scale may change).
    const t1 = await page.evaluate(() => [performance.now(), window.smash3d.frame(), window.__drawnIn.canvas.size,
                                           window.__drawnIn.scene.size, window.smash3d.sceneScale(),
                                           [document.getElementById("canvas"), document.getElementById("scene")].map((c) => {
                                             const box = c.getBoundingClientRect();
                                             return { w: c.width, h: c.height, box: [box.left, box.top, box.width, box.height] };
                                           })]);
    const scale = t1[4], [ui, scene] = t1[5];
    const fps = (t1[1] - t0[1]) / ((t1[0] - t0[0]) / 1000);
    console.log(`# page at 390x844, device pixel ratio ${ratio}: ${fps.toFixed(1)} frames a second, ` +
                `3D at ${scale.toFixed(2)} of the canvas, first frame ${Math.round(firstFrameMs)} ms after the page's start`);
    assert.ok(fps > 0, "no frame drawn");
    assert.ok(scale >= 0.25 && scale <= 1, `scale ${scale}`);
    assert.ok(firstFrameMs > 0, "the first frame was not noted");
    const frames = t1[1] - t0[1], uiDrawn = t1[2] - t0[2], sceneDrawn = t1[3] - t0[3];
    assert.equal(sceneDrawn, frames, "frames in which the 3D's canvas was drawn");
    assert.ok(uiDrawn <= frames / 2, `the UI's canvas was drawn in ${uiDrawn} of ${frames} frames`);
    assert.deepEqual([ui.w, ui.h], [390 * ratio, 844 * ratio], "the canvas (and the UI on it) at the screen's full density");
    assert.deepEqual([scene.w, scene.h], [Math.round(ui.w * scale), Math.round(ui.h * scale)], "the 3D's canvas at its scale");
    assert.deepEqual(scene.box, ui.box, "the 3D's canvas in the UI's place");
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("the page speaks the browser's language, ?lang= overrides it, and a choice in the page applies at once", async () => {
  // A Japanese browser: the game in Japanese, and of the languages' files only the common atlas and
  // Japanese's are fetched.
  const context = await newContext({ locale: "ja-JP" });
  const page = await context.newPage();
  const fetched = [];
  page.on("request", (r) => {
    const p = new URL(r.url()).pathname;
    if (/^\/(fonts|text)\//.test(p)) fetched.push(p);
  });
  const warnings = [];
  page.on("console", (m) => m.type() === "warning" && warnings.push(m.text()));
  const { problems } = await openGame(context, "?scene=03-Game", page);
  await framesPass(page, 6);
  assert.equal(await page.evaluate(() => window.smash3d.language()), "ja");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");
  assert.match(await page.evaluate(() => document.getElementById("loader-status").textContent), /^読み込み中…/);
  let d = await dump(page);
  assert.equal(d.billboard.text, "プレイを押してスタート");
  assert.equal(d.ui.labels.score.text, "スコア：0");
  assert.deepEqual(fetched.sort(), ["/fonts/atlas-common.bin", "/fonts/atlas-ja.bin", "/text/ja.txt"]);

  // The Language list on the pause panel: Russian at once, kept in the game's store and for the
  // page's next visit, its files fetched then and only then.
  const run = (line) => page.evaluate((l) => window.smash3d.run(l), line);
  for (const line of ["press howtoclose", "frames 1", "press PauseGame", "frames 1", "press languagebtn", "frames 1"])
    assert.equal(await run(line), null, line);
  assert.equal(await run("press languageru"), null);
  await page.waitForFunction(() => window.smash3d.language() === "ru", null, { timeout: 20000, polling: 50 });
  await framesPass(page, 2);
  d = await dump(page);
  assert.equal(d.ui.labels.optionstitle.text, "Пауза");
  assert.equal(d.ui.buttons.ContinueGame.visible, true);
  assert.equal(d.store.Smash_Language, 9);
  assert.ok(fetched.includes("/fonts/atlas-ru.bin") && fetched.includes("/text/ru.txt"), fetched.join(" "));
  assert.equal(fetched.filter((p) => /atlas-(de|fr|ko|zh)/.test(p)).length, 0, fetched.join(" "));
  await framesPass(page, 2);
  await page.reload();
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  assert.equal(await page.evaluate(() => window.smash3d.language()), "ru", "the choice did not outlive a reload");
  assert.deepEqual(problems, []);
  await context.close();

  // ?lang= in the address over the browser's; an unknown one plays in English, saying so once.
  for (const [query, spoken] of [["?lang=de", "de"], ["?lang=pt", "pt-BR"], ["?lang=xx", "en"]]) {
    const c = await newContext({ locale: "ja-JP" });
    const p = await c.newPage();
    const said = [];
    p.on("console", (m) => said.push(m.text()));
    const opened = await openGame(c, query + "&scene=03-Game", p);
    assert.equal(await p.evaluate(() => window.smash3d.language()), spoken, query);
    if (spoken === "en") assert.equal(said.filter((t) => t.includes("--lang xx is no language")).length, 1, said.join("\n"));
    assert.deepEqual(opened.problems, [], query);
    await c.close();
  }
});

// The accessibility tree Chromium gives a screen reader: its buttons' and sliders' names, and its
// polite live regions with their texts.
async function readerTree(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Accessibility.enable");
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const textOf = (n) => [n.name?.value || "", ...(n.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(textOf)].join(" ");
  const live = nodes.filter((n) => (n.properties || []).some((p) => p.name === "live" && p.value.value === "polite"));
  const shown = nodes.filter((n) => !n.ignored);
  return {
    buttons: shown.filter((n) => n.role?.value === "button").map((n) => n.name?.value),
    sliders: shown.filter((n) => n.role?.value === "slider").map((n) => ({ name: n.name?.value,
      value: (n.properties || []).find((p) => p.name === "valuetext" || p.name === "valuenow")?.value.value })),
    liveTexts: live.map((n) => textOf(n).replace(/\s+/g, " ").trim()),
  };
}

test("a screen reader's page: the controls in reading order, pressed by Tab and Enter, the billboard and the counts spoken", async () => {
  const context = await newContext({ viewport: { width: 360, height: 640 } });
  const { page, problems } = await openGame(context, "?scene=03-Game");
  const run = (line) => page.evaluate((l) => window.smash3d.run(l), line);
  assert.equal(await run("call HowToCard.Close"), null);
  assert.equal(await run("press startgamebtn"), null);
  await framesPass(page, 40);
  await page.waitForTimeout(600);  // the mirror follows the game four times a second

  // The play screen: the pause button and the eight power-ups, by the names the player reads.
  let tree = await readerTree(page);
  for (const name of ["Pause", "Fast", "Slow", "Left", "Right", "Shape", "Auto"])
    assert.ok(tree.buttons.includes(name), `no button named ${name}: ${tree.buttons.join(", ")}`);
  // The gun and the Quarro read their stocks with their names, as they show them.
  assert.ok(tree.buttons.some((n) => /^Gun \d+$/.test(n)), "no Gun button: " + tree.buttons.join(", "));
  assert.ok(tree.buttons.some((n) => /^Quarro \d+$/.test(n)), "no Quarro button: " + tree.buttons.join(", "));
  assert.deepEqual(tree.sliders.map((s) => s.name), ["Steer the paddle"]);
  const order = await page.evaluate(() => [...document.querySelectorAll("#a11y-mirror .controls > *")].map((e) => e.dataset.name));
  assert.deepEqual(order, ["PauseGame", "boostbtn", "slowbtn", "leftbtn", "rightbtn", "shapebtn", "aagunbtn",
                           "quarrogeddonbtn", "autopilotbtn", "playermover"]);
  const board = (await dump(page)).billboard.text;
  assert.ok(tree.liveTexts.some((t) => t.includes(board)), `no live region holds "${board}": ${JSON.stringify(tree.liveTexts)}`);

  // The counts are spoken when they change, not every frame.
  assert.equal(await run("call GameMenu.AddScore 7"), null);
  await page.waitForFunction(() => /Score: 7/.test(document.getElementById("a11y-status").textContent), null, { timeout: 5000 });
  assert.doesNotMatch(await page.evaluate(() => document.getElementById("a11y-status").textContent), /Lives/);

  // Tab reaches the pause button first; Enter presses it through the game, once.
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "PauseGame");
  // Tab moving between the mirror's controls is not the page losing the focus: play goes on.
  await page.keyboard.press("Tab");
  await page.keyboard.press("Shift+Tab");
  await framesPass(page, 3);
  assert.equal((await dump(page)).ui.panels.options, false, "Tab between the mirror's controls paused the game");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "PauseGame");
  await page.keyboard.press("Enter");
  await framesPass(page, 3);
  let d = await dump(page);
  assert.equal(d.ui.panels.options, true, "Enter on the mirror's pause button did not pause the game");
  await page.waitForTimeout(600);

  // The pause panel: its buttons, and nothing the panel covers.
  tree = await readerTree(page);
  for (const name of ["Continue", "Sound", "Camera", "Worlds", "About", "Save and Exit", "Reset Progress", "Comfort"])
    assert.ok(tree.buttons.includes(name), `no button named ${name} on the pause panel: ${tree.buttons.join(", ")}`);
  for (const name of ["Fast", "Pause", "Auto"]) assert.ok(!tree.buttons.includes(name), `${name} is listed behind the panel`);
  assert.equal(tree.sliders.length, 0);

  // The pause button went with the play screen: the focus is on the panel's first control.
  assert.equal(await page.evaluate(() => document.activeElement?.dataset?.name), "ContinueGame");
  // Tab walks to Comfort; Enter opens its panel, whose switches say their state.
  for (let i = 0; i < 12; ++i) {
    if ((await page.evaluate(() => document.activeElement?.dataset?.name)) === "ComfortOptions") break;
    await page.keyboard.press("Tab");
  }
  await page.keyboard.press("Enter");
  await framesPass(page, 3);
  await page.waitForTimeout(600);
  tree = await readerTree(page);
  for (const name of ["Reduced motion: Off", "Colour help: Off", "Text size: 100%", "Left-handed: Off", "Close"])
    assert.ok(tree.buttons.includes(name), `no switch named ${name}: ${tree.buttons.join(", ")}`);
  d = await dump(page);
  assert.equal(d.ui.panels.comfortpanel, true);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a page that prefers reduced motion starts the game with it: a flashing message stays lit", async () => {
  const alpha = async (reduced) => {
    const context = await newContext({ reducedMotion: reduced ? "reduce" : "no-preference" });
    const { page } = await openGame(context, "?scene=03-Game");
    const run = (line) => page.evaluate((l) => window.smash3d.run(l), line);
    assert.equal(await run("call HowToCard.Close"), null);
    assert.equal(await run('call BillboardManager.FlashingTextGreen "New Life Added"'), null);
    assert.equal(await run("frames 3"), null);
    const d = await dump(page);
    await context.close();
    assert.equal(d.billboard.text, "New Life Added");
    return d.billboard.color[3];
  };
  assert.equal(await alpha(true), 1, "with reduced motion the message blinks");
  assert.equal(await alpha(false), 0, "without it the message does not blink");
});

test("a level played in the page is watched, shared as a #replay= link, and the link plays it elsewhere, offline too", async () => {
  // The player's own taps, on a phone's screen.
  const context = await newContext({ viewport: { width: 390, height: 844 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: url });
  const { page, problems } = await openGame(context, "?seed=3");
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
  for (const line of ["set PlayerPrefsManager.pp_firstRun 1", "set PlayerPrefsManager.pp_level 2", "load 03-Game"])
    assert.equal(await page.evaluate((l) => window.smash3d.run(l), line), null, line);
  // The scene fades in from black, and the fader takes every tap until it has gone.
  await page.waitForFunction(() => !window.smash3d.dump().ui.backdrops.some((b) => b.name === "faderpanel"), null,
                             { timeout: 30000, polling: 100 });
  const tap = async (name) => {
    const { x, y } = await centreOf(page, name);
    await page.touchscreen.tap(x, y);
    await framesPass(page, 2);
  };
  // A button that goes once pressed is tapped again until it has gone (a busy machine may draw
  // the card over it a frame late).
  const tapAway = async (name) => {
    for (let i = 0; i < 20; ++i) {
      await tap(name);
      if (!(await page.evaluate((n) => window.smash3d.dump().ui.buttons[n]?.visible, name))) return;
    }
    assert.fail(name + " stayed after 20 taps");
  };
  await tapAway("howtoclose");
  await tapAway("startgamebtn");
  await tap("autopilotbtn");
  // The countdown, then some play.
  await page.waitForFunction(() => window.smash3d.dump().statics["LevelCycle.levelisactive"] === true, null,
                             { timeout: 120000, polling: 200 });
  await framesPass(page, 60);
  await tap("PauseGame");
  const paused = await dump(page);
  assert.equal(paused.ui.buttons.WatchReplay?.visible, true, "no Watch replay on the pause panel");
  await tap("WatchReplay");
  let d = await dump(page);
  assert.equal(d.ui.labels.replaybadgetext?.text, "Replay", "the replay's badge");
  for (const name of ["replayplay", "replayspeed", "replaysave", "replayexit"])
    assert.equal(d.ui.buttons[name]?.reachable, true, name + " on the replay's bar");
  // No input reaches the replay's game: a tap on its pause button does nothing.
  await tap("PauseGame");
  assert.equal((await dump(page)).ui.panels.options, false, "the replay's game took a tap");
  const shots = process.env.SMASH3D_REPLAY_SHOTS;
  if (shots) await page.screenshot({ path: path.join(shots, "390x844-replay.png") });

  // Share: no share sheet in this browser, so the link goes to the clipboard, and a note says so.
  await tap("replaysave");
  d = await dump(page);
  assert.match(d.ui.labels.replaynotetext?.text ?? "", /Link copied/);
  if (shots) await page.screenshot({ path: path.join(shots, "390x844-replay-share.png") });
  const link = await page.evaluate(() => navigator.clipboard.readText());
  const text = link.slice(link.indexOf("#replay=") + 8);
  assert.ok(link.startsWith(url) && /^[A-Za-z0-9_-]+$/.test(text), "the link: " + link.slice(0, 120));
  assert.ok(text.length <= 3072, `a ${text.length}-character link`);
  await tap("replaynoteok");
  await tap("replayexit");
  d = await dump(page);
  assert.equal(d.ui.panels.options, true, "Exit goes back to the paused game");
  const run = (s) => [s["PlayerPrefsManager.pp_score"], s["PlayerPrefsManager.pp_lives"], s["PlayerPrefsManager.pp_level"]];
  assert.deepEqual(run(d.statics), run(paused.statics), "watching changed the game");

  // The link on another device (another context: its own store), offline: it plays the replay to
  // the same score, lives and level; that device's own progress is untouched.
  const friend = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const fp = (await openGame(friend, "?seed=7")).page;
  await fp.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
  const before = await fp.evaluate(() => localStorage.getItem("smash3d.store") ?? JSON.stringify(Object.keys(localStorage)));
  await friend.setOffline(true);
  await fp.goto(link);
  await fp.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  // At 4x (the key 3), so that a browser drawing in software on a busy machine gets through it.
  await fp.waitForFunction(() => window.smash3d.dump().ui.labels.replaybadgetext?.text === "Replay", null,
                           { timeout: 60000, polling: 100 });
  await fp.keyboard.press("Digit3");
  await fp.waitForFunction(() => window.smash3d.dump().ui.labels.replaytime?.text.startsWith("Replay over"), null,
                           { timeout: 120000, polling: 200 });
  const watched = await fp.evaluate(() => window.smash3d.dump());
  assert.deepEqual(run(watched.statics), run(paused.statics), "the link played another game");
  assert.equal(await fp.evaluate(() => location.hash), "", "the link stays in the address");
  // A damaged link: one note, and the game plays on.
  const at = link.length - 6;
  const bad = link.slice(0, at) + (link[at] === "A" ? "B" : "A") + link.slice(at + 1);
  await fp.goto(bad);
  await fp.waitForFunction(() => window.smash3d && window.smash3d.ready, null, { timeout: 60000, polling: 100 });
  await framesPass(fp, 3);
  const note = (await fp.evaluate(() => window.smash3d.dump())).ui.labels.replaynotetext;
  assert.equal(note?.text, "This replay is damaged or cut short.");
  const after = await fp.evaluate(() => localStorage.getItem("smash3d.store") ?? JSON.stringify(Object.keys(localStorage)));
  assert.equal(after, before, "watching changed the friend's store");
  await friend.close();
  assert.deepEqual(problems, []);
  await context.close();
});
