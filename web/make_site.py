"""Puts the page's files, and nothing else, into one folder to publish:

    make_site.py BUILD ICONS SW SITE

BUILD holds what Emscripten made (limelight.html, .js, .wasm, .data) and the packages
that follow the start (packages.py: limelight-NAME.data), ICONS the icons drawn from the
game's art (icon-192.png, icon-512.png, icon-maskable-512.png, apple-touch-icon.png), SW
the service worker's source. SITE is made anew: index.html (told the length and SHA-256
of each file of the start, which it checks as they come) and the program, the web app
manifest and the icons, and the service worker, whose cache is named after a hash of all
the others and lists exactly them, each with its SHA-256.

Nothing in SITE depends on where or when it was built: the same sources give the same
bytes, and so the same cache name.
"""
import hashlib
import json
import os
import re
import shutil
import sys

import packages

NAME = "Limelight"
# From the art's palette: plum, the outline and darkest colour of every picture, behind
# the icon while the game opens (close to the page's own backdrop), and the icon's pink
# for the browser's frame around it.
BACKGROUND = "#3B2A4A"
THEME = "#FF6FAE"
PROGRAM = ["limelight.js", "limelight.wasm", "limelight.data"]
ICONS = [("icon-192.png", 192, "any"), ("icon-512.png", 512, "any"), ("icon-maskable-512.png", 512, "maskable")]
APPLE_ICON = "apple-touch-icon.png"


def manifest():
    return {
        "name": NAME,
        "short_name": NAME,
        "description": "Spend a day as a film star: photo shoot, memory cards, film shoot and a fan meeting",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": BACKGROUND,
        "theme_color": THEME,
        "icons": [{"src": "icons/" + name, "sizes": "%dx%d" % (size, size), "type": "image/png", "purpose": purpose}
                  for name, size, purpose in ICONS],
    }


# The page's list of the files of the start, which it fetches and checks itself.
START_FILES = re.compile(r'(<script id="start-files" type="application/json">)(.*?)(</script>)', re.S)


def write_page(source, work):
    """index.html: the page, told the length and the SHA-256 of each file of the start."""
    with open(source, encoding="utf-8") as f:
        page = f.read()
    found = START_FILES.search(page)
    if not found:
        raise SystemExit("make_site.py: %s lists no files of the start" % source)
    start = {}
    for name in json.loads(found.group(2)):
        with open(os.path.join(work, name), "rb") as f:
            data = f.read()
        start[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    page = page[:found.start(2)] + json.dumps(start, separators=(",", ":")) + page[found.end(2):]
    with open(os.path.join(work, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__.strip())
    build, icons, sw, site = sys.argv[1:5]
    # Made beside SITE and put in its place at the end, so that a server never shows half
    # of it.
    work = site.rstrip("/") + ".new"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "icons"))
    for name in PROGRAM + packages.file_names():
        shutil.copyfile(os.path.join(build, name), os.path.join(work, name))
    write_page(os.path.join(build, "limelight.html"), work)
    for name in [i[0] for i in ICONS] + [APPLE_ICON]:
        shutil.copyfile(os.path.join(icons, name), os.path.join(work, "icons", name))
    with open(os.path.join(work, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest(), f, indent=2)
        f.write("\n")

    files = sorted(os.path.relpath(os.path.join(folder, name), work).replace(os.sep, "/")
                   for folder, _, names in os.walk(work) for name in names)
    with open(sw, encoding="utf-8") as f:
        text = f.read()
    if "@VERSION@" not in text or "@FILES@" not in text:
        raise SystemExit("make_site.py: %s has no @VERSION@ or @FILES@ to fill in" % sw)
    # The version covers every file the worker keeps and the worker itself.
    digest = hashlib.sha256(text.encode("utf-8"))
    for name in files:
        with open(os.path.join(work, name), "rb") as f:
            data = f.read()
        digest.update(b"%s\0%d\0" % (name.encode("utf-8"), len(data)))
        digest.update(data)
    sums = {}
    for name in files:
        with open(os.path.join(work, name), "rb") as f:
            sums[name] = hashlib.sha256(f.read()).hexdigest()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(sums, indent=2))
    with open(os.path.join(work, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)

    shutil.rmtree(site, ignore_errors=True)
    os.rename(work, site)


if __name__ == "__main__":
    main()
