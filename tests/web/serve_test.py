"""web/serve.py, as `make serve-web` runs it: only the folder's files, no folder listed,
this computer only unless the network is asked for, and the address to open said first.

    serve_test.py
"""
import http.client
import os
import selectors
import subprocess
import sys
import tempfile
import time

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")


def start(folder, *args):
    """The server and what it printed on start (up to its "Serving" line, or what came
    within 20 seconds)."""
    server = subprocess.Popen([sys.executable, SERVE, folder, "0"] + list(args), stdout=subprocess.PIPE)
    lines, buffer, deadline = [], b"", time.time() + 20
    with selectors.DefaultSelector() as waiting:
        waiting.register(server.stdout, selectors.EVENT_READ)
        while time.time() < deadline and not any(l.startswith("Serving ") for l in lines):
            if not waiting.select(timeout=max(0, deadline - time.time())):
                break
            chunk = os.read(server.stdout.fileno(), 4096)
            if not chunk:
                break
            buffer += chunk
            *done, buffer = buffer.split(b"\n")
            lines += [l.decode() for l in done]
    return server, lines


def get(port, path):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    try:
        # The path goes as it is (no client tidies it), as a hostile request would send it.
        connection.putrequest("GET", path, skip_accept_encoding=True)
        connection.endheaders()
        response = connection.getresponse()
        return response.status, response.getheader("Content-Type", ""), response.read()
    finally:
        connection.close()


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        site = os.path.join(tmp, "site")
        os.makedirs(os.path.join(site, "icons"))
        files = {"index.html": b"<!doctype html><title>page</title>", "limelight.wasm": b"\0asm",
                 "manifest.webmanifest": b"{}", "icons/icon-192.png": b"\x89PNG"}
        for name, body in files.items():
            with open(os.path.join(site, name), "wb") as f:
                f.write(body)
        with open(os.path.join(tmp, "secret.txt"), "w") as f:
            f.write("beside the site, not in it")

        server, lines = start(site)
        try:
            first = lines[0] if lines else ""
            if not first.startswith("http://127.0.0.1:") or not first.endswith("/"):
                failures.append("by default the first line is not this computer's address: %r" % lines)
            port = int(first.rsplit(":", 1)[1].strip("/")) if first.startswith("http://") else 0
            cases = [  # path, status, content type, body (None: any)
                ("/", 200, "text/html", files["index.html"]),
                ("/index.html?seed=3", 200, "text/html", files["index.html"]),
                ("/limelight.wasm", 200, "application/wasm", files["limelight.wasm"]),
                ("/manifest.webmanifest", 200, "application/manifest+json", files["manifest.webmanifest"]),
                ("/icons/icon-192.png", 200, "image/png", files["icons/icon-192.png"]),
                ("/icons/", 404, None, None),  # a folder without an index page is not listed
                ("/../secret.txt", 404, None, None),  # nothing outside the folder
                ("/%2e%2e/secret.txt", 404, None, None),
                ("/missing.js", 404, None, None),
            ]
            for path, status, kind, body in cases:
                got_status, got_kind, got_body = get(port, path) if port else (0, "", b"")
                if got_status != status or (kind and not got_kind.startswith(kind)) or \
                        (body is not None and got_body != body):
                    failures.append("GET %s: %d %s %r, not %d %s" % (path, got_status, got_kind, got_body[:60],
                                                                     status, kind or ""))
                if b"secret" in got_body or b"Directory listing" in got_body:
                    failures.append("GET %s showed %r" % (path, got_body[:80]))
        finally:
            server.terminate()
            server.wait()

        # Asked for the network, it says where to point a tablet and that offline needs https.
        server, lines = start(site, "0.0.0.0")
        try:
            text = "\n".join(lines)
            local = [l for l in lines if l.startswith("http://localhost:")]
            if not local or "offline" not in text or "https" not in text:
                failures.append("serving the network, it did not say the addresses and the offline limit: %r" % lines)
            else:
                port = int(local[0].split(":")[2].split("/")[0])
                if get(port, "/")[0] != 200:
                    failures.append("serving the network, this computer is not answered")
        finally:
            server.terminate()
            server.wait()

    for f in failures:
        print("FAILED:", f)
    if not failures:
        print("the folder alone, unlisted, on this computer or the network as asked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
