"""Names the service worker's cache after the build: stamp_worker.py SW_IN SW_OUT FILE...

The cache is named after a hash of every file the page loads, so that any new build (new
code or new assets) replaces what an old one left in the browser.
"""
import hashlib
import sys


def main():
    source, target, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    digest = hashlib.sha1()
    for name in files:
        with open(name, "rb") as f:
            digest.update(f.read())
    with open(source, encoding="utf-8") as f:
        text = f.read()
    with open(target, "w", encoding="utf-8") as f:
        f.write(text.replace("@VERSION@", digest.hexdigest()[:12]))


if __name__ == "__main__":
    main()
