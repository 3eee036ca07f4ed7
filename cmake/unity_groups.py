#!/usr/bin/env python3
"""Groups a target's sources for a unity build so that no two files of a group clash.

A unity build compiles several files as one: names a file keeps to itself (an unnamed namespace,
a static function, a macro) meet the files after it in its group. This reads each file's own names
and the names it uses unqualified, and puts a file into a group only when none of the group's own
names appears in it unqualified, and a file with an own name that a project header also declares
only first in a group (a header's declaration that an earlier file brought in would meet them). A file that opens a namespace for all that follows (a
using-directive at file scope) ends its group: what that brings cannot be read off the file.

Usage: unity_groups.py MAX_GROUP_SIZE OUTPUT_LIST SOURCE...
Writes OUTPUT_LIST: one line per source, "<group number>;<path>" ("-;<path>" for a file that
compiles alone).
"""
import os
import re
import sys

KEYWORDS = set("""
alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class concept const
consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept nullptr operator private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union unsigned using
virtual void volatile wchar_t while final override std size_t
""".split())

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\S")
IDENT = re.compile(r"[A-Za-z_]\w*$")
STOPS = {"(", "=", "[", "{", ";", ":"}


NOISE = re.compile(
    r"//[^\n]*"                                          # line comment
    r"|/\*.*?\*/"                                        # block comment
    r'|(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"'  # raw string
    r'|(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"'                  # string
    r"|(?<![\w'])'(?:\\.|[^'\\\n])*'"                     # character (not a digit separator)
    r"|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*",                     # preprocessor line
    re.S | re.M)
DEFINE = re.compile(r"[ \t]*#\s*define\s+([A-Za-z_]\w*)")


def strip(text):
    """Removes comments, literals and preprocessor lines; returns (code, names of its macros)."""
    macros = set()

    def blank(m):
        d = DEFINE.match(m.group(0))
        if d:
            macros.add(d.group(1))
        return ' "" ' if m.group(0)[-1:] in "\"'" and not m.group(0).lstrip().startswith(("#", "/")) else " "

    return NOISE.sub(blank, text), macros


def own_names(tokens, every=False):
    """Names declared at namespace scope inside an unnamed namespace, or static there (with
    every, all names declared at namespace scope)."""
    names, using = set(), False
    stack = []  # 'anon', 'ns' or 'block'
    stmt = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        at_ns_scope = all(s != "block" for s in stack)
        if t == "namespace" and at_ns_scope:
            j = i + 1
            while j < len(tokens) and (IDENT.match(tokens[j]) or tokens[j] == "::"):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                stack.append("anon" if j == i + 1 else "ns")
                i = j + 1
                stmt = []
                continue
        if t == "using" and at_ns_scope and i + 1 < len(tokens) and tokens[i + 1] == "namespace":
            using = True
        if t == "{":
            if at_ns_scope:
                declare(stmt + ["{"], stack, names, every)
            stack.append("block")
            stmt = []
        elif t == "}":
            if stack:
                stack.pop()
            stmt = []
        elif t == ";":
            if at_ns_scope:
                declare(stmt + [";"], stack, names, every)
            stmt = []
        elif at_ns_scope:
            stmt.append(t)
        i += 1
    return names, using


def declare(stmt, stack, names, every=False):
    if not stmt:
        return
    head = stmt[:4]
    # Internal linkage at namespace scope: an unnamed namespace, static, a const or constexpr
    # variable; aliases and using-declarations clash as well.
    local = ("anon" in stack or "static" in head or stmt[0] in ("using", "typedef", "namespace")
             or (("const" in head or "constexpr" in head) and "extern" not in head and "inline" not in head))
    # every: the names of the global namespace alone (a named namespace's need qualifying, or a
    # using-directive, which ends a group anyway).
    if every and "ns" in stack:
        return
    if not local and not every:
        return
    # Every declarator of the statement: the last name before its initializer or parameters
    # ("constexpr int A = 1, B = 2;" declares A and B).
    angle = nest = 0
    last = None
    skipping = False
    for t in stmt:
        if t in ("(", "[", "{"):
            if not skipping and nest == 0 and angle == 0:
                record(last, t, names)
                skipping = True
            nest += 1
        elif t in (")", "]", "}"):
            nest = max(0, nest - 1)
        elif nest:
            continue
        elif t == "<" and not skipping:
            angle += 1
        elif t == ">" and not skipping:
            angle = max(0, angle - 1)
        elif angle:
            continue
        elif t in ("=", ":", ";"):
            if not skipping:
                record(last, t, names)
            skipping = t != ";"
        elif t == ",":
            if not skipping:
                record(last, t, names)
            skipping = False
            last = None
        elif not skipping and IDENT.match(t) and t not in KEYWORDS:
            last = t


def record(name, stop, names):
    # Test and other function-like macros at namespace scope declare nothing of their own.
    if name is None or (stop == "(" and re.match(r"[A-Z][A-Z0-9_]*$", name)):
        return
    names.add(name)


# Macros that Qt's headers define for their own keywords: a file that includes Qt brings them to
# the files after it.
QT_KEYWORD_MACROS = {"forever", "foreach", "signals", "slots", "emit", "Q_FOREVER", "Q_FOREACH"}


def scan(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code, macros = strip(text)
    if re.search(r"^\s*#\s*include\s*<Q", text, re.M):
        macros |= QT_KEYWORD_MACROS
    tokens = TOKEN.findall(code)
    names, using = own_names(tokens)
    # Names a file uses unqualified (a member after "." or "->", or a name after "::", is never met
    # by another file's own names).
    used = {t for k, t in enumerate(tokens) if IDENT.match(t)
            and not (k and tokens[k - 1] in (".", "::")) and not (k > 1 and tokens[k - 2:k] == ["-", ">"])}
    return names | macros, used, using


def header_names(root):
    """Every name the project's headers declare at namespace scope (and their macros): a file's own
    name among them may meet a header's declaration that an earlier file of the group brought in
    (the two would then be ambiguous)."""
    names = set()
    for top in ("src", "tests"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith(".h"):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                        code, macros = strip(f.read())
                    names |= own_names(TOKEN.findall(code), every=True)[0] | macros
    return names


def main():
    size = int(sys.argv[1])
    output = sys.argv[2]
    sources = sys.argv[3:]
    in_headers = header_names(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    groups = []  # [own names of its files, names they use, its files, closed]
    lines = []
    for path in sources:
        try:
            own, used, closes = scan(path)
        except OSError:
            lines.append("-;" + path)
            continue
        placed = None
        # A file with an own name that a header also declares leads a group of its own making.
        candidates = [] if own & in_headers else groups
        for g in candidates:
            if g[3] or len(g[2]) >= size:
                continue
            # An earlier file's own name that this one names unqualified would be met by it; a name of
            # this one's own that an earlier file uses may be one its headers declared (the two
            # would then be ambiguous).
            if g[0] & (used | own) or own & g[1]:
                continue
            placed = g
            break
        if placed is None:
            placed = [set(), set(), [], False]
            groups.append(placed)
        placed[0] |= own
        placed[1] |= used
        placed[2].append(path)
        placed[3] = placed[3] or closes
        lines.append("%d;%s" % (groups.index(placed), path))
    with open(output, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
