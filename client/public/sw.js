// Pass-through service worker: takes control at once, clears every cache of the origin and answers
// no requests, so everything goes to the network (or the host) as usual.
self.addEventListener('install', () => {
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});
