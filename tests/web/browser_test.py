"""The browser build played in a real, headless Chromium with touch.

    browser_test.py SITE NATIVE_LIMELIGHT SCENARIO...

Serves SITE (the page's folder, build-web/site) on this machine, opens the page with
touch emulation, and plays each scenario of tests/scenarios/ through the automation
protocol the page exposes: taps, presses, releases and drags become real touch events at
the points the game names, everything else is a protocol command. Each scenario must end
with every command answered "ok", as it does natively. Then the page's picture of the
welcome screen is compared with the native renderer's at the same tick (the native game
told it cannot close itself, as a page cannot), and the back gesture and a hidden page
are checked to reach the game as the back key and deactivate. Opened upright and turned,
as a phone and a tablet are, and in a desktop window dragged wide, the round buttons
stay round where they show and a tap on their middle presses them. The exit
confirmation's Yes leaves the page as the browser's back does; the welcome screen offers
no close button. The page must be installable (its web app manifest read without
errors, full screen and sideways), start offline once loaded, and, when the server has a
new build, reload as that build, wholly, and start offline as it afterwards. With the
photo shoot's files held back, the stage waits behind a short loading bar and plays on,
drawn as natively, once they come.

Exit status 77 (skipped) with a message when Chromium or the web build is missing.
"""
import functools
import hashlib
import http.server
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, BrowserError, chromium  # noqa: E402
from png import compare, read_png  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import packages  # noqa: E402  (the packages that follow the start)

WIDTH, HEIGHT = 800, 480
POINTER = ("tap", "press", "release", "move", "drag")


class Failure(Exception):
    pass


WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")


def serve(folder):
    server = subprocess.Popen([sys.executable, os.path.join(WEB, "serve.py"), folder, "0"],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


class Page:
    """The game in the browser, one page load per scenario."""

    def __init__(self, browser, url):
        self.b, self.url = browser, url

    def load(self, seed=7, every_file=True):
        """Opens the page and waits for the game; with every_file, also for everything
        that follows the start (each stage's art and music), so that no tick of a
        scenario waits for a file."""
        self.b.open(self.url + "index.html?automation&nocache&seed=%d" % seed)
        self.b.wait_for("window.limelightReady === true", 90)
        if every_file:
            self.b.evaluate("limelight.allFiles().then(() => true)", timeout=120)
        self.started()

    def started(self):
        """The game has started on the page however it was opened: its size is read."""
        self.down = False
        self.area = [float(v) for v in self.ok("get area").split()]
        self.size = self.b.evaluate("[innerWidth, innerHeight]")

    def command(self, line):
        return self.b.evaluate("limelight.command(%s)" % repr_js(line)).rstrip("\n").split("\n")

    def ok(self, line):
        reply = self.command(line)[-1]
        if not reply.startswith("ok"):
            raise Failure("%s: %s" % (line, reply))
        return reply[3:]

    def page_point(self, words, at):
        """The page point of the target at words[at] (a name or X Y) and the next index."""
        try:
            x, y = float(words[at]), float(words[at + 1])
            at += 2
        except (ValueError, IndexError):
            x, y = (float(v) for v in self.ok("get target " + words[at]).split())
            at += 1
        return (x * self.size[0] / self.area[0], y * self.size[1] / self.area[1]), at

    def take_input(self):
        self.b.evaluate("limelight.takeInput()")

    def pointer(self, words):
        cmd = words[0]
        a, at = self.page_point(words, 1)
        if cmd == "drag":
            b, at = self.page_point(words, at)
        if cmd == "move":
            # A finger moves only while it touches; otherwise it is the mouse, hovering.
            if self.down:
                self.b.touch("touchMove", *a)
            else:
                self.b.mouse("mouseMoved", *a)
        elif cmd == "release":
            if not self.down:
                # A release with nothing pressed has no touch or mouse to make it (the
                # window drops a button let go that it never saw pressed): the protocol's.
                self.ok(" ".join(words))
                return
            self.b.touch("touchMove", *a)
            self.b.touch("touchEnd")
            self.down = False
        else:
            self.b.touch("touchStart", *a)
            self.down = cmd == "press"
            if cmd == "drag":
                # As the protocol drags: eight steps, a tick before each.
                self.take_input()
                for i in range(1, 9):
                    self.ok("tick")
                    self.b.touch("touchMove", a[0] + (b[0] - a[0]) * i / 8, a[1] + (b[1] - a[1]) * i / 8)
                    self.take_input()
            if cmd != "press":
                self.b.touch("touchEnd")
        self.take_input()

    def run(self, line):
        """One line: a pointer command as real input, anything else through the protocol."""
        words = line.split()
        if words[0] in POINTER:
            self.pointer(words)
        else:
            self.ok(line)

    def play(self, path):
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                try:
                    if not line.startswith("screenshot"):  # the page's pictures are taken below
                        self.run(line)
                except (Failure, BrowserError) as e:
                    raise Failure("%s:%d: %s" % (os.path.basename(path), number, e))


def repr_js(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def native_picture(limelight, script_lines, out):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(script_lines + ["screenshot " + out]) + "\n")
        script = f.name
    try:
        subprocess.run([limelight, "--headless", "--no-close", "--seed", "7", "--script", script], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, SDL_AUDIODRIVER="dummy"), timeout=120)
    finally:
        os.unlink(script)
    return read_png(out)


def missing(web):
    """Why the page cannot be played here (Chromium or the browser build missing), or None."""
    if not chromium():
        return "Chromium is not installed (sh scripts/deps.sh web installs it)"
    if not os.path.isfile(os.path.join(web, "index.html")):
        return "no browser build in %s (make web builds it)" % web
    return None


def main():
    web, limelight, scenarios = sys.argv[1], sys.argv[2], sys.argv[3:]
    if missing(web):
        print("SKIPPED: " + missing(web))
        return 77
    failures = site_checks(web)
    server, url = serve(web)
    try:
        with Browser(WIDTH, HEIGHT, touch=False) as b:
            failures += first_touch_check(b, url)
        with Browser(WIDTH, HEIGHT, touch=True) as b:
            page = Page(b, url)
            for path in scenarios:
                started = time.time()
                try:
                    page.load()
                    page.play(path)
                    print("%s: played in the browser (%.1f s, %s ticks)" % (
                        os.path.basename(path), time.time() - started, page.ok("get tick")))
                except Failure as e:
                    failures.append(str(e))
                    print("FAILED", e, "| console:", " | ".join(b.console[-5:]))

            # Screens as the page draws them and as the native renderer does, at the same tick.
            startup = [l.strip() for l in open(os.path.join(os.path.dirname(scenarios[0]), "startup.txt"))
                       if l.strip() and not l.startswith("#") and not l.startswith("screenshot")]
            stage = startup + ["tap BtnPlay", "until screens ~ Tutorial_Limelight within 50", "tap btnStart",
                               "until stage == Step1_Limelight within 50", "tick 30"]
            for name, script in (("welcome screen", startup), ("photo shoot", stage)):
                page.load()
                for line in script:
                    page.run(line)
                shot = read_png_bytes(b.screenshot())
                with tempfile.TemporaryDirectory() as tmp:
                    native = native_picture(limelight, script, os.path.join(tmp, "native.png"))
                result = compare(shot, native)
                print("%s, page against native: %s" % (name, result))
                if not result.close:
                    failures.append("the page's picture of the %s differs from the native one: %s" % (name, result))

            failures += lifecycle_checks(page)
        failures += shape_checks(url)
        failures += leaving_checks(url)
        failures += following_files_check(url, limelight, startup)
        # Installable, and once loaded it starts again without a network.
        with Browser(WIDTH, HEIGHT, touch=True) as b:
            failures += install_checks(b, url)
    finally:
        server.terminate()
    failures += first_visit_check(web)
    failures += update_checks(web)
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


def to_tutorial(page):
    page.load()
    for line in ("until exists start2 == true within 400", "tick 10", "tap start2",
                 "until screens ~ Welcome_Limelight within 50", "tap BtnPlay",
                 "until screens ~ Tutorial_Limelight within 50"):
        page.run(line)


def lifecycle_checks(page):
    """The back gesture and Escape are the back key; a hidden page pauses a stage; the
    picture follows a resize; held upright the page asks to be turned."""
    failures, b = [], page.b
    def settles(check, seconds=5):
        # The browser reports some things a moment later (popstate, a resize): tick on
        # until they have reached the game, or give up.
        deadline = time.time() + seconds
        while True:
            page.take_input()
            page.ok("tick")
            if check() or time.time() > deadline:
                return check()
            time.sleep(0.05)

    for name, act in (("the back gesture", lambda: b.evaluate("history.back(), 1")),
                      ("Escape", lambda: b.key("Escape", "Escape", 27))):
        to_tutorial(page)
        act()
        settles(lambda: "Tutorial_Limelight" not in page.ok("get screens"))
        page.ok("tick 5")
        screens = page.ok("get screens")
        if "Tutorial_Limelight" in screens:
            failures.append("%s did not reach the game as the back key: still %s" % (name, screens))

    to_tutorial(page)
    page.pointer(["tap", "btnStart"])
    page.ok("until stage == Step1_Limelight within 50")
    page.ok("tick 5")
    b.evaluate("""Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true}),
                  Object.defineProperty(document, 'hidden', {value: true, configurable: true}),
                  document.dispatchEvent(new Event('visibilitychange')), 1""")
    page.take_input()
    page.ok("tick")
    state = page.ok("get state")
    if state != "pause":
        failures.append("a hidden page did not pause the stage: state %s" % state)

    b.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
    settles(lambda: b.evaluate("[Module.canvas.width, Module.canvas.height]") == [1024, 768])
    size = b.evaluate("[Module.canvas.width, Module.canvas.height]")
    if size != [1024, 768]:
        failures.append("the picture did not follow the window to 1024 x 768: %s" % size)
    # Held upright, the page asks to be turned.
    b.call("Emulation.setDeviceMetricsOverride", width=480, height=800, deviceScaleFactor=1, mobile=False)
    settles(lambda: b.evaluate("getComputedStyle(document.getElementById('turn')).display") == "flex")
    if b.evaluate("getComputedStyle(document.getElementById('turn')).display") != "flex":
        failures.append("held upright, the page did not ask to be turned sideways")
    b.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=False)
    return failures


BACKDROP = (0x2B, 0x17, 0x45)


def near(a, b, tolerance=10):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def pixel(shot, x, y):
    i = (y * shot.width + x) * 3
    return tuple(shot.rgb[i:i + 3])


def green_box(shot):
    """The box (x, y, w, h) of the green round button in the picture: the preloader's
    start button, or the welcome screen's Play (the only green on either)."""
    x0, y0, x1, y1 = shot.width, shot.height, -1, -1
    rgb = shot.rgb
    for y in range(0, shot.height):
        row = y * shot.width * 3
        for x in range(0, shot.width):
            r, g, b = rgb[row + 3 * x], rgb[row + 3 * x + 1], rgb[row + 3 * x + 2]
            if g > r + 40 and g > b + 10:
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
    return (x0, y0, x1 - x0 + 1, y1 - y0 + 1) if x1 >= 0 else None


def hold(b, size, mobile=True):
    """The device held (or the window dragged) to width x height, its screen as large."""
    w, h = size
    if not mobile:
        b.call("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=1, mobile=False)
        return
    b.call("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=1, mobile=True,
           screenWidth=w, screenHeight=h,
           screenOrientation={"type": "portraitPrimary", "angle": 0} if h > w else
           {"type": "landscapePrimary", "angle": 90})


def settle(page, check, seconds=5):
    # The browser reports some things a moment later (popstate, a resize): tick on until
    # they have reached the game, or give up.
    deadline = time.time() + seconds
    while True:
        page.take_input()
        page.ok("tick")
        if check() or time.time() > deadline:
            return check()
        time.sleep(0.05)


def round_button(page, what, bands, pressed, tolerance, mouse=False):
    """The green round button as the page shows it: round within `tolerance`, the bands
    beside the picture (or none) as expected, and a tap on its middle, where it shows,
    presses it (`pressed` tells)."""
    failures, b = [], page.b
    page.ok("tick")
    shot = read_png_bytes(b.screenshot())
    box = green_box(shot)
    if not box or box[2] < 20:
        return ["%s: the round button does not show" % what]
    x, y, w, h = box
    print("%s: the round button shows %d x %d at (%d, %d) in %d x %d" % (what, w, h, x, y, shot.width, shot.height))
    if abs(w / h - 1) > tolerance:
        failures.append("%s: the round button shows %d x %d pixels, %.2f times wider than tall" % (what, w, h, w / h))
    side = pixel(shot, 2, shot.height // 2), pixel(shot, shot.width - 3, shot.height // 2)
    top = pixel(shot, shot.width // 2, 2), pixel(shot, shot.width // 2, shot.height - 3)
    banded = all(near(p, BACKDROP) for p in side) or all(near(p, BACKDROP) for p in top)
    if banded != bands:
        failures.append("%s: %s" % (what, "no bands of the backdrop beside the picture" if bands else
                                    "bands where the picture should fill the page"))
    cx, cy = x + w / 2, y + h / 2
    if mouse:
        b.mouse("mousePressed", cx, cy)
        b.mouse("mouseReleased", cx, cy)
    else:
        b.touch("touchStart", cx, cy)
        b.touch("touchEnd")
    if not settle(page, pressed):
        failures.append("%s: a tap on the middle of the round button, at (%d, %d), did not press it" % (what, cx, cy))
    return failures


def shape_checks(url):
    """Opened upright and turned sideways, as phones and tablets are when a link is
    opened, and a desktop window dragged wide: the picture keeps its shape."""
    failures = []
    on_welcome = lambda page: "Welcome_Limelight" in page.ok("get screens")
    on_tutorial = lambda page: "Tutorial_Limelight" in page.ok("get screens")
    # Upright, turned, bands once turned, how round.
    for name, upright, turned, bands, tolerance in (
            ("a phone", (390, 844), (844, 390), True, 0.03),
            ("a 16:10 tablet", (800, 1280), (1280, 800), False, 0.05)):
        with Browser(*upright, touch=True) as b:
            page = Page(b, url)
            hold(b, upright)
            page.load()
            page.ok("until exists start2 == true within 400")
            page.ok("tick 10")
            hold(b, turned)
            if not settle(page, lambda: b.evaluate("[Module.canvas.width, Module.canvas.height]") == list(turned)
                          and b.evaluate("getComputedStyle(document.getElementById('turn')).display") == "none"):
                failures.append("%s turned: the page did not follow to %d x %d" % ((name,) + turned))
                continue
            what = "%s opened upright at %d x %d and turned" % ((name,) + upright)
            failures += round_button(page, what + ", the start button", bands,
                                     lambda: page.ok("get host.GameState") == "play", tolerance)
            if not settle(page, lambda: on_welcome(page)):
                failures.append("%s: the welcome screen did not come" % what)
                continue
            page.ok("tick 30")
            failures += round_button(page, what + ", Play", bands, lambda: on_tutorial(page), tolerance)
    # A desktop window, played with the mouse, dragged wide on the welcome screen.
    with Browser(WIDTH, HEIGHT, touch=False) as b:
        page = Page(b, url)
        page.load()
        for line in ("until exists start2 == true within 400", "tick 10", "tap start2",
                     "until screens ~ Welcome_Limelight within 50", "tick 30"):
            page.run(line)
        hold(b, (1200, 500), mobile=False)
        settle(page, lambda: b.evaluate("[Module.canvas.width, Module.canvas.height]") == [1200, 500])
        failures += round_button(page, "a window dragged to 1200 x 500, Play", True, lambda: on_tutorial(page), 0.03,
                                 mouse=True)
    return failures


def leaving_checks(url):
    """The welcome screen offers no close button (a page cannot close itself); the exit
    confirmation's Yes leaves the page as the browser's back does, back to the page
    before; opened on its own, with no page before, the page offers to play again."""
    failures = []

    def to_confirmation(page):
        b = page.b
        for line in ("until exists start2 == true within 400", "tick 10", "tap start2",
                     "until screens ~ Welcome_Limelight within 50", "tick 30"):
            page.run(line)
        reply = page.command("get target BtnClose")[-1]
        if not reply.startswith("error"):
            failures.append("the welcome screen in the page offers a close button (at %s)" % reply)
        shot = read_png_bytes(b.screenshot())
        orange = sum(1 for y in range(4, 84) for x in range(712, 792)
                     if (lambda p: p[0] > 220 and 90 < p[1] < 180 and p[2] < 140)(pixel(shot, x, y)))
        if orange > 20:
            failures.append("the welcome screen in the page shows the close button's orange X (%d pixels)" % orange)
        b.evaluate("history.back(), 1")  # the back key brings the confirmation
        settle(page, lambda: "ExitScreen_Limelight" in page.ok("get screens"))
        page.ok("tick 20")  # the panel slides in for 0.6 seconds

    with Browser(WIDTH, HEIGHT, touch=True) as b:
        page = Page(b, url)
        b.wait_for("location.href === 'about:blank'", 20)
        page.load()
        to_confirmation(page)
        page.run("tap btnYes")
        # The page goes while it is asked where it is: asked again until it is gone.
        deadline, where = time.time() + 20, None
        while where != "about:blank" and time.time() < deadline:
            try:
                where = b.evaluate("location.href")
            except BrowserError:
                pass
            time.sleep(0.1)
        if where != "about:blank":
            failures.append("Yes on the exit confirmation did not go back to the page before: %s" % where)

    # Opened on its own, the first page of its tab: nothing to go back to.
    first = url + "index.html?automation&nocache&seed=7"
    with Browser(WIDTH, HEIGHT, touch=True, first=first) as b:
        page = Page(b, url)
        b.wait_for("window.limelightReady === true", 90)
        page.started()
        to_confirmation(page)
        page.run("tap btnYes")
        try:
            b.wait_for("getComputedStyle(document.querySelector('#loading .again')).display === 'block'", 20)
            x, y = b.evaluate("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                              "(document.querySelector('#loading .again').getBoundingClientRect())")
            b.evaluate("window.beforeAgain = true")
            b.touch("touchStart", x, y)
            b.touch("touchEnd")
            b.wait_for("!window.beforeAgain && window.limelightReady === true", 90)
        except BrowserError as e:
            failures.append("opened on its own, Yes left no way to play again: %s" % e)
    return failures


def visible(b, element):
    return b.evaluate("getComputedStyle(document.getElementById('%s')).display" % element) != "none"


def following_files_check(url, limelight, startup):
    """The photo shoot's files held back (as on a slow network): the child reaches the
    stage before they arrive, sees a short loading bar over it and nothing moves there;
    once they come the bar goes and the stage plays on, drawn as natively."""
    failures = []
    with Browser(WIDTH, HEIGHT, touch=True) as b:
        b.call("Fetch.enable", patterns=[{"urlPattern": "*limelight-photo_shoot.data*", "requestStage": "Request"}])
        page = Page(b, url)
        page.load(every_file=False)
        for line in ("until clip bar.bar.frame >= 126 within 400", "tap start2",
                     "until screens ~ Welcome_Limelight within 200", "tap BtnPlay",
                     "until screens ~ Tutorial_Limelight within 50", "tap btnStart",
                     "until stage == Step1_Limelight within 50"):
            page.run(line)

        def ticking_until(check, seconds):
            deadline = time.time() + seconds
            while not check() and time.time() < deadline:
                page.ok("tick")
                time.sleep(0.05)
            return check()

        if not ticking_until(lambda: visible(b, "waiting"), 10):
            return ["the photo shoot's files were held back, but the page showed no loading bar"]
        frame = page.ok("get clip popMc.frame")
        page.ok("tick 10")
        if page.ok("get clip popMc.frame") != frame:
            failures.append("while its files were on their way the stage played on behind the loading bar")
        paused = [e for e in b.events if e.get("method") == "Fetch.requestPaused"]
        if not paused:
            return failures + ["the page never asked for the photo shoot's files"]
        b.call("Fetch.continueRequest", requestId=paused[0]["params"]["requestId"])
        if not ticking_until(lambda: not visible(b, "waiting"), 30):
            return failures + ["the photo shoot's files arrived, but the loading bar stayed"]
        page.ok("tick 30")
        shot = read_png_bytes(b.screenshot())
        script = startup + ["tap BtnPlay", "until screens ~ Tutorial_Limelight within 50", "tap btnStart",
                            "until stage == Step1_Limelight within 50", "tick 30"]
        with tempfile.TemporaryDirectory() as tmp:
            native = native_picture(limelight, script, os.path.join(tmp, "native.png"))
        result = compare(shot, native)
        print("photo shoot after its files came late, page against native: %s" % result)
        if not result.close:
            failures.append("the photo shoot drawn after its files came late differs from the native one: %s" % result)
        page.ok("until clip popMc.frame == 2 within 40")
    return failures


def first_touch_check(b, url):
    """Sound held back until the first touch plays from it; the mouse plays as a finger
    does."""
    failures, page = [], Page(b, url)
    page.load()
    page.ok("until exists start2 == true within 400")
    page.ok("tick 10")
    # Headless Chromium lets sound play from the start; a browser on a tablet holds it
    # back as this does, until the page's first touch lets it go.
    before = b.evaluate("""Module.SDL2 && Module.SDL2.audioContext ?
        Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state) : 'none'""")
    x, y = page.page_point(["start2"], 0)[0]
    b.mouse("mousePressed", x, y)
    b.mouse("mouseReleased", x, y)
    page.take_input()
    page.ok("tick")
    if page.ok("get host.GameState") != "play":
        failures.append("a mouse click on the start button did not start the game")
    after = b.evaluate("new Promise(r => setTimeout(() => r(Module.SDL2.audioContext.state), 200))")
    if before != "suspended" or after != "running":
        failures.append("sound: %s before the first touch and %s after it (suspended, then running)" % (before, after))

    return failures


def site_files(site):
    return sorted(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
                  for folder, _, names in os.walk(site) for name in names)


def worker_version(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    return re.search(r"const VERSION = '([0-9a-f]+)'", text).group(1), json.loads(
        re.search(r"const FILES = (\{.*?\});", text, re.S).group(1))


def site_checks(site):
    """The folder holds the page's files and nothing else, the worker keeps exactly them,
    and the icons are what the manifest says."""
    failures = []
    files = site_files(site)
    version, kept = worker_version(site)
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    icons = {i["src"]: i["sizes"] for i in manifest["icons"]}
    expected = sorted(["index.html", "limelight.js", "limelight.wasm", "limelight.data", "manifest.webmanifest",
                       "sw.js", "icons/apple-touch-icon.png"] + list(icons) + packages.file_names())
    if files != expected:
        failures.append("the site folder holds %s, not the page's files %s" % (files, expected))
    if sorted(kept) != [f for f in files if f != "sw.js"]:
        failures.append("the service worker keeps %s, not the site's files %s" % (sorted(kept), files))
    sums = digests(site)
    wrong = sorted(name for name, digest in kept.items() if sums.get(name) != digest)
    if wrong:
        failures.append("the service worker has the wrong SHA-256 for %s" % wrong)
    for src, sizes in list(icons.items()) + [("icons/apple-touch-icon.png", "180x180")]:
        picture = read_png(os.path.join(site, src))
        if "%dx%d" % (picture.width, picture.height) != sizes:
            failures.append("%s is %d x %d, not %s" % (src, picture.width, picture.height, sizes))
    return failures


def first_visit_check(site):
    """A first visit downloads each of the page's files once: what the worker keeps for
    offline is the browser's copy the page has just loaded, when it is this build's."""
    spec = importlib.util.spec_from_file_location("limelight_serve", os.path.join(WEB, "serve.py"))
    server_module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(server_module)
    sent = []

    class Counting(server_module.Handler):
        def send_response(self, code, message=None):
            sent.append((self.path.split("?")[0], code))
            super().send_response(code, message)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Counting, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    _, files = worker_version(site)
    try:
        with Browser(WIDTH, HEIGHT, touch=True) as b:
            b.open(url + "index.html?automation")
            b.wait_for("window.limelightReady === true", 90)
            b.wait_for("navigator.serviceWorker.ready.then(() => caches.keys()).then(k => k.length === 1)", 60)
            b.wait_for("caches.keys().then(k => caches.open(k[0])).then(c => c.keys()).then(r => r.length === %d)"
                       % len(files), 60)
    except BrowserError as e:
        return ["a first visit: %s" % e]
    finally:
        server.shutdown()
        server.server_close()
    # The page itself is fetched again under its own name (it was opened at an address
    # with options); a few kilobytes.
    twice = sorted(set(p for p, code in sent if code == 200 and p != "/index.html" and
                       sum(1 for q, c in sent if q == p and c == 200) > 1))
    if twice:
        return ["a first visit downloaded %s more than once" % twice]
    return []


def install_checks(b, url):
    """The page can be put on the home screen (full screen, sideways, its icons), and once
    loaded it starts again without a network."""
    failures = []
    b.open(url + "index.html?automation")
    b.wait_for("window.limelightReady === true", 90)
    b.wait_for("navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)", 60)
    manifest = b.call("Page.getAppManifest")
    if not manifest.get("url", "").endswith("/manifest.webmanifest") or manifest.get("errors"):
        failures.append("the page's manifest %r was not read cleanly: %s" % (manifest.get("url"), manifest.get("errors")))
    parsed = manifest.get("manifest", {})
    for key, value in (("display", "kFullscreen"), ("orientation", "LANDSCAPE"), ("name", "Limelight"),
                       ("startUrl", url)):
        if parsed.get(key) != value:
            failures.append("the manifest's %s is %r, not %r" % (key, parsed.get(key), value))
    errors = b.call("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        failures.append("the page cannot be installed: %s" % errors)
    if not b.call("Page.getManifestIcons").get("primaryIcon"):
        failures.append("the browser found no icon to put on the home screen")
    failures += offline_start(b, lambda: [])
    # As from the home screen: the manifest's start address, offline.
    failures += offline_start(b, lambda: [], parsed.get("startUrl", url))
    return failures


def offline_start(b, check, address=None):
    """Offline, the page starts again (reloaded, or opened at address), and check() (a
    list of failures) holds there."""
    b.call("Network.enable")
    b.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    try:
        b.evaluate("window.beforeReload = true")
        if address:
            b.open(address)
        else:
            b.call("Page.reload", ignoreCache=False)
        b.wait_for("!window.beforeReload && window.limelightReady === true", 90)
        b.evaluate("limelight.command('until exists start2 == true within 400')")
        return check()
    except BrowserError as e:
        return ["offline, the page did not start again: %s" % e]
    finally:
        b.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)


def make_build_b(site, folder):
    """Another build of the same game: its page and its script differ from SITE's, each
    saying that it is B's; assembled as make web does."""
    build = folder + "-build"
    os.makedirs(build)
    for name in ["limelight.wasm", "limelight.data"] + packages.file_names():
        shutil.copyfile(os.path.join(site, name), os.path.join(build, name))
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read().replace("<head>", '<head>\n<meta name="limelight-build" content="B">', 1)
    with open(os.path.join(build, "limelight.html"), "w", encoding="utf-8") as f:
        f.write(page)
    with open(os.path.join(site, "limelight.js"), encoding="utf-8") as f:
        script = f.read() + "\nwindow.limelightBuild = 'B';\n"
    with open(os.path.join(build, "limelight.js"), "w", encoding="utf-8") as f:
        f.write(script)
    subprocess.run([sys.executable, os.path.join(WEB, "make_site.py"), build, os.path.join(site, "icons"),
                    os.path.join(WEB, "sw.js"), folder], check=True)


def digests(site):
    out = {}
    for name in site_files(site):
        with open(os.path.join(site, name), "rb") as f:
            out[name] = hashlib.sha256(f.read()).hexdigest()
    return out


CACHED = """(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name), files = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      files[request.url] = [...new Uint8Array(await crypto.subtle.digest('SHA-256', body))]
        .map((b) => b.toString(16).padStart(2, '0')).join('');
    }
    out[name] = files;
  }
  return out;
})()"""


def update_checks(site):
    """Build A loaded and kept; the server then has build B. Reloaded, the page is B in
    every file; or the worker, asked to update while page A plays on, keeps B's files and
    not the browser's copies of A's. Either way the worker then keeps B's files alone
    (A's cache goes, other copies' on the same site stay) and an offline start is B. A
    build of the same files keeps A's cache name."""
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        a, b_site, root = (os.path.join(tmp, n) for n in ("a", "b", "root"))
        shutil.copytree(site, a)
        # A was built a day ago: the browser's HTTP cache takes its files as fresh for hours.
        day_ago = time.time() - 86400
        for name in site_files(a):
            os.utime(os.path.join(a, name), (day_ago, day_ago))
        make_build_b(site, b_site)
        again = os.path.join(tmp, "again")
        build_again = os.path.join(tmp, "again-build")
        os.makedirs(build_again)
        shutil.copyfile(os.path.join(site, "index.html"), os.path.join(build_again, "limelight.html"))
        for name in ["limelight.js", "limelight.wasm", "limelight.data"] + packages.file_names():
            shutil.copyfile(os.path.join(site, name), os.path.join(build_again, name))
        subprocess.run([sys.executable, os.path.join(WEB, "make_site.py"), build_again, os.path.join(site, "icons"),
                        os.path.join(WEB, "sw.js"), again], check=True)
        if digests(again) != digests(site):
            failures.append("the site made again from the same files differs from it")
        version_a, files = worker_version(a)
        version_b, _ = worker_version(b_site)
        if version_a == version_b:
            failures.append("build B has build A's cache name %s" % version_a)

        os.makedirs(root)
        with open(os.path.join(root, "notes.txt"), "w") as f:
            f.write("Another page's file on the same site.\n")
        link = os.path.join(root, "game")

        def serving(folder):
            if os.path.lexists(link):
                os.unlink(link)
            os.symlink(folder, link)

        server, url = serve(root)
        sites = {"url": url, "game": url + "game/", "a": a, "b": b_site, "serving": serving, "files": files,
                 "version_a": version_a, "version_b": version_b}
        try:
            for way in ("reload", "update"):
                serving(a)
                try:
                    with Browser(WIDTH, HEIGHT, touch=True) as b:
                        failures += ["%s: %s" % (way, f) for f in play_update(b, way, sites)]
                except BrowserError as e:
                    failures.append("%s: updating to build B: %s" % (way, e))
        finally:
            server.terminate()
    return failures


def is_b(b):
    return b.evaluate("[document.querySelector('meta[name=limelight-build]') !== null, "
                      "window.limelightBuild === 'B']")


def play_update(b, way, sites):
    """Build A loaded, then build B served and met by a reload or by the worker's update."""
    failures = []
    url, game, files, version_a, version_b = (sites[k] for k in ("url", "game", "files", "version_a", "version_b"))
    b.open(game + "index.html?automation")
    b.wait_for("window.limelightReady === true", 90)
    b.wait_for("navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)", 60)
    mine = "limelight %s " % game
    # Other copies of the game elsewhere on the same site: one of this worker's kind, one
    # of an older kind (named without the address).
    others = ["limelight %sother/ 0123456789abcdef" % url, "limelight-0123456789ab"]
    for name in others:
        b.evaluate("caches.open(%s).then(c => c.put('/other/x', new Response('x'))).then(() => 1)" % json.dumps(name))
    # The worker has kept every file of the page.
    b.wait_for("caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
               ".then(all => all.some(r => r.length >= %d))" % len(files), 60)
    # Requests of the site that are not the page's files are not kept.
    b.evaluate("Promise.all([fetch('limelight.js?again'), fetch('index.html?x'), fetch('../notes.txt')])"
               ".then(() => fetch('../notes.txt')).then(() => 1)")
    cached = b.evaluate(CACHED)
    want = {game + name: digest for name, digest in digests(sites["a"]).items() if name != "sw.js"}
    if sorted(cached) != sorted(others + [mine + version_a]) or cached[mine + version_a] != want:
        failures.append("build A's worker keeps %s, not A's files alone under %r" % (
            {name: sorted(files) for name, files in cached.items() if name not in others}, mine + version_a))

    sites["serving"](sites["b"])
    if way == "reload":
        b.evaluate("window.beforeReload = true")
        b.call("Page.reload", ignoreCache=False)
        b.wait_for("!window.beforeReload && window.limelightReady === true", 90)
        seen = is_b(b)
        if seen != [True, True]:
            failures.append("reloaded with build B served, the page (B: %s) and its script (B: %s) "
                            "were not both B's" % tuple(seen))
    else:
        b.evaluate("navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => 1)")
    # B's worker installs beside the page and then takes over.
    try:
        b.wait_for("caches.keys().then(k => k.length === %d && k.includes(%s))" % (
            len(others) + 1, json.dumps(mine + version_b)), 90)
    except BrowserError:
        pass  # what is there is reported below
    cached = b.evaluate(CACHED)
    want = {game + name: digest for name, digest in digests(sites["b"]).items() if name != "sw.js"}
    kept = cached.get(mine + version_b) or {}
    if kept != want:
        failures.append("the worker of build B does not keep B's files: %s differ" % sorted(
            name for name in set(kept) | set(want) if kept.get(name) != want.get(name)))
    if sorted(cached) != sorted([mine + version_b] + others):
        failures.append("after build B: the caches are %s, not B's and the other copies'" % sorted(cached))

    def still_b():
        seen = is_b(b)
        return [] if seen == [True, True] else ["offline, the page did not start as build B (%s)" % seen]
    failures += offline_start(b, still_b)
    return failures


def read_png_bytes(data):
    with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
        f.write(data)
        name = f.name
    try:
        return read_png(name)
    finally:
        os.unlink(name)


if __name__ == "__main__":
    sys.exit(main())
