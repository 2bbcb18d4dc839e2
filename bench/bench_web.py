"""The browser build measured in headless Chromium: bench_web.py SITE [RUNS]

SITE is the page's folder (build-web/site).
- what a first visit downloads before the start button is live, and every file of the
  site (as stored, and compressed as a server would send it);
- from opening the page to the game started (module, assets, art ready), and to the
  interactive start button with the preloader's ticks run as fast as they go (as the
  native start-up figure is taken; at play speed the preloader's own animation adds its
  five seconds to both);
- milliseconds a busy frame (the welcome screen, every tick drawn whole) at 1280 x 800
  and 1920 x 1200.
Each time figure is the median (and the minimum) of RUNS fresh browsers (default 3).
"""
import gzip
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser_test import Page, serve, site_files  # noqa: E402
from cdp import Browser, chromium  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "web"))
import packages  # noqa: E402  (the packages that follow the start)



def sizes(folder, names):
    raw = packed = 0
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 6))
    return raw, packed


def start_up(url):
    with Browser(1280, 800) as b:
        page = Page(b, url)
        opened = time.time()
        page.load(every_file=False)
        ready = b.evaluate("limelightTimes.started")
        page.ok("until exists start2 == true within 400")
        button = b.evaluate("performance.now()")
        return ready, button, time.time() - opened


def busy_frame(url, width, height):
    with Browser(width, height) as b:
        page = Page(b, url)
        page.load()
        for line in ("until clip bar.bar.frame >= 126 within 400", "tap start2",
                     "until screens ~ Welcome_Limelight within 200", "tick 25"):
            page.ok(line)
        frames = 50
        ms = b.evaluate("limelight.drawFrames(%d)" % frames) / frames
        canvas = b.evaluate("Module.canvas.width + ' x ' + Module.canvas.height")
        return ms, "%s, canvas %s" % (b.evaluate("limelight.renderer()"), canvas)


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    if not chromium():
        print("bench_web: Chromium is not installed (sh scripts/deps.sh web)")
        return 1
    files = site_files(folder)
    # Before the start button: everything but the packages that follow the start and
    # the service worker (registered once the game has started).
    first = [f for f in files if f not in packages.file_names() and f != "sw.js"]
    raw, packed = sizes(folder, first)
    print("download before the start button: %.1f MB as stored, %.1f MB compressed (%s)" % (
        raw / 1e6, packed / 1e6, ", ".join(first)))
    raw, packed = sizes(folder, files)
    print("download, every file: %.1f MB as stored, %.1f MB compressed (%d files)" % (
        raw / 1e6, packed / 1e6, len(files)))
    server, url = serve(folder)
    try:
        ready, button = [], []
        for _ in range(runs):
            r, s, _ = start_up(url)
            ready.append(r)
            button.append(s)
        print("page opened to the game started:          median %5.0f ms, min %5.0f ms" % (
            statistics.median(ready), min(ready)))
        print("page opened to the interactive start button: median %5.0f ms, min %5.0f ms" % (
            statistics.median(button), min(button)))
        for w, h in ((1280, 800), (1920, 1200)):
            times = []
            for _ in range(runs):
                ms, renderer = busy_frame(url, w, h)
                times.append(ms)
            print("%4d x %-4d busy frame (welcome screen, drawn whole): median %5.2f ms, min %5.2f ms (%s)" % (
                w, h, statistics.median(times), min(times), renderer))
    finally:
        server.terminate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
