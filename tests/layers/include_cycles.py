#!/usr/bin/env python3
"""The folders of the code include each other one way only.

Reads every `#include "folder/..."` in the C++ sources below the root given and fails
when folders include each other round in a circle, naming the folders of each circle and
a line for every include between them. A folder is a folder at the top (engine, contract, host, flow,
game, audio, screens, links, ...), except that each stage under stages/ is one of its
own, and a bench/ folder anywhere counts as bench. The tests are not read: they sit on
top and may include anything."""
import re
import sys
from pathlib import Path

SOURCES = {".h", ".cpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SKIP = {"tests", "build", "build-web", ".git"}


def folder_of(rel):
    parts = rel.split("/")
    if len(parts) < 2:
        return None
    if "bench" in parts[:-1]:
        return "bench"
    if parts[0] == "stages" and len(parts) > 2:
        return "stages/" + parts[1]
    return parts[0]


def edges(root):
    found = {}
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root).as_posix()
        if path.suffix not in SOURCES or rel.split("/")[0] in SKIP or not path.is_file():
            continue
        source = folder_of(rel)
        if source is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or not (root / m.group(1)).is_file():
                continue
            target = folder_of(m.group(1))
            if target and target != source:
                found.setdefault((source, target), f"{rel}:{number}: #include \"{m.group(1)}\"")
    return found


def cycles(found):
    """Each group of two or more folders that reach one another (Tarjan)."""
    graph = {}
    for a, b in found:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)

    return groups


def main():
    if len(sys.argv) != 2:
        print("usage: include_cycles.py ROOT", file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    found = edges(root)
    problems = cycles(found)
    for group in problems:
        print("these folders include each other round in a circle: " + ", ".join(group))
        for (a, b), where in sorted(found.items()):
            if a in group and b in group:
                print(f"  {a} -> {b}: {where}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
