// Keeps every file of the page, so that it opens and runs offline; nothing
// the user types is ever sent anywhere (the page makes no requests of its
// own after it has loaded).
//
// What it keeps, and the cache's name, are the build's: site-cache.js, which
// web/tools/build_site.mjs writes. A new build changes that script, which
// the browser checks along with this one, and so installs the new worker.
importScripts('site-cache.js');
const { name: cache, files } = self.siteCache;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cache).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept ?? fetch(event.request)));
});
