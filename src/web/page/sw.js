// Keeps the page's files so that, once loaded, the page works with no network. The cache's
// name carries the version and the files' digest: an update is fetched whole at the next load
// and the old cache is dropped.
const cacheName = 'keltoticks-@KT_CACHE_VERSION@';
const files = ['@KT_CACHE_FILES@'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('keltoticks-') && n !== cacheName)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The settings beside the page come from the network when it answers, so that a deployer's
  // change shows at the next load; the cached copy serves offline.
  if (url.pathname.endsWith('/config.json')) {
    event.respondWith(
      fetch(event.request)
        .then((response) => {
          const copy = response.clone();
          caches.open(cacheName).then((cache) => cache.put(event.request, copy));
          return response;
        })
        .catch(() => caches.match(event.request, { ignoreSearch: true })),
    );
    return;
  }
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((cached) => cached ?? fetch(event.request)),
  );
});
