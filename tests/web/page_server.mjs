// The built page served as players get it (web/serve.py on a free port of 127.0.0.1), for the
// browser tests: resolves to the server's process and the page's address once it listens.
import { spawn } from "node:child_process";
import path from "node:path";

export function startPageServer(root, pageDir) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "web/serve.py"), "--port", "0", pageDir], {
      env: { ...process.env, SMASH_SERVE_QUIET: "1" },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolve({ server, url: m[0] });
    });
    server.on("exit", (code) => reject(new Error("web/serve.py stopped with status " + code)));
  });
}
