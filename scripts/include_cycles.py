#!/usr/bin/env python3
"""Lists the instrument's files that are tied in one circle with the application.

A file and its header count as one module (a class is declared in the one and defined in the
other), a source that defines the members of a class declared elsewhere is tied both ways to that
class's module (its callers need those definitions: a tie of symbols, not of includes), and a
module depends on every module whose header one of its files includes. A circle is a
strongly connected set of modules; the script prints each instrument module that shares one with an
application module, and exits 1 when there is any. The instrument is src/link, src/acquisition,
src/tcp, src/level2/online and src/products without their windows/ sub-folders; the application is
every other folder under src except the platform, the base and the data core, which include neither.

Usage: scripts/include_cycles.py [--all]   (--all: also list the application modules of each circle)
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INSTRUMENT = ("link/", "acquisition/", "tcp/", "level2/online/", "products/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DECLARED = re.compile(r'^(?:class|struct)\s+(\w+)\b[^;]*$', re.M)
# A member defined at the start of a line: "type Class::member(" or "Class::Class(".
DEFINED = re.compile(r'^(?!\s)(?:[\w:<>,*& ]+\s)?[*&]*(\w+)::~?\w+\s*\(', re.M)


def module_of(path):
    return os.path.splitext(path)[0]


CORE = ("base", "files", "retrieval", "export", "level2")


def is_below(module):
    """The platform layer and the data core (the core folders' own files, not their sub-folders),
    which the instrument may use: a circle through them alone is none with the application."""
    top, _, rest = module.partition("/")
    return top == "platform" or (top in CORE and "/" not in rest)


def is_instrument(module):
    return module.startswith(INSTRUMENT) and "/windows/" not in module


def read_files():
    texts = {}
    for folder, _, files in os.walk(ROOT):
        for name in files:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    texts[path] = f.read()
    return texts


def owners_of(name, declaring, module, texts):
    """The modules whose class a source's definitions of name::... belong to: of the headers that
    declare a class of that name (two namespaces may each have one), those the source or its own
    header includes; all of them when it includes none directly."""
    seen = set(INCLUDE.findall(texts.get(module + ".cpp", ""))) | set(INCLUDE.findall(texts.get(module + ".h", "")))
    if module in declaring:
        return []
    direct = [m for m in declaring if m + ".h" in seen]
    return direct or declaring


def read_graph():
    texts = read_files()
    declared_in = {}
    for path, text in sorted(texts.items()):
        if path.endswith(".h"):
            for name in DECLARED.findall(text):
                declared_in.setdefault(name, []).append(module_of(path))
    edges = {}
    for path, text in texts.items():
        module = module_of(path)
        targets = edges.setdefault(module, set())
        for included in INCLUDE.findall(text):
            if included in texts:
                targets.add(module_of(included))
        if path.endswith(".cpp"):
            for name in set(DEFINED.findall(text)):
                for owner in owners_of(name, declared_in.get(name, []), module, texts):
                    targets.add(owner)
                    edges.setdefault(owner, set()).add(module)
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm without recursion."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in edges:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                result.append(group)
    return result


def main():
    show_all = "--all" in sys.argv[1:]
    tied = []
    for group in strongly_connected(read_graph()):
        instrument = sorted(m for m in group if is_instrument(m))
        application = sorted(m for m in group if not is_instrument(m) and not is_below(m))
        if instrument and application:
            tied.append((instrument, application))
    count = sum(len(i) for i, _ in tied)
    for instrument, application in tied:
        print(f"A circle of {len(instrument)} instrument and {len(application)} application modules:")
        for m in instrument:
            print(f"  {m}")
        if show_all:
            for m in application:
                print(f"    (application) {m}")
    print(f"{count} instrument modules are in a circle with the application.")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main())
