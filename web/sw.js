// Keeps the page's files, so that the game starts again without a network.
//
// The cache holds exactly the site's files (FILES: each one's name and the SHA-256 of its
// bytes, filled in by the build), and only bytes that are this build's: a copy of
// another build, left in the browser's HTTP cache or half-way through an upload to the
// server, is never kept. Its name is made from the files' contents (VERSION): a build
// that changes nothing keeps it, any change replaces it. The name also carries the page's
// address (the worker's scope), so that another copy of the game elsewhere on the same
// site keeps its own cache.
//
// Opening the page, the worker asks the server for its own script first: when the
// server has another build, the page and its files come from the network this time (and
// the new worker installs beside it), so a page is never one build's script with another
// build's data. Without an answer (offline, or too slow) the page starts from the cache.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const SCOPE = self.registration.scope;
const PREFIX = 'limelight ' + SCOPE + ' ';
const CACHE = PREFIX + VERSION;
const SITE = new Set(Object.keys(FILES).map((name) => new URL(name, SCOPE).href));
const PAGE = new URL('index.html', SCOPE).href;
const ASK_SECONDS = 3;

function fresh(url) {
  return fetch(new Request(url, {cache: 'reload'}));
}

async function sha256(response) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of the site as this build has it: the browser's copy when it is this build's
// (on a first visit the page has just loaded it), else the server's, fetched past the
// browser's HTTP cache.
async function thisBuilds(name) {
  const url = new URL(name, SCOPE).href;
  for (const mode of ['default', 'reload']) {
    const response = await fetch(new Request(url, {cache: mode}));
    if (response.ok && await sha256(response) === FILES[name]) return [url, response];
  }
  throw new Error(url + ' is not the one of this build');
}

self.addEventListener('install', (event) => {
  // Every file checked before any is kept: a server with half of another build keeps
  // this worker out, and the page goes on with the cache it has.
  event.waitUntil(Promise.all(Object.keys(FILES).map(thisBuilds))
    .then((files) => caches.open(CACHE).then((cache) =>
      Promise.all(files.map(([url, response]) => cache.put(url, response)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Whether the server has another build than this worker's: the answer is kept for a few
// seconds, while the page asks for its files one after the other.
let asked = null;
function serverHasAnother() {
  if (asked && Date.now() - asked.at < 10000) return asked.answer;
  const stop = new AbortController();
  const timer = setTimeout(() => stop.abort(), ASK_SECONDS * 1000);
  const answer = fetch(self.location.href, {cache: 'no-store', signal: stop.signal})
    .then((response) => (response.ok ? response.text() : ''))
    .then((text) => {
      const found = /const VERSION = '([0-9a-f]+)'/.exec(text);
      return found !== null && found[1] !== VERSION;
    })
    .catch(() => false)
    .finally(() => clearTimeout(timer));
  asked = {at: Date.now(), answer};
  return answer;
}

// The cached file, or the network's when the server has another build (or the cache
// lacks it).
async function answer(key) {
  if (await serverHasAnother()) {
    self.registration.update().catch(() => {});
    return fresh(key);
  }
  const hit = await caches.open(CACHE).then((cache) => cache.match(key));
  return hit || fresh(key);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  let key = url.href;
  // The page itself, opened at the folder's address or with its options in the address
  // (?seed=...): the options are read by the page's script, the file is the same.
  if (request.mode === 'navigate' && url.origin === self.location.origin &&
      (url.pathname === new URL(SCOPE).pathname || url.href.split('?')[0] === PAGE)) {
    key = PAGE;
    asked = null;
  }
  // Anything else is not the page's own: it goes to the network as if there were no worker.
  if (!SITE.has(key)) return;
  event.respondWith(answer(key));
});
