// Keeps the game playable offline. Every file of one build lives in one cache named by
// the build's content hash; the build writes that hash and each file's own into this
// script, so a new build is a new service worker. It fills its cache whole, checking
// each file against its hash (a server caught halfway through an update fails the
// install, and the old build stays), and only then takes over and deletes every older
// cache: the page never runs a mix of two builds.
const BUILD = '{{BUILD_HASH}}';
const FILES = {{BUILD_FILES}};
const CACHE = 'airrace-' + BUILD;

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

async function fetchChecked(name) {
  // Past the HTTP cache (a revalidation, cheap when nothing changed): never an old copy.
  const response = await fetch(new Request(name, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(name + ': ' + response.status);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== FILES[name]) throw new Error(name + ' is not of build ' + BUILD);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const names = Object.keys(FILES);
    const responses = await Promise.all(names.map(fetchChecked));
    await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
    await self.skipWaiting();
  })().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('airrace-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  let name = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (name === '') name = 'index.html';
  if (!(name in FILES)) return;
  event.respondWith((async () => {
    const cached = await (await caches.open(CACHE)).match(name);
    return cached || fetch(request);
  })());
});
