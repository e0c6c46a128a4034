// Pictures of the web page's own screens at the four phone sizes, in headless Chromium on a phone
// (touch, its pointer coarse): the About panel in the page, over the pause panel.
//   node scripts/web_screens.mjs [PAGE_DIR] [OUT_DIR]   (after web/build.sh; playwright-core from tests/web)
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const pageDir = path.resolve(process.argv[2] || path.join(root, "build/web/page"));
const out = path.resolve(process.argv[3] || path.join(root, "docs/screens"));
const require = createRequire(path.join(root, "tests/web/package.json"));
const { chromium } = require("playwright-core");
const SIZES = [
  { size: "360x640", insets: [0, 0, 0, 0] },
  { size: "390x844", insets: [47, 0, 34, 0] },
  { size: "540x960", insets: [0, 0, 0, 0] },
  { size: "844x390", insets: [0, 47, 21, 47] },
];

if (!existsSync(path.join(pageDir, "smash3d.wasm"))) {
  console.error(`no web build in ${pageDir}: run web/build.sh first`);
  process.exit(1);
}
const server = spawn("python3", [path.join(root, "web/serve.py"), "--port", "0", pageDir], {
  env: { ...process.env, SMASH_SERVE_QUIET: "1" },
  stdio: ["ignore", "pipe", "inherit"],
});
const url = await new Promise((resolve) => {
  let text = "";
  server.stdout.on("data", (c) => {
    text += c;
    const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
    if (m) resolve(m[0]);
  });
});
const executablePath = existsSync("/usr/lib/chromium/chromium") ? "/usr/lib/chromium/chromium" : "chromium";
const args = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--no-first-run"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await chromium.launch({ executablePath, args, headless: true });
try {
  for (const { size, insets } of SIZES) {
    const [width, height] = size.split("x").map(Number);
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const [top, right, bottom, left] = insets;
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top, right, bottom, left } }).catch(() => {});
    await page.goto(url + "?scene=03-Game");
    await page.waitForFunction(() => window.smash3d && window.smash3d.frame() > 10, null, { timeout: 60000 });
    for (const line of ["call HowToCard.Close", "press PauseGame", "press YouTube"])
      await page.evaluate((l) => window.smash3d.run(l), line);
    const at = await page.evaluate(() => window.smash3d.frame());
    await page.waitForFunction((n) => window.smash3d.frame() > n + 4, at, { timeout: 30000 });
    await page.screenshot({ path: path.join(out, `${size}-web-about.png`) });
    console.log(`${size}: ${size}-web-about.png`);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
