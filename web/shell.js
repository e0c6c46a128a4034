// The page around the game: a loading bar while the code and data arrive, the emscripten Module
// settings, the offline cache, and `window.smash3d`, the page's hook for tests and the console.
(function () {
  "use strict";

  var canvas = document.getElementById("canvas");
  var loader = document.getElementById("loader");
  var fill = document.getElementById("loader-fill");
  var statusLine = document.getElementById("loader-status");

  function fail(message) {
    document.getElementById("failure-text").textContent = message;
    document.getElementById("failure").hidden = false;
    loader.classList.add("done");
  }

  // The languages the game speaks, by the tags the address, the store and the game take.
  var LANGUAGES = ["en", "es", "pt-BR", "fr", "de", "it", "pl", "tr", "ru", "ja", "zh-Hans", "ko"];
  var CHOICE_KEY = "smash3d.language";  // the player's last choice in the game, for the next visit

  /** The language a browser's tag asks for, or null: de-AT finds de, pt and pt-PT pt-BR, zh-CN and
      zh-TW zh-Hans (as the game's own matching does). */
  function matchLanguage(tag) {
    var t = String(tag || "").split(/[.@]/)[0].replace(/_/g, "-").toLowerCase();
    for (var i = 0; i < LANGUAGES.length; i++) if (LANGUAGES[i].toLowerCase() === t) return LANGUAGES[i];
    var primary = t.split("-")[0];
    if (primary === "pt") return "pt-BR";
    if (primary === "zh") return "zh-Hans";
    return LANGUAGES.indexOf(primary) >= 0 ? primary : null;
  }

  function storedChoice() {
    try { return window.localStorage.getItem(CHOICE_KEY); } catch (e) { return null; }
  }

  // The language the page starts in: ?lang=TAG (the game says so when it speaks no such language
  // and plays in English), else the player's last choice here, else the browser's first language
  // the game speaks, else English.
  var query = new URLSearchParams(window.location.search);
  var addressLanguage = query.get("lang");
  var language = (function () {
    if (addressLanguage !== null) return matchLanguage(addressLanguage) || "en";
    var chosen = matchLanguage(storedChoice());
    if (chosen) return chosen;
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    for (var i = 0; i < wanted.length; i++) {
      var found = matchLanguage(wanted[i]);
      if (found) return found;
    }
    return "en";
  })();
  document.documentElement.lang = language;

  // The page's own words, before the game's texts arrive: the loading line and the failure's title.
  var PAGE_TEXTS = {
    en: ["Loading…", "Smash3D cannot start"], es: ["Cargando…", "Smash3D no puede arrancar"],
    "pt-BR": ["Carregando…", "O Smash3D não consegue iniciar"], fr: ["Chargement…", "Smash3D ne peut pas démarrer"],
    de: ["Wird geladen …", "Smash3D kann nicht starten"], it: ["Caricamento…", "Smash3D non riesce ad avviarsi"],
    pl: ["Wczytywanie…", "Smash3D nie może się uruchomić"], tr: ["Yükleniyor…", "Smash3D başlatılamıyor"],
    ru: ["Загрузка…", "Smash3D не может запуститься"], ja: ["読み込み中…", "Smash3D を起動できません"],
    "zh-Hans": ["正在加载…", "Smash3D 无法启动"], ko: ["불러오는 중…", "Smash3D를 시작할 수 없습니다"],
  };
  var pageText = PAGE_TEXTS[language] || PAGE_TEXTS.en;
  var megabytes = new Intl.NumberFormat(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  statusLine.textContent = pageText[0];
  document.querySelector("#failure .title").textContent = pageText[1];

  // A language's files: its glyphs (the common atlas holds the rest) and, but for English, which
  // the game has built in, its texts. Resolves to [path in the game's files, bytes] pairs.
  function fetchLanguage(tag, withCommon) {
    var parts = [["fonts/atlas-" + tag + ".bin", "/assets/fonts/atlas-" + tag + ".bin"]];
    if (withCommon) parts.push(["fonts/atlas-common.bin", "/assets/fonts/atlas-common.bin"]);
    if (tag !== "en") parts.push(["text/" + tag + ".txt", "/assets/text/" + tag + ".txt"]);
    return Promise.all(parts.map(function (p) {
      return fetch(p[0], { credentials: "same-origin" }).then(function (response) {
        if (!response.ok) throw new Error(p[0] + ": HTTP " + response.status);
        return response.arrayBuffer().then(function (bytes) { return [p[1], new Uint8Array(bytes)]; });
      });
    }));
  }
  function writeFiles(files) {
    var FS = window.Module.FS;
    ["/assets", "/assets/fonts", "/assets/text"].forEach(function (d) {
      try { FS.mkdir(d); } catch (e) { /* there already */ }
    });
    files.forEach(function (f) { FS.writeFile(f[0], f[1]); });
  }
  // A language whose files cannot be had plays in English (the game says what it misses).
  var firstLanguage = fetchLanguage(language, true).catch(function (e) {
    console.warn("Smash3D: the " + language + " texts could not be loaded (" + e.message + "); playing in English");
    return fetchLanguage("en", true);
  });

  // Start-up options from the address: ?scene=NAME&seed=N&verbose&developer&lang=TAG&input=touch|keyboard|pad.
  function gameArguments() {
    var args = [];
    if (addressLanguage !== null) {
      args.push("--lang", matchLanguage(addressLanguage) || (/^[\w-]{1,16}$/.test(addressLanguage) ? addressLanguage : "?"));
    }
    else args.push("--device-lang", language);
    var scene = query.get("scene");
    if (scene && /^[\w.\- ]{1,64}$/.test(scene)) args.push("--scene", scene);
    var seed = query.get("seed");
    if (seed && /^\d{1,19}$/.test(seed)) args.push("--seed", seed);
    if (query.has("verbose")) args.push("--verbose");
    if (query.has("developer")) args.push("--developer");
    // The system's wish for less motion starts the game's reduced motion, until the player chooses.
    if (window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches) args.push("--reduced-motion");
    var input = query.get("input");
    if (input && /^(touch|keyboard|pad)$/.test(input)) args.push("--input", input);
    return args;
  }

  // The screen's safe area (notch, rounded corners, home bar) as the browser gives it to CSS:
  // a hidden probe padded by env(safe-area-inset-*), read by the game on every frame.
  var safeProbe = document.createElement("div");
  safeProbe.id = "safe-area-probe";
  document.body.appendChild(safeProbe);
  function safeArea() {
    var style = window.getComputedStyle(safeProbe);
    return ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].map(function (side) {
      return parseFloat(style[side]) || 0;
    });
  }

  // The bar covers the two downloads, the code (wasm) and the data (fonts), by bytes.
  var progress = { wasm: { done: 0, total: 0 }, data: { done: 0, total: 0 } };
  function showProgress() {
    var done = progress.wasm.done + progress.data.done;
    var total = progress.wasm.total + progress.data.total;
    if (total <= 0) return;
    var percent = Math.min(100, Math.round((100 * done) / total));
    fill.style.width = percent + "%";
    loader.setAttribute("aria-valuenow", String(percent));
    statusLine.textContent = pageText[0] + " " + megabytes.format(done / 1048576) + " / " + megabytes.format(total / 1048576) + " MB";
  }

  // Fetches the wasm ourselves so that its bytes count on the loading bar.
  function fetchWithProgress(url, slot) {
    return fetch(url, { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error(url + ": HTTP " + response.status);
      // A compressed answer's length is not the bytes the body gives: the server says both.
      slot.total = Number(response.headers.get("X-Uncompressed-Length") ||
                          (response.headers.get("Content-Encoding") ? 0 : response.headers.get("Content-Length"))) || 0;
      if (!response.body || !slot.total) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(received);
            var at = 0;
            chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
            return bytes.buffer;
          }
          chunks.push(step.value);
          received += step.value.length;
          slot.done = received;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  var firstFrameAt = null;

  function exposeHook() {
    var ccall = window.Module.ccall;
    window.smash3d = {
      ready: true,
      /** The harness's dump of the running game, as an object (its log and sounds are those since
          the last dump). */
      dump: function () { return JSON.parse(ccall("smash3d_dump", "string", [], [])); },
      /** Frames drawn so far (the game's, and a replay's while one plays). */
      frame: function () { return ccall("smash3d_frame", "number", [], []); },
      /** Milliseconds from the page's start (its navigation) to the game's first drawn frame. */
      firstFrameMs: function () { return firstFrameAt; },
      /** The 3D picture's size as a share of the canvas's (below 1 while a slow device needs it). */
      sceneScale: function () { return ccall("smash3d_scene_scale", "number", [], []); },
      /** Presses the on-screen button NAME as a tap would; false when there is no such button. */
      press: function (name) { return ccall("smash3d_press", "number", ["string"], [String(name)]) === 1; },
      /** Runs one harness command (load, press, slider, set, call ...); null, or the error text. */
      run: function (line) { return ccall("smash3d_run", "string", ["string"], [String(line)]) || null; },
      /** Where the widget NAME is drawn, in CSS pixels from the page's top-left corner, or null. */
      widgetRect: function (name) { return JSON.parse(ccall("smash3d_widget_rect", "string", ["string"], [String(name)])); },
      /** The state of each audio context of the page ("suspended" until a gesture, then "running"). */
      soundStates: function () { return audioContexts.map(function (c) { return c.state; }); },
      /** The safe area's insets the page reads, [top, right, bottom, left] in CSS pixels. */
      safeArea: safeArea,
      /** Writes an integer into the game's store (saved at the end of the next frame). */
      /** The language the game speaks now, by its tag. */
      language: function () { return ccall("smash3d_language", "string", [], []); },
      storeSetInt: function (key, value) { return ccall("smash3d_store_set_int", "number", ["string", "number"], [String(key), value | 0]) === 1; },
    };
    document.dispatchEvent(new Event("smash3d-ready"));
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // The data loader reports "Downloading data... (done/total)".
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) {
        progress.data.done = Number(m[1]);
        progress.data.total = Number(m[2]);
        showProgress();
      }
    },
    instantiateWasm: function (imports, receiveInstance) {
      fetchWithProgress("smash3d.wasm", progress.wasm)
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receiveInstance(result.instance, result.module); })
        .catch(function (e) { fail("Could not load the game's code (" + e.message + ")."); });
      return {};
    },
    onAbort: function (what) { fail("The game stopped: " + what); },
    // Called by the game when it cannot run on this browser.
    smash3dFailed: function (message) { fail(message); },
    // Read by the game on every frame: [top, right, bottom, left] in CSS pixels.
    smash3dSafeArea: safeArea,
    // Called by the game once it has drawn its first frame.
    smash3dFirstFrame: function () { firstFrameAt = performance.now(); },
    // Called by the game once its first scene is live and its frames run.
    // The language's files, in the game's files before it starts.
    preRun: [function () {
      window.Module.addRunDependency("language");
      firstLanguage
        .then(function (files) {
          writeFiles(files);
          window.Module.removeRunDependency("language");
        })
        .catch(function (e) { fail("Could not load the game's texts (" + e.message + ")."); });
    }],
    // Called by the game when the player chooses a language: its files, then the game speaks it.
    smash3dFetchLanguage: function (tag) {
      try { window.localStorage.setItem(CHOICE_KEY, tag); } catch (e) { /* kept in the game's store anyway */ }
      document.documentElement.lang = tag;
      fetchLanguage(tag, false)
        .then(function (files) {
          writeFiles(files);
          window.Module.ccall("smash3d_use_language", "number", ["string"], [tag]);
        })
        .catch(function (e) { console.warn("Smash3D: the " + tag + " texts could not be loaded (" + e.message + ")"); });
    },
    smash3dReady: function () {
      fill.style.width = "100%";
      loader.classList.add("done");
      exposeHook();
      registerOfflineCache();
    },
  };

  // Browsers start sound only from a tap, a click or a key, and a phone's browser counts the end of
  // a touch, not its start. The game's sound (emscripten's OpenAL on Web Audio) makes its own audio
  // context, so every context made on this page is noted and resumed on the first such gesture.
  var audioContexts = [];
  ["AudioContext", "webkitAudioContext"].forEach(function (name) {
    var Original = window[name];
    if (!Original) return;
    window[name] = class extends Original {
      constructor(options) {
        super(options);
        audioContexts.push(this);
      }
    };
  });
  function resumeSound() {
    audioContexts.forEach(function (c) {
      if (c.state === "suspended") c.resume().catch(function () {});
    });
  }
  ["touchend", "mousedown", "keydown", "pointerup"].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });

  [canvas, document.getElementById("scene")].forEach(function (c) {
    c.addEventListener("webglcontextlost", function (e) {
      e.preventDefault();
      fail("The graphics were lost (the device ran short of memory). Reload the page to play on.");
    });
  });
  if (!window.WebGL2RenderingContext) {
    fail("This browser has no WebGL 2, which the game needs.");
    return;
  }

  // Offline play: the service worker keeps every file of the page. It is registered once the game
  // runs (smash3dReady), when the page's own downloads are done and in the browser's cache, so
  // that the worker does not download them a second time (sw.js).
  function registerOfflineCache() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("Smash3D: offline play unavailable (" + e.message + ")");
    });
  }

  var script = document.createElement("script");
  script.src = "smash3d.js";
  script.async = true;
  script.onerror = function () { fail("Could not load the game's code. Check the connection and reload."); };
  document.body.appendChild(script);
})();
