"""Serves the page's folder (build-web/site): serve.py FOLDER [PORT [HOST]]

Only the files in FOLDER are served, and a folder is never listed. HOST is 127.0.0.1
(this computer only) unless another is given: 0.0.0.0 serves the local network too.
Port 0 picks a free one. The first line printed is the address to open
("http://127.0.0.1:N/"); serving the network, the first lines are this computer's
addresses on it.
"""
import fcntl
import functools
import http.server
import socket
import struct
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".png": "image/png"}

    def list_directory(self, path):
        # A folder without an index page is not shown.
        self.send_error(404, "Not found")
        return None

    def log_message(self, *args):
        pass


def network_addresses():
    """This computer's IPv4 addresses on its networks, loopback left out (read from the
    interfaces themselves: nothing is sent)."""
    found = []
    try:
        names = [name for _, name in socket.if_nameindex()]
    except OSError:
        names = []
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        for name in names:
            try:
                # SIOCGIFADDR: the interface's address.
                packed = fcntl.ioctl(s.fileno(), 0x8915, struct.pack("256s", name.encode()[:15]))
            except OSError:
                continue
            address = socket.inet_ntoa(packed[20:24])
            if not address.startswith("127.") and address not in found:
                found.append(address)
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    host = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else "127.0.0.1"
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
    port = server.server_address[1]
    if host in ("0.0.0.0", ""):
        addresses = network_addresses()
        for address in addresses:
            print("http://%s:%d/" % (address, port), flush=True)
        print("http://localhost:%d/ on this computer" % port, flush=True)
        print("Open %s on a tablet on the same network. Over plain http it plays there but cannot"
              % ("that address" if len(addresses) == 1 else "one of those addresses"), flush=True)
        print("start offline: browsers keep a page for offline only from https or localhost.", flush=True)
    else:
        print("http://%s:%d/" % (host, port), flush=True)
    print("Serving %s (Ctrl+C stops it)" % folder, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
