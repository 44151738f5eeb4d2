// Keeps the page's own files, and only those, so that the page opens and runs without a network
// after one visit. The files' version comes from their contents (web/make-page.mjs fills in
// both), so a new build replaces them all at once. Folders of the page side by side on one origin
// (two versions, say) each have a worker of their own and a cache of their own, named by the
// folder: a worker drops only its own folder's older caches, and fills its cache again at a visit
// when the cache has lost files.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const FOLDER = self.registration.scope;
const CACHE = `sectorplan-${VERSION} ${FOLDER}`;

const fill = () => caches.open(CACHE).then((cache) => cache.addAll(FILES));

self.addEventListener("install", (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

// A cache of this folder's page is one that holds its index.html: that finds too the caches of
// versions that named theirs without the folder.
const ownPage = new URL("index.html", FOLDER).href;
const isThisFolders = (name) => name !== CACHE && name.startsWith("sectorplan-") &&
  caches.open(name).then((cache) => cache.match(ownPage)).then(Boolean);

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.map((name) => Promise.resolve(isThisFolders(name))
      .then((older) => older && caches.delete(name)))))
    .then(() => self.clients.claim()));
});

// Every file the worker keeps, there at a visit: a cache that another page's worker or the
// browser has emptied is filled again while the network is there.
function refill() {
  return caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => cache.match(new URL(file, FOLDER).href)))
      .then((found) => (found.every(Boolean) ? null : fill())))
    .catch(() => {});
}

// The page's files from the cache; anything else, and a file the cache lacks, from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  if (event.request.mode === "navigate") event.waitUntil(refill());
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
