"""Packs the assets for the page: pack.py ASSETS MANIFEST OUT FILE_PACKAGER DATA

OUT/assets is a copy of the assets with the symbol files pre-parsed (preparse.py: the
page reads them without parsing text) and the art manifest beside them; OUT/fonts holds
the faces the manifest names, which the page loads before the game starts. Emscripten's file packager
then puts both into DATA (limelight.data), with the script that unpacks it in the
browser in DATA.js, which the program is linked with. What follows the start
(packages.py) is taken out of OUT/assets first and goes beside DATA, as
limelight-NAME.data.

The package is the same, byte for byte, wherever and whenever it is built: its files go
in in the order of their names (not in the order a folder happens to list them), it is
named without a path, and the id the packager would draw at random is made from the
package's contents instead.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import uuid

import packages
import preparse


def copy_assets(assets, manifest_path, out):
    target = os.path.join(out, "assets")
    fonts = os.path.join(out, "fonts")
    for folder in (target, fonts):
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(fonts)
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


def packed_files(out):
    """Every file under OUT/assets and OUT/fonts as (its path here, its path in the page),
    in the order of the page's paths."""
    files = []
    for top in ("assets", "fonts"):
        for folder, _, names in os.walk(os.path.join(out, top)):
            for name in names:
                path = os.path.join(folder, name)
                files.append((path, "/" + os.path.relpath(path, out).replace(os.sep, "/")))
    return sorted(files, key=lambda f: f[1])


def package(packager, out, data):
    folder, name = os.path.split(os.path.abspath(data))
    args = [sys.executable, packager, name, "--from-emcc", "--export-name=Module", "--preload"]
    args += ["%s@%s" % (os.path.abspath(path), page) for path, page in packed_files(out)]
    script = subprocess.run(args, cwd=folder, check=True, stdout=subprocess.PIPE, text=True).stdout
    script, count = re.subn(r'"package_uuid": *"[0-9a-f-]{36}"', '"package_uuid": "@ID@"', script)
    if count != 1:
        raise SystemExit("pack.py: the file packager's script has no package id to replace")
    digest = hashlib.sha256(script.encode("utf-8"))
    with open(data, "rb") as f:
        digest.update(f.read())
    script = script.replace('"@ID@"', '"%s"' % uuid.UUID(digest.hexdigest()[:32]))
    with open(data + ".js", "w", encoding="utf-8") as f:
        f.write(script)


def main():
    if len(sys.argv) != 6:
        raise SystemExit(__doc__.strip())
    assets, manifest_path, out, packager, data = sys.argv[1:6]
    copy_assets(assets, manifest_path, out)
    # Each stage's art and music follow the start in packages of their own, beside it.
    packages.split(out, os.path.dirname(os.path.abspath(data)))
    preparse.preparse(os.path.join(out, "assets", "symbols"))
    package(packager, out, data)


if __name__ == "__main__":
    main()
