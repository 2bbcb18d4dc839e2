"""Packs the assets for the page: pack.py ASSETS MANIFEST OUT

OUT/assets is a copy of the assets with the symbol files written without indentation
(the page downloads them) and the art manifest beside them; OUT/fonts holds the faces the
manifest names, which the page loads before the game starts.
"""
import json
import os
import shutil
import sys


def main():
    assets, manifest_path, out = sys.argv[1:4]
    target = os.path.join(out, "assets")
    fonts = os.path.join(out, "fonts")
    os.makedirs(fonts, exist_ok=True)
    for folder, _, files in os.walk(assets):
        rel = os.path.relpath(folder, assets)
        os.makedirs(os.path.join(target, rel), exist_ok=True)
        for name in files:
            src = os.path.join(folder, name)
            dst = os.path.join(target, rel, name)
            if rel == "symbols" and name.endswith(".json"):
                with open(src, encoding="utf-8") as f:
                    data = json.load(f)
                with open(dst, "w", encoding="utf-8") as f:
                    json.dump(data, f, separators=(",", ":"), ensure_ascii=False)
            elif name.endswith((".json", ".svg", ".ogg", ".txt")):
                shutil.copyfile(src, dst)
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    for face in manifest.get("fonts", {}).values():
        path = face.get("file", "")
        if path and os.path.isfile(path):
            shutil.copyfile(path, os.path.join(fonts, os.path.basename(path)))
            face["file"] = "/fonts/" + os.path.basename(path)
        else:
            face["file"] = ""
    with open(os.path.join(target, "art-manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
