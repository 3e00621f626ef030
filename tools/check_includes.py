#!/usr/bin/env python3
"""Checks that includes between the game libraries point down only.

The library order is the one line of docs/architecture.md made of library names joined by
" ← " (lowest first). It must equal the `foreach(dir IN ITEMS ...)` list of the top
CMakeLists.txt, so the map and the build cannot drift apart.

Every .h/.cpp below src/<lib>/ may include "<other>/..." only for libraries at or below <lib>
(src/engine/sdl, src/engine/immediate and the engine's other folders are all `engine`). A tool
under tools/<name>/ with a CMakeLists.txt may include the libraries it links and those below.
Each upward include is printed as `file:line: ...` and the exit code is 1.

Usage: check_includes.py [--root DIR]   (default: the repository holding this script)
"""

import argparse
import re
import sys
from pathlib import Path

ORDER_LINE = re.compile(r"^\s*(\w+(?:\s+←\s+\w+)+)\s*$")
FOREACH = re.compile(r"foreach\(\s*dir\s+IN\s+ITEMS\s+([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](([A-Za-z_]\w*)/[^>"]*)[>"]')
LINKS = re.compile(r"target_link_libraries\(\s*\S+\s+(?:PRIVATE|PUBLIC|INTERFACE)?([^)]*)\)")
# CMake targets whose name differs from their src/ folder.
TARGET_FOLDER = {"debug_lib": "debug", "app_lib": "app", "engine_sdl": "engine"}
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


class CheckError(Exception):
    """A broken map: the order cannot be read, or disagrees with the build."""


def read_doc_order(root):
    doc = root / "docs" / "architecture.md"
    if not doc.is_file():
        raise CheckError(f"{doc}: missing (it holds the library order)")
    found = []
    for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), 1):
        match = ORDER_LINE.match(line)
        if match:
            found.append((number, [name.strip() for name in match.group(1).split("←")]))
    if len(found) != 1:
        raise CheckError(f"{doc}: expected one line 'lib ← lib ← ...' with the library order, "
                         f"found {len(found)}")
    return found[0][1]


def read_cmake_order(root):
    cmake = root / "CMakeLists.txt"
    match = FOREACH.search(cmake.read_text(encoding="utf-8"))
    if not match:
        raise CheckError(f"{cmake}: no 'foreach(dir IN ITEMS ...)' listing the libraries")
    return match.group(1).split()


def sources(folder):
    for path in sorted(folder.rglob("*")):
        if path.is_file() and path.suffix in SOURCE_SUFFIXES:
            yield path


def upward_includes(root, folder, allowed, rank, owner):
    """Yields one message per include in `folder` of a library ranked above `allowed`."""
    for path in sources(folder):
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(2) not in rank:
                continue
            header, library = match.group(1), match.group(2)
            if rank[library] > allowed:
                yield (f"{path.relative_to(root)}:{number}: {owner} includes {header}, "
                       f"but {library} is above it")


def tool_levels(root, rank):
    """(folder, highest rank it may include) for each tools/<name>/ built by CMake."""
    for cmake in sorted((root / "tools").glob("*/CMakeLists.txt")):
        linked = []
        for match in LINKS.finditer(cmake.read_text(encoding="utf-8")):
            for target in match.group(1).split():
                folder = TARGET_FOLDER.get(target, target)
                if folder in rank:
                    linked.append(rank[folder])
        if linked:
            yield cmake.parent, max(linked)


def check(root):
    order = read_doc_order(root)
    cmake_order = read_cmake_order(root)
    if order != cmake_order:
        raise CheckError("docs/architecture.md orders the libraries " + " ← ".join(order) +
                         " but CMakeLists.txt builds " + " ← ".join(cmake_order))
    rank = {name: index for index, name in enumerate(order)}
    problems = []
    for name in order:
        folder = root / "src" / name
        if folder.is_dir():
            problems += upward_includes(root, folder, rank[name], rank, name)
    for folder, level in tool_levels(root, rank):
        problems += upward_includes(root, folder, level, rank, f"tools/{folder.name}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    try:
        problems = check(args.root.resolve())
    except CheckError as error:
        print(f"check_includes: {error}", file=sys.stderr)
        return 1
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_includes: {len(problems)} upward include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
