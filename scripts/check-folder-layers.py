#!/usr/bin/env python3
"""Fails when the folders of src/ include one another in a circle.

Each file belongs to its folder: the first folder under src/, or for src/validation the
folder below it (src/validation/scan, ...); a folder for one kind of system or processor
(x86/, posix/, windows/) counts as its parent. An #include "a/b/c.h" of the project names
the folder that holds c.h. The folders and their includes make a graph; a circle in it is
printed, with one file of each of its steps, and the exit status is 1.

Usage: scripts/check-folder-layers.py [SRC_DIR]   (default: src beside this script)
"""

import pathlib
import re
import sys

VARIANTS = {"x86", "posix", "windows"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(relative):
    """The layer a path under src/ belongs to, or None for a file at src/'s top."""
    parts = [part for part in relative.parts[:-1] if part not in VARIANTS]
    if not parts:
        return None
    if parts[0] == "validation" and len(parts) > 1:
        return "validation/" + parts[1]
    return parts[0]


def graph(src):
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        here = folder_of(path.relative_to(src))
        if here is None:
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            included = src / target
            if not included.exists():
                continue
            there = folder_of(pathlib.PurePosixPath(target))
            if there is None or there == here:
                continue
            edges.setdefault(here, {}).setdefault(there, str(path.relative_to(src)))
    return edges


def find_circle(edges):
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    edges = graph(src)
    circle = find_circle(edges)
    if circle is None:
        return 0
    print("check-folder-layers: the folders of src/ include one another in a circle:", file=sys.stderr)
    for here, there in zip(circle, circle[1:]):
        print(f"  {here} -> {there} ({edges[here][there]})", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
