"""The browser build is the same, byte for byte, wherever it is built.

    reproducible_test.py SOURCE WEB_DEPS ART_MANIFEST WEB_ICONS

Copies the sources of the browser build from SOURCE into two folders of different
names and depths, builds the page's folder (site/) in each as `make web` does, with the
same libraries (WEB_DEPS), art manifest and icons of the native build, and compares the
two folders file by file. The same files mean the same offline cache name, so visitors
keep what they have until something really changed.

Exit status 77 (skipped) with a message when Emscripten or the native build's parts are
missing.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

def sources(source):
    """The source folders web/CMakeLists.txt may build from: every top-level folder but builds and hidden ones."""
    return sorted(name for name in os.listdir(source)
                  if os.path.isdir(os.path.join(source, name)) and not name.startswith((".", "build")))


def build(source, copy, deps, manifest, icons, log):
    for name in sources(source):
        shutil.copytree(os.path.join(source, name), os.path.join(copy, name), symlinks=True)
    folder = os.path.join(copy, "build-web")
    env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
    jobs = str(min(8, os.cpu_count() or 2))
    with open(log, "w") as out:
        subprocess.run(["emcmake", "cmake", "-S", os.path.join(copy, "web"), "-B", folder, "-DCMAKE_BUILD_TYPE=Release",
                        "-DLIMELIGHT_WEB_DEPS=" + deps, "-DLIMELIGHT_ART_MANIFEST=" + manifest,
                        "-DLIMELIGHT_WEB_ICONS=" + icons], check=True, stdout=out, stderr=subprocess.STDOUT, env=env)
        subprocess.run(["cmake", "--build", folder, "-j", jobs], check=True, stdout=out, stderr=subprocess.STDOUT,
                       env=env)
    return os.path.join(folder, "site")


def differences(one, two):
    found = []

    def walk(c, at):
        found.extend(os.path.join(at, n) + " (only in one)" for n in c.left_only + c.right_only)
        for name in c.common_files:
            if not filecmp.cmp(os.path.join(c.left, name), os.path.join(c.right, name), shallow=False):
                found.append(os.path.join(at, name))
        for name, sub in c.subdirs.items():
            walk(sub, os.path.join(at, name))
    walk(filecmp.dircmp(one, two), "")
    return found


def main():
    source, deps, manifest, icons = sys.argv[1:5]
    if not shutil.which("emcmake"):
        print("SKIPPED: Emscripten is not installed (sh scripts/deps.sh web installs it)")
        return 77
    for path, what in ((os.path.join(deps, "lib", "libSDL2.a"), "the browser build's libraries"),
                       (manifest, "the art manifest"), (os.path.join(icons, "icon-512.png"), "the page's icons")):
        if not os.path.exists(path):
            print("SKIPPED: %s are missing (%s; make web makes them)" % (what, path))
            return 77
    with tempfile.TemporaryDirectory(prefix="limelight-repro-") as tmp:
        one = os.path.join(tmp, "one")
        two = os.path.join(tmp, "somewhere", "else", "two")
        try:
            sites = [build(source, where, deps, manifest, icons, where + ".log") for where in (one, two)]
        except subprocess.CalledProcessError as e:
            for where in (one, two):
                if os.path.exists(where + ".log"):
                    with open(where + ".log") as f:
                        print(f.read()[-3000:])
            print("FAILED: the browser build did not build: %s" % e)
            return 1
        found = differences(*sites)
        if found:
            print("FAILED: two builds of the same sources differ in %s" % ", ".join(found))
            return 1
        print("two builds in %s and %s: %d files, the same bytes" % (one, two, sum(
            len(names) for _, _, names in os.walk(sites[0]))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
