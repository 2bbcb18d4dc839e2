"""Splits the packed assets into what the page needs to start and what follows.

    packages.py OUT SITE
    packages.py --files      (the packages' file names, for the build)

OUT/assets is the packed copy of the assets (pack.py). The files of each package below
are moved out of it into SITE/limelight-NAME.data, one file after another, and
OUT/assets/packages.json tells the page, in the order they are fetched, each package's
file, its length and SHA-256 (the page checks what arrives) and where each of its files
lies in it. Whatever no package names stays in OUT/assets and so in the start download.

The page fetches the packages one after another while the child is on the preloader and
the welcome screen, in the order they are played; a stage whose files have not arrived
yet waits behind a short loading bar (or, when its package failed to come, a message with
Try again). The art the preloader draws is prepared before the game starts ("startArt");
the rest of the start's art while the preloader plays.
"""
import fnmatch
import hashlib
import json
import os
import sys

# The preloader: the symbol the host shows first. The art it draws (and only that) is
# prepared before the game starts.
PRELOADER = "MainClass"

# (name, files below assets/), in the order a game reaches them.
PACKAGES = [
    ("welcome", ["sounds/music_welcome.ogg"]),
    ("photo_shoot", ["art/photo_shoot.svg", "sounds/music_photo_shoot.ogg", "sounds/music_camera_run.ogg"]),
    ("makeup_room", ["art/makeup_room.svg", "sounds/music_makeup_room.ogg"]),
    ("memory_cards", ["art/memory_cards.svg", "sounds/music_memory_cards.ogg"]),
    ("film_shoot", ["art/film_shoot.svg", "sounds/music_film_shoot.ogg"]),
    ("fan_meeting", ["art/fan_meeting.svg", "art/fans.svg", "sounds/music_fan_meeting.ogg", "sounds/fan?_*.ogg"]),
    ("end", ["sounds/music_you_win.ogg", "sounds/music_game_over.ogg"]),
]


def package_files(assets, patterns):
    """The files below `assets` that the patterns name, in the order given (a pattern's
    matches in name order); a pattern that matches nothing is an error."""
    found = []
    for pattern in patterns:
        folder, name = os.path.split(pattern)
        names = sorted(n for n in os.listdir(os.path.join(assets, folder)) if fnmatch.fnmatch(n, name))
        if not names:
            raise SystemExit("packages.py: no file in the assets is %s" % pattern)
        found += [folder + "/" + n for n in names if folder + "/" + n not in found]
    return found


def preloader_art(assets):
    """The art files the preloader draws, through every symbol it places, in name order."""
    symbols = {}
    folder = os.path.join(assets, "symbols")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                symbols.update(json.load(f).get("symbols", {}))
    seen, art, todo = set(), set(), [PRELOADER]
    while todo:
        name = todo.pop()
        if name in seen or name not in symbols:
            continue
        seen.add(name)
        for layer in symbols[name].get("layers", []):
            for p in layer.get("placements", []):
                if "symbol" in p:
                    todo.append(p["symbol"])
                elif "graphic" in p:
                    art.add(p["graphic"].split("#")[0])
    return sorted(art)


def split(out, site):
    assets = os.path.join(out, "assets")
    listing = {"startArt": preloader_art(assets), "packages": []}
    for name, patterns in PACKAGES:
        file_name = "limelight-%s.data" % name
        entries, offset, digest = [], 0, hashlib.sha256()
        with open(os.path.join(site, file_name), "wb") as blob:
            for rel in package_files(assets, patterns):
                path = os.path.join(assets, rel)
                with open(path, "rb") as f:
                    data = f.read()
                blob.write(data)
                digest.update(data)
                entries.append(["/assets/" + rel, offset, len(data)])
                offset += len(data)
                os.unlink(path)
        listing["packages"].append({"name": name, "file": file_name, "size": offset, "sha256": digest.hexdigest(),
                                    "files": entries})
    with open(os.path.join(assets, "packages.json"), "w", encoding="utf-8") as f:
        json.dump(listing, f, separators=(",", ":"))
    return [p["file"] for p in listing["packages"]]


def file_names():
    """The packages' file names, in the order they are fetched."""
    return ["limelight-%s.data" % name for name, _ in PACKAGES]


def main():
    if sys.argv[1:] == ["--files"]:
        # For the build: one line of them, separated by ';'.
        print(";".join(file_names()))
        return
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.strip())
    split(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()
