// The offline cache: every file of the page, stored when the page first loads and served from the
// cache from then on, so the game starts with no network (and from a phone's home screen).
// The page registers this worker once the game runs, so that what it has loaded by then is in the
// browser's own cache: the worker asks for each file with "no-cache", which sends the server only
// a question (has it changed since?) for a file the page already has, and downloads only the ones
// it has not (the larger icons, the About page) or that changed. A first visit then moves each
// file once.
// web/build.sh writes this build's version and file list into the two constants below; a new
// build is a new cache, and the old one is dropped once the new one is complete.
const BUILD = "@SMASH_BUILD@";
const FILES = ["@SMASH_FILES@"];
const CACHE = "smash3d-" + BUILD;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("smash3d-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // Any address of the page (with or without ?scene=...) opens the cached page; the About page
  // is a page of its own.
  const about = new URL(request.url).pathname.endsWith("/about.html");
  const lookup = request.mode === "navigate" && !about ? "index.html" : request;
  // A language's atlas and texts, fetched when the player plays in it, are kept once fetched.
  const path = new URL(request.url).pathname;
  const language = /\/(fonts|text)\/[^/]+$/.test(path);
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(lookup, { ignoreSearch: true })
        .then((hit) => hit || fetch(request).then((response) => {
          if (language && response.ok) cache.put(request, response.clone());
          return response;
        }))));
});
