// The web page's speed, as a phone's browser without a GPU gets it: headless Chromium drawing
// WebGL in software (SwiftShader), the page served from this machine (web/serve.py).
//
//   node bench/web/page_bench.mjs [PAGE_DIR] [--seconds S] [--settle S] [--ratios 1,2,3] [--screenshots DIR]
//                                  [--cores 0,1]
//
// First, what a first visit moves over the wire: a fresh browser (no cache, no service worker)
// opens the page and waits until the service worker has stored every file, and every byte the
// server sends it (headers and bodies, the worker's fetches included) is counted on the way, by a
// relay between the two. One JSON line:
//   {"first_visit":true,"transferred_bytes":530000,"requests":14,"budget_bytes":600000}
//
// For each device pixel ratio, at 390 x 844 CSS pixels: level 1 in play at difficulty 2 with the
// autopilot on (as the desktop's --bench plays it), frames counted over S seconds (default 10)
// after --settle seconds (default 5) in which the dynamic resolution settles; and the time from the page's start
// to its first drawn frame, the best of three fresh loads. One JSON line per ratio:
//   {"ratio":2,"canvas":"780x1688","fps":30.0,"scene_scale":0.66,"first_frame_ms":400}
// With --cores the browser runs on those processors only (taskset), as a phone with that many
// would. Needs playwright-core (npm ci in tests/web) and Chromium (/usr/lib/chromium/chromium).
import { spawn, execFileSync } from "node:child_process";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args.splice(i, 2)[1] : fallback;
};
const seconds = Number(option("--seconds", "10"));
const settle = Number(option("--settle", "5"));
const shots = option("--screenshots", "");  // a picture of each ratio's last frame: DIR/page-ratioR.png
const ratios = option("--ratios", "1,2,3").split(",").filter((r) => r !== "").map(Number);
const cores = option("--cores", "");
const budgetBytes = 600000;
const pageDir = path.resolve(args[0] || path.join(root, "build/web/page"));
const { chromium } = createRequire(path.join(root, "tests/web/package.json"))("playwright-core");

const server = spawn("python3", [path.join(root, "web/serve.py"), "--port", "0", pageDir], {
  env: { ...process.env, SMASH_SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"],
});
const served = await new Promise((resolve) => {
  let text = "";
  server.stdout.on("data", (c) => {
    text += c;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
    if (m) resolve(Number(m[1]));
  });
});

// The relay the browser talks to: every byte from the server to the browser is counted. The
// server answers one request a connection (HTTP/1.0), so connections are requests.
const wire = { bytes: 0, requests: 0 };
const relay = net.createServer((client) => {
  ++wire.requests;
  const upstream = net.connect(served, "127.0.0.1");
  client.pipe(upstream);
  upstream.on("data", (chunk) => { wire.bytes += chunk.length; });
  upstream.pipe(client);
  const close = () => { client.destroy(); upstream.destroy(); };
  client.on("error", close);
  upstream.on("error", close);
});
await new Promise((resolve) => relay.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${relay.address().port}/`;
const flags = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--no-first-run"];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
const browser = await chromium.launch({ executablePath: "/usr/lib/chromium/chromium", args: flags, headless: true });
if (cores) {
  // Every process of the browser: this script's children but the server, and theirs (a renderer
  // started later inherits the mask of the browser process that starts it).
  const children = (pid) => {
    try {
      return execFileSync("pgrep", ["-P", String(pid)]).toString().split(/\s+/).filter(Boolean).map(Number);
    } catch {
      return [];  // none
    }
  };
  const pending = children(process.pid).filter((p) => p !== server.pid);
  while (pending.length) {
    const pid = pending.pop();
    execFileSync("taskset", ["-a", "-p", "-c", cores, String(pid)], { stdio: "ignore" });
    pending.push(...children(pid));
  }
}

// The first visit: from a fresh context's first request until the service worker has every file.
{
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true });
  const page = await context.newPage();
  wire.bytes = 0;
  wire.requests = 0;
  await page.goto(url);
  await page.waitForFunction(() => window.smash3d && window.smash3d.firstFrameMs() !== null, null, { timeout: 60000, polling: 50 });
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!registration.active) throw new Error("no active service worker");
  });
  // The last answers finish crossing the relay.
  let last = -1;
  while (last !== wire.bytes) {
    last = wire.bytes;
    await page.waitForTimeout(500);
  }
  console.log(JSON.stringify({ first_visit: true, transferred_bytes: wire.bytes, requests: wire.requests,
                               budget_bytes: budgetBytes }));
  await context.close();
}

async function open(ratio) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, hasTouch: true });
  const page = await context.newPage();
  await page.goto(url + "?seed=3");
  await page.waitForFunction(() => window.smash3d && window.smash3d.firstFrameMs() !== null, null, { timeout: 60000, polling: 10 });
  return { context, page };
}

for (const ratio of ratios) {
  let firstFrame = Infinity;
  for (let i = 0; i < 3; ++i) {
    const { context, page } = await open(ratio);
    firstFrame = Math.min(firstFrame, await page.evaluate(() => window.smash3d.firstFrameMs()));
    await context.close();
  }
  const { context, page } = await open(ratio);
  for (const line of ["set PlayerPrefsManager.pp_firstRun 1", "set PlayerPrefsManager.pp_zoom 67",
                      "set PlayerPrefsManager.pp_updown 0.18", "set PlayerPrefsManager.pp_light 2.6",
                      "set PlayerPrefsManager.pp_difficulty 2", "set PlayerPrefsManager.pp_level 1", "load 03-Game"])
    await page.evaluate((l) => window.smash3d.run(l), line);
  await page.waitForTimeout(200);
  await page.evaluate(() => window.smash3d.run("call HowToCard.Close"));
  await page.evaluate(() => window.smash3d.press("startgamebtn"));
  await page.waitForTimeout(100);
  await page.evaluate(() => window.smash3d.press("autopilotbtn"));
  await page.waitForTimeout(settle * 1000);
  const a = await page.evaluate(() => [performance.now(), window.smash3d.frame()]);
  await page.waitForTimeout(seconds * 1000);
  const b = await page.evaluate(() => [performance.now(), window.smash3d.frame(), window.smash3d.sceneScale()]);
  const canvas = await page.evaluate(() => `${document.getElementById("canvas").width}x${document.getElementById("canvas").height}`);
  if (shots) await page.screenshot({ path: path.join(shots, `page-ratio${ratio}.png`) });
  console.log(JSON.stringify({ ratio, canvas, fps: +((b[1] - a[1]) / ((b[0] - a[0]) / 1000)).toFixed(1),
                               scene_scale: +b[2].toFixed(2), first_frame_ms: Math.round(firstFrame) }));
  await context.close();
}
await browser.close();
relay.close();
server.kill();
