// The web build in Firefox ESR (Gecko), driven over WebDriver BiDi: the page starts with no console
// error, a player's taps start level 1 and pause it, and once the service worker has the page it
// starts again with the server gone. The same checks as the Chromium test where they apply, kept
// short: the browser draws in software here.
//
// Usage: node firefox_test.mjs PAGE_DIR    (with a display; run_firefox_test.sh gives it one)
// Exit status: 0 passed, 1 failed, 77 skipped (no Firefox ESR, or no web build).
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { test, after, before } from "node:test";
import { startPageServer } from "./page_server.mjs";

const SKIP = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const pageDir = path.resolve(process.argv[2] || path.join(root, "build/web/page"));
const firefoxPath = ["/usr/lib/firefox-esr/firefox-esr", "/usr/bin/firefox-esr"].find((p) => existsSync(p));

function skip(message) {
  console.log("SKIP: " + message);
  process.exit(SKIP);
}
if (!firefoxPath) skip("Firefox ESR is not installed (apt-get install firefox-esr); the page was not tried in Gecko");
if (!existsSync(path.join(pageDir, "smash3d.wasm"))) skip(`no web build in ${pageDir}`);
let puppeteer;
try {
  puppeteer = (await import("puppeteer-core")).default;
} catch {
  console.error("FAIL: puppeteer-core is missing: run `npm ci` in tests/web");
  process.exit(1);
}

let server, browser, url, profile;

before(async () => {
  ({ server, url } = await startPageServer(root, pageDir));
  profile = mkdtempSync(path.join(os.tmpdir(), "smash3d-firefox-"));
  browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: firefoxPath,
    // Headless Firefox makes no WebGL 2 context: it runs in a real window, under Xvfb where there
    // is no display (run_firefox_test.sh).
    headless: false,
    userDataDir: profile,
    extraPrefsFirefox: {
      // No GPU here: WebGL on Mesa's software rasteriser, as a phone without one would get it.
      "webgl.force-enabled": true,
      "webgl.disabled": false,
      "dom.serviceWorkers.enabled": true,
      "browser.shell.checkDefaultBrowser": false,
    },
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server && server.exitCode === null) server.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

async function waitReady(page) {
  await page.waitForFunction(() => window.smash3d && window.smash3d.ready, { timeout: 90000, polling: 100 });
}

async function framesPass(page, n) {
  const start = await page.evaluate(() => window.smash3d.frame());
  await page.waitForFunction((target) => window.smash3d.frame() >= target, { timeout: 30000, polling: 50 }, start + n);
}

const dump = (page) => page.evaluate(() => window.smash3d.dump());

// A tap where the widget is, as a finger gives it (touch events, not a click).
async function tapWidget(page, name) {
  const r = await page.evaluate((n) => window.smash3d.widgetRect(n), name);
  assert.ok(r, "no widget named " + name);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

test("in Firefox ESR the page starts, level 1 plays and pauses by touch, and it starts offline", async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error") problems.push("console error: " + m.text());
  });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  // A phone's small portrait screen at density 1: software drawing pays for every pixel.
  await page.setViewport({ width: 270, height: 480, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await page.goto(url + "?seed=3");
  await waitReady(page);

  // Level 1 as a returning player; Play and the pause button pressed by taps.
  for (const line of ["set PlayerPrefsManager.pp_firstRun 1", "set PlayerPrefsManager.pp_level 1", "load 03-Game"])
    assert.equal(await page.evaluate((l) => window.smash3d.run(l), line), null, line);
  // The scene fades in from black, and the fader takes every tap until it has gone.
  await page.waitForFunction(() => !window.smash3d.dump().ui.backdrops.some((b) => b.name === "faderpanel"),
                             { timeout: 30000, polling: 100 });
  await page.evaluate(() => window.smash3d.run("call HowToCard.Close"));
  await framesPass(page, 2);
  let d = await dump(page);
  assert.equal(d.statics["LevelCycle.gameisstarted"], false);
  await tapWidget(page, "startgamebtn");
  await framesPass(page, 3);
  d = await dump(page);
  assert.equal(d.statics["LevelCycle.gameisstarted"], true, "a tap on Play starts the level");
  assert.equal(d.timeScale, 1);
  await framesPass(page, 10);
  await tapWidget(page, "PauseGame");
  await framesPass(page, 3);
  d = await dump(page);
  assert.equal(d.timeScale, 0, "a tap on the pause button pauses");
  assert.equal(d.managers.GameMenu.controlpanels, 1);

  // Offline: once the service worker has the page, the page starts with the server gone.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
  server.kill();
  await new Promise((resolve) => server.once("exit", resolve));
  await page.reload();
  await waitReady(page);
  await framesPass(page, 3);
  assert.ok((await dump(page)).scene, "the page runs a scene offline");
  assert.deepEqual(problems, []);
  await page.close();
});
