// Keeps the whole site in the browser after the first visit, so the page
// opens and works with no server. Pages are asked of the network first (a
// new version shows as soon as it is served) and fall back to the cache; all
// other files are named by their content, so the cached copy is always right.
// A new version's worker waits until no tab uses the old one: an open page
// may still ask for its own files, which the old cache keeps.

export type {};
declare const self: ServiceWorkerGlobalScope;
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;

const CachePrefix = "quenlor-rmg-";
const cacheName = CachePrefix + SITE_VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(SITE_FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith(CachePrefix) && name !== cacheName).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

async function fromNetworkThenCache(request: Request): Promise<Response> {
  try {
    return await fetch(request);
  } catch (offline) {
    const cached = await caches.match(request, { ignoreSearch: true, cacheName });
    if (cached) return cached;
    const page = await caches.match("./", { cacheName });
    if (page) return page;
    throw offline;
  }
}

async function fromCacheThenNetwork(request: Request): Promise<Response> {
  const cached = await caches.match(request, { ignoreSearch: true, cacheName });
  return cached ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? fromNetworkThenCache(request) : fromCacheThenNetwork(request));
});
