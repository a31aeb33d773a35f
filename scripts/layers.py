#!/usr/bin/env python3
"""The folders of game/ and the direction of their #include lines.

  layers.py check ROOT FOLDER ALLOWED [STAMP]
      Fails (exit 1, one line per offending include) when a file under ROOT/game/FOLDER
      includes a game folder that is neither FOLDER nor in ALLOWED (comma separated),
      or anything under tools/. Writes STAMP when it passes, so the build runs it again
      only when a file of the folder changes.

  layers.py graph ROOT
      Prints the folder graph computed from the #include lines (one "a -> b (n)" line
      per pair, n the number of includes) and fails when the folders form a cycle,
      printing each cycle.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sources(root, folder=None):
    base = os.path.join(root, "game", folder) if folder else os.path.join(root, "game")
    for dirpath, _, files in os.walk(base):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(dirpath, name)


def folder_of(root, path):
    rel = os.path.relpath(path, os.path.join(root, "game"))
    return rel.split(os.sep)[0]


def includes(root, path):
    """(line number, included path relative to ROOT) of each quoted include."""
    here = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            name = m.group(1)
            # A quoted include is looked up beside the file first, then from the root.
            beside = os.path.join(here, name)
            target = os.path.relpath(beside, root) if os.path.exists(beside) else name
            yield number, os.path.normpath(target)


def included_folder(target):
    parts = target.split(os.sep)
    if len(parts) > 2 and parts[0] == "game":
        return parts[1]
    return None


def check(root, folder, allowed, stamp):
    allowed = {a for a in allowed.split(",") if a}
    bad = []
    for path in sources(root, folder):
        for number, target in includes(root, path):
            if target.startswith("tools" + os.sep):
                bad.append((path, number, target, "tools/"))
                continue
            dep = included_folder(target)
            if dep and dep != folder and dep not in allowed:
                bad.append((path, number, target, "game/" + dep))
    for path, number, target, what in bad:
        print(f"{os.path.relpath(path, root)}:{number}: includes {target}: "
              f"game/{folder} may not use {what} (allowed: {', '.join(sorted(allowed)) or 'none'})")
    if bad:
        return 1
    if stamp:
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


def graph(root):
    edges = {}
    for path in sources(root):
        src = folder_of(root, path)
        edges.setdefault(src, {})
        for _, target in includes(root, path):
            dep = included_folder(target)
            if dep and dep != src:
                edges[src][dep] = edges[src].get(dep, 0) + 1
    for src in sorted(edges):
        deps = edges[src]
        if not deps:
            print(f"{src}")
        for dep in sorted(deps):
            print(f"{src} -> {dep} ({deps[dep]})")

    # Tarjan's strongly connected components: any component of two or more folders
    # is a cycle.
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    for component in cycles:
        print("cycle: " + " <-> ".join(component))
    return 1 if cycles else 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "check":
        return check(argv[2], argv[3], argv[4] if len(argv) > 4 else "", argv[5] if len(argv) > 5 else None)
    if len(argv) == 3 and argv[1] == "graph":
        return graph(argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
