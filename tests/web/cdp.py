"""A headless Chromium driven over the DevTools protocol on a pipe (no extra libraries).

    with Browser(width, height) as b:
        b.open(url)
        b.evaluate("1 + 1")
        b.touch("touchStart", x, y)
        png = b.screenshot()
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class BrowserError(RuntimeError):
    pass


class Browser:
    def __init__(self, width=800, height=480, touch=True, scale=1, first="about:blank"):
        # `first`: the address the browser's tab opens with, the first page of its history.
        self.width, self.height, self.touch_enabled, self.scale = width, height, touch, scale
        self.first = first
        self.next_id = 0
        self.session = None
        self.events = []
        self.console = []

    def __enter__(self):
        exe = chromium()
        if not exe:
            raise BrowserError("Chromium is not installed")
        self.profile = tempfile.mkdtemp(prefix="limelight-chromium-")
        # The pipe is fds 3 (commands in) and 4 (replies out) of the browser.
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        args = [exe, "--headless=new", "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (self.width, self.height),
                "--autoplay-policy=user-gesture-required", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows", "--mute-audio", self.first]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.proc = subprocess.Popen(args, preexec_fn=pipes, pass_fds=(3, 4), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        # A device whose screen the page fills (headless, the screen is otherwise 800 x 600
        # whatever the window).
        self.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=self.scale, mobile=False, screenWidth=self.width, screenHeight=self.height)
        if self.touch_enabled:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if self.first != "about:blank":
            # Opened before the emulation was set: again, now with it (still its first page).
            self.call("Page.reload", ignoreCache=True)
            # The reload is only asked for: until its document has come, the first one (which
            # may have started the game already) still answers.
            deadline = time.time() + 60
            while self.navigation_type() != "reload":
                if time.time() > deadline:
                    raise BrowserError("the first page was not opened again")
                time.sleep(0.05)
        return self

    def navigation_type(self):
        try:
            return self.evaluate("(e => e ? e.type : '')(performance.getEntriesByType('navigation')[0])")
        except BrowserError:
            return None  # between two documents

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=5, session=False)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        for fd in (self.to_browser, self.from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.time() > deadline:
                raise BrowserError("the browser did not answer in time")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, timeout=120, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            if reply.get("method") == "Runtime.consoleAPICalled":
                args = reply["params"].get("args", [])
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif reply.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + json.dumps(reply["params"]["exceptionDetails"])[:400])
            else:
                self.events.append(reply)

    def open(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression, timeout=120):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True,
                           timeout=timeout)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression[:80], result["exceptionDetails"].get("exception", {})
                                           .get("description", result["exceptionDetails"].get("text"))))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.evaluate(expression):
                return True
            time.sleep(0.05)
        raise BrowserError("waited %d s for %s; console: %s" % (timeout, expression, " | ".join(self.console[-8:])))

    def touch(self, kind, x=None, y=None):
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y, "id": 1, "radiusX": 1, "radiusY": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def mouse(self, kind, x, y):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def key(self, code, key, keycode):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, code=code, key=key, windowsVirtualKeyCode=keycode)

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
