// Keeps every file of the page, so that it opens and runs offline; nothing
// the user types is ever sent anywhere (the page makes no requests of its
// own after it has loaded).
//
// What it keeps, and the cache's name, are the build's: site-cache.js, which
// web/tools/build_site.mjs writes. A new build changes that script, which
// the browser checks along with this one, and so installs the new worker.
importScripts('site-cache.js');
const { name: cache, files } = self.siteCache;

// Each file asked of the server itself, not of the browser's HTTP cache,
// which may still hold the previous build's. The list names the page twice,
// as ./ and index.html: it is asked for once, as ./, and kept under both,
// for it is most of what a first visit downloads.
self.addEventListener('install', (event) => {
  const asked = files.filter((file) => file !== 'index.html');
  event.waitUntil(caches.open(cache)
    .then((c) => c.addAll(asked.map((file) => new Request(file, { cache: 'reload' })))
      .then(() => c.match('./'))
      .then((page) => c.put('index.html', page)))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// What is kept, whatever the address's query (?lang=de); else the network;
// a page asked for that is not kept (another address of it) is the kept
// page when the network fails.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  event.respondWith(caches.match(request, { ignoreSearch: true })
    .then((kept) => kept ?? fetch(request).catch((error) => {
      if (request.mode !== 'navigate') throw error;
      return caches.match('./').then((page) => page ?? Promise.reject(error));
    })));
});
