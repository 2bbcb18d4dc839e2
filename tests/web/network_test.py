"""The browser build on a bad network, in a real, headless Chromium with touch.

    network_test.py SITE

A small server serves SITE and spoils a chosen file as a bad network does: it cuts it
off half-way (the connection closes before the length it announced), sends a short one
(it announces the shorter length), damages a byte of it, drops the connection before
answering, or stops half-way until told to go on. A file of the start spoiled, the page
says so in a line and offers Try again; a stage's package spoiled (found while the child
is on the welcome screen, or the network going offline in the middle of it while the
stage waits behind its loading bar), the stage waits with the same message instead of a
bar that never ends. Try again, tapped twice as a child does, asks the server once more
for the spoiled file alone, and the game goes on where the child was. With storage
refused (a private window) or full, the game starts and plays all the same; the
offline copy keeps only whole files of this build.

Exit status 77 (skipped) with a message when Chromium or the web build is missing.
"""
import functools
import http.server
import importlib.util
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import WEB, Page, Failure, missing, visible, worker_version  # noqa: E402
from cdp import Browser, BrowserError  # noqa: E402

WIDTH, HEIGHT = 800, 480
START = ["limelight.js", "limelight.wasm", "limelight.data"]
STAGE = "limelight-photo_shoot.data"
DAMAGED = "damaged"
STOPPED = "internet connection"


def handler_class():
    spec = importlib.util.spec_from_file_location("limelight_serve", os.path.join(WEB, "serve.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)

    class Spoiling(module.Handler):
        """Serves the folder; a file named in server.faults (name: (how, good answers
        first)) is spoiled that way. Every file asked for is written down."""

        def do_GET(self):
            name = self.path.split("?")[0].lstrip("/")
            server = self.server
            with server.lock:
                server.asked.append(name)
                fault = server.faults.get(name)
                if fault and fault[1] > 0:
                    server.faults[name] = (fault[0], fault[1] - 1)
                    fault = None
            if not fault:
                return super().do_GET()
            how = fault[0]
            with open(os.path.join(self.directory, name), "rb") as f:
                data = f.read()
            self.close_connection = True
            if how == "drop":
                return
            half = len(data) // 2
            if how == "damage":
                data = data[:half] + bytes([data[half] ^ 0x5A]) + data[half + 1:]
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(half if how == "short" else len(data)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            if how == "damage":
                self.wfile.write(data)
                return
            self.wfile.write(data[:half])
            self.wfile.flush()
            if how == "stall":
                server.stalled.set()
                server.go_on.wait(120)

        def end_headers(self):
            if getattr(self.server, "no_store", False):
                self.send_header("Cache-Control", "no-store")
            super().end_headers()

    return Spoiling


class Server:
    def __init__(self, site):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                     functools.partial(handler_class(), directory=site))
        self.httpd.daemon_threads = True
        self.httpd.lock = threading.Lock()
        self.httpd.stalled, self.httpd.go_on = threading.Event(), threading.Event()
        self.reset()
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def reset(self, faults=None, no_store=False):
        with self.httpd.lock:
            self.httpd.faults = dict(faults or {})
            self.httpd.asked = []
            self.httpd.no_store = no_store
        self.httpd.stalled.clear()
        self.httpd.go_on.clear()

    def heal(self):
        with self.httpd.lock:
            self.httpd.faults = {}
        self.httpd.go_on.set()

    def asked(self, name):
        with self.httpd.lock:
            return self.httpd.asked.count(name)

    def close(self):
        self.httpd.go_on.set()
        self.httpd.shutdown()
        self.httpd.server_close()


def trouble_shown(b, panel):
    """The panel shows, with its message and its Try again."""
    return b.evaluate("(p => p.classList.contains('trouble') && [p, p.querySelector('.retry'), p.querySelector("
                      "'.message')].every(e => getComputedStyle(e).display !== 'none' && e.offsetHeight > 0))"
                      "(document.getElementById('%s'))" % panel)


def message(b, panel):
    return b.evaluate("document.querySelector('#%s .message').textContent" % panel)


def double_tap_retry(b, panel):
    """Try again tapped twice in a row, as a child does."""
    x, y = b.evaluate("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                      "(document.querySelector('#%s .retry').getBoundingClientRect())" % panel)
    for _ in range(2):
        b.touch("touchStart", x, y)
        b.touch("touchEnd")


def save_picture(b, name):
    # LIMELIGHT_NETWORK_PICTURES=FOLDER keeps what the page showed, to look at.
    folder = os.environ.get("LIMELIGHT_NETWORK_PICTURES")
    if folder:
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(b.screenshot())


def told(b, panel, want):
    text = message(b, panel)
    return [] if want in text else ["the message %r does not say the file came %s" % (
        text, "damaged" if want == DAMAGED else "without a network")]


def to_welcome(page):
    for line in ("until exists start2 == true within 400", "tick 10", "tap start2",
                 "until screens ~ Welcome_Limelight within 200"):
        page.run(line)


def to_stage(page):
    for line in ("tap BtnPlay", "until screens ~ Tutorial_Limelight within 50", "tap btnStart",
                 "until stage == Step1_Limelight within 50"):
        page.run(line)


def ticking_until(page, check, seconds=30):
    deadline = time.time() + seconds
    while not check() and time.time() < deadline:
        page.ok("tick")
        time.sleep(0.05)
    return check()


def start_checks(server):
    """A file of the start spoiled: a message and Try again, which fetches that file
    alone; then the game starts and plays."""
    failures = []
    for name, how, want in (("limelight.data", "cut", STOPPED), ("limelight.wasm", "damage", DAMAGED),
                            ("limelight.js", "short", DAMAGED), ("limelight.data", "drop", STOPPED),
                            ("limelight.wasm", "stall", STOPPED)):
        what = "%s %s" % (name, {"cut": "cut off half-way", "damage": "damaged", "short": "sent short",
                                 "drop": "dropped", "stall": "stopping half-way"}[how])
        server.reset({name: (how, 0)})
        try:
            with Browser(WIDTH, HEIGHT, touch=True) as b:
                page = Page(b, server.url)
                b.open(server.url + "index.html?automation&nocache&seed=7")
                b.wait_for("(e => e !== null && e.classList.contains('trouble'))(document.getElementById('loading'))", 60)
                if not trouble_shown(b, "loading"):
                    failures.append("%s: the page shows no Try again" % what)
                    continue
                failures += ["%s: %s" % (what, f) for f in told(b, "loading", want)]
                save_picture(b, "start-" + how)
                before = {n: server.asked(n) for n in START}
                server.heal()
                double_tap_retry(b, "loading")
                b.wait_for("window.limelightReady === true", 90)
                asked = {n: server.asked(n) - before[n] for n in START}
                if asked != {n: int(n == name) for n in START}:
                    failures.append("%s: Try again asked for %s, not for %s alone, once" % (what, asked, name))
                page.started()
                to_welcome(page)
        except (BrowserError, Failure) as e:
            failures.append("%s: %s" % (what, e))
    return failures


def stage_checks(server):
    """A stage's package spoiled: found while the child is on the welcome screen (the
    child plays on there, and meets the message at the stage), or the network going
    offline half-way through it while the stage waits behind its loading bar. Try again
    fetches that package alone and the stage plays on."""
    failures = []
    for when, how, want in (("on the welcome screen", "damage", DAMAGED),
                            ("while the loading bar shows", "stall", STOPPED)):
        what = "the photo shoot's package spoiled %s" % when
        server.reset({STAGE: (how, 0)})
        try:
            with Browser(WIDTH, HEIGHT, touch=True) as b:
                page = Page(b, server.url)
                page.load(every_file=False)
                to_welcome(page)
                if how == "damage":
                    b.wait_for("Module.LimelightFiles.failure() !== null", 60)
                    page.ok("tick 30")
                    if visible(b, "waiting") or "Welcome_Limelight" not in page.ok("get screens"):
                        failures.append("%s: the welcome screen did not play on" % what)
                to_stage(page)
                if how == "stall":
                    if not ticking_until(page, lambda: visible(b, "waiting")):
                        failures.append("%s: no loading bar" % what)
                        continue
                    server.httpd.stalled.wait(60)
                    b.call("Network.enable")
                    b.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                           uploadThroughput=-1)
                if not ticking_until(page, lambda: trouble_shown(b, "waiting")):
                    failures.append("%s: the stage waits behind a loading bar without end" % what)
                    continue
                failures += ["%s: %s" % (what, f) for f in told(b, "waiting", want)]
                save_picture(b, "stage-" + how)
                frame = page.ok("get clip popMc.frame")
                page.ok("tick 10")
                if page.ok("get clip popMc.frame") != frame:
                    failures.append("%s: the stage played on behind the message" % what)
                if how == "stall":
                    b.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                           uploadThroughput=-1)
                before = server.asked(STAGE)
                server.heal()
                double_tap_retry(b, "waiting")
                if not ticking_until(page, lambda: not visible(b, "waiting")):
                    failures.append("%s: after Try again the stage still waits" % what)
                    continue
                page.ok("until clip popMc.frame == 2 within 40")
                b.evaluate("limelight.allFiles().then(() => true)")
                if server.asked(STAGE) - before != 1:
                    failures.append("%s: Try again asked for it %d times" % (what, server.asked(STAGE) - before))
                again = [n for n in server.httpd.asked if n.startswith("limelight-") and n != STAGE
                         and server.asked(n) != 1]
                if again:
                    failures.append("%s: packages that had come were asked for again: %s" % (what, sorted(set(again))))
        except (BrowserError, Failure) as e:
            failures.append("%s: %s" % (what, e))
    return failures


REFUSED = """
CacheStorage.prototype.open = function () { return Promise.reject(new DOMException('refused', 'SecurityError')); };
ServiceWorkerContainer.prototype.register = function () {
  return Promise.reject(new DOMException('refused', 'SecurityError'));
};
"""

KEPT = """(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      out[request.url.split('/').pop()] = [...new Uint8Array(await crypto.subtle.digest('SHA-256', body))]
        .map((b) => b.toString(16).padStart(2, '0')).join('');
    }
  }
  return out;
})()"""


def plays(page):
    to_welcome(page)
    to_stage(page)
    page.ok("until clip popMc.frame == 2 within 40")


def storage_checks(server, site):
    """Storage refused (a private window: the cache and the service worker both refuse)
    or full (a quota of a few bytes): the game starts and plays. A file that comes
    damaged to the service worker is not kept for offline."""
    failures = []
    _, files = worker_version(site)
    origin = server.url.rstrip("/")
    for what in ("storage refused", "storage full", "a file damaged on its way to the offline copy"):
        server.reset({"limelight-end.data": ("damage", 1)} if what.startswith("a file") else {},
                     no_store=what.startswith("a file"))
        try:
            with Browser(WIDTH, HEIGHT, touch=True) as b:
                if what == "storage refused":
                    b.call("Page.addScriptToEvaluateOnNewDocument", source=REFUSED)
                elif what == "storage full":
                    b.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=1)
                page = Page(b, server.url)
                b.open(server.url + "index.html?automation&seed=7")
                b.wait_for("window.limelightReady === true", 90)
                page.started()
                b.evaluate("limelight.allFiles().then(() => true)", timeout=120)
                plays(page)
                if what != "storage refused":
                    # The worker was asked for and its install has ended.
                    deadline = time.time() + 60
                    while not server.asked("sw.js") and time.time() < deadline:
                        time.sleep(0.05)
                    b.wait_for("navigator.serviceWorker.getRegistration().then(r => !r || r.active !== null)", 60)
                    kept = b.evaluate(KEPT)
                    wrong = sorted(n for n, digest in kept.items() if files.get(n) != digest)
                    if wrong:
                        failures.append("%s: the offline copy keeps other bytes of %s" % (what, wrong))
                    b.evaluate("window.beforeReload = true")
                    b.call("Page.reload", ignoreCache=False)
                    b.wait_for("!window.beforeReload && window.limelightReady === true", 90)
                    page.ok("until exists start2 == true within 400")
        except (BrowserError, Failure) as e:
            failures.append("%s: %s" % (what, e))
    return failures


def main():
    site = sys.argv[1]
    if missing(site):
        print("SKIPPED: " + missing(site))
        return 77
    server = Server(site)
    try:
        failures = start_checks(server) + stage_checks(server) + storage_checks(server, site)
    finally:
        server.close()
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
