#!/usr/bin/env python3
"""Checks that the hook singletons carry only calls between libraries.

A hook singleton is a class `<Name>Hooks` deriving from Singleton<...> under src/. Each of its
`engine::Event<...> name;` members is raised (`name.Raise(`, or a helper of the hook class
that raises it) and answered (`name.Subscribe(`) somewhere under src/. An event raised and
answered inside one library is a hidden sideways call: the caller should hold a Ref to the
object that answers instead. Each such event is printed as `file:line: ...` and the exit
code is 1. A helper is followed where it is called on the hook (`BattleHooks::Instance().X(`,
`Hooks().X(`, `hooks.X(`); an event name another class also declares is reported, since it
cannot be followed by name.

SIDEWAYS lists the events of that kind that are still waiting for their Ref; the check also
fails when one of them is no longer sideways, so the list stays true. Nothing may be added
to it.

Usage: check_hooks.py [--root DIR]   (default: the repository holding this script; another
tree is checked without the SIDEWAYS list)
"""

import argparse
import re
import sys
from pathlib import Path

HOOK_CLASS = re.compile(r"class\s+(\w+Hooks)\s+(?:final\s+)?:\s*public\s+Singleton<")
EVENT_MEMBER = re.compile(r"^\s*engine::Event<.*>\s+(\w+)\s*;", re.MULTILINE)
ANY_EVENT_MEMBER = re.compile(r"engine::Event<.*>\s+(\w+)\s*[;{=]")
FUNCTION = re.compile(r"(\w+)\s*\((?:[^;{}()]|\([^()]*\))*\)\s*(?:const\s*)?\{")
SOURCE_SUFFIXES = {".h", ".cpp"}

# Still raised and answered in the same library (hook, event): each is to become a Ref. Empty:
# every hook event left runs between libraries.
SIDEWAYS = set()


def library_of(root, path):
    parts = path.relative_to(root / "src").parts
    return parts[0]


def sources(root):
    for path in sorted((root / "src").rglob("*")):
        if path.is_file() and path.suffix in SOURCE_SUFFIXES:
            yield path


def find_hooks(files):
    """{hook class: (header path, [event names])}"""
    hooks = {}
    for path, text in files.items():
        match = HOOK_CLASS.search(text)
        if match and path.suffix == ".h":
            hooks[match.group(1)] = (path, EVENT_MEMBER.findall(text[match.end():]))
    return hooks


def helper_raises(text, events):
    """{helper function name: {events it raises}} for the function bodies in `text`."""
    helpers = {}
    for match in FUNCTION.finditer(text):
        depth, end = 1, match.end()
        while end < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            end += 1
        body = text[match.end():end]
        raised = {name for name in events if re.search(rf"\b{name}\.Raise\(", body)}
        if raised and match.group(1) not in ("if", "for", "while", "switch"):
            helpers.setdefault(match.group(1), set()).update(raised)
    return helpers


def check(root, sideways):
    files = {path: path.read_text(encoding="utf-8") for path in sources(root)}
    hooks = find_hooks(files)
    own_files = {path.with_suffix(suffix) for path, _ in hooks.values() for suffix in (".h", ".cpp")}
    problems = []

    # An event name another class also declares cannot be told apart by name.
    others = {}
    for path, text in files.items():
        if path in own_files:
            continue
        for name in ANY_EVENT_MEMBER.findall(text):
            others.setdefault(name, path)

    seen = set()
    for hook, (header, events) in sorted(hooks.items()):
        own = "".join(files.get(header.with_suffix(s), "") for s in (".h", ".cpp"))
        helpers = helper_raises(own, events)
        for event in events:
            seen.add((hook, event))
            if event in others:
                problems.append(f"{header}: {hook}::{event} has the name of an event in {others[event]}; "
                                "rename one so the check can follow it")
                continue
            callers = [helper for helper, raised in helpers.items() if event in raised]
            raise_calls = [re.compile(rf"\b{event}\.Raise\(")] + [
                re.compile(rf"{hook[:-5]}Hooks?\b.*\.{helper}\(|\bhooks\.{helper}\(|Hooks\(\)\.{helper}\(")
                for helper in callers]
            subscribe = re.compile(rf"\b{event}\.Subscribe\(")
            words = [event] + callers
            raisers, answerers = {}, {}
            for path, text in files.items():
                if path in own_files or not any(word in text for word in words):
                    continue
                for number, line in enumerate(text.splitlines(), 1):
                    if any(pattern.search(line) for pattern in raise_calls):
                        raisers.setdefault(library_of(root, path), (path, number))
                    if subscribe.search(line):
                        answerers.setdefault(library_of(root, path), (path, number))
            same = sorted(set(raisers) & set(answerers))
            known = (hook, event) in sideways
            if same and not known:
                lib = same[0]
                path, number = raisers[lib]
                answer_path, answer_line = answerers[lib]
                problems.append(f"{path.relative_to(root)}:{number}: {hook}::{event} is raised in {lib} "
                                f"and answered in {lib} ({answer_path.relative_to(root)}:{answer_line}); "
                                "give the caller a Ref to the answering object instead")
            if known and not same:
                problems.append(f"{header.relative_to(root)}: {hook}::{event} is no longer raised and "
                                "answered in one library; take it off the check's SIDEWAYS list")
    for hook, event in sorted(sideways - seen):
        problems.append(f"tools/check_hooks.py: {hook}::{event} is gone; take it off the SIDEWAYS list")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    root = args.root.resolve()
    # The list speaks of this repository; another tree (a test fixture) is checked without it.
    repository = Path(__file__).resolve().parent.parent
    problems = check(root, SIDEWAYS if root == repository else set())
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
