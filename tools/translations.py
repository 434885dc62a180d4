#!/usr/bin/env python3
"""Moves the texts of data/gamesettings.xml to and from translation tables.

  translations.py export TABLE [--all]
      Writes "path<TAB>English" for every text element whose other languages
      still copy the English text (every element with --all).
  translations.py merge TABLE LANG FILE...
      FILE holds one "N|text" line per line N of TABLE, in language LANG; the
      texts replace that language's entries of the elements with the same path
      and English text. Only the contents of the "text" lines change.

A translation that does not keep the English placeholders and colour markup
is refused.
"""

import re
import sys
import xml.parsers.expat
from xml.sax.saxutils import escape

DATA = "data/gamesettings.xml"
TOKENS = re.compile(r"\{\d+\}|\[[0-9A-Fa-f]{6}\]|\[-\]")


def read_elements(path=DATA):
    """Every element with text children: (path, {lang: (line, text)})."""
    with open(path, "rb") as f:
        data = f.read()
    parser = xml.parsers.expat.ParserCreate("utf-8")
    stack, elements = [], []

    def start(name, attrs):
        # name, lang, line, character data, the element's record once it has texts
        stack.append([name, attrs.get("lang"), parser.CurrentLineNumber, [], None])

    def end(name):
        tag, lang, line, chars, _ = stack.pop()
        if tag == "text" and stack:
            parent = stack[-1]
            if parent[4] is None:
                parent[4] = ("/".join(s[0] for s in stack[1:]), {})
                elements.append(parent[4])
            parent[4][1][lang] = (line, "".join(chars))

    def chars(text):
        if stack:
            stack[-1][3].append(text)

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = chars
    parser.Parse(data, True)
    return elements


def tokens(text):
    return sorted(TOKENS.findall(text))


def export(table, everything):
    with open(table, "w", encoding="utf-8") as out:
        for path, texts in read_elements():
            english = texts["en"][1]
            copies = all(t == english for lang, (_, t) in texts.items() if lang != "en")
            if everything or copies:
                out.write(path + "\t" + english.replace("\n", "\\n") + "\n")


def merge(table, lang, files):
    with open(table, encoding="utf-8") as f:
        keys = [tuple(line.rstrip("\n").split("\t", 1)) for line in f]
    wanted = {}
    for name in files:
        with open(name, encoding="utf-8") as f:
            for line in f:
                if not line.strip():
                    continue
                number, text = line.rstrip("\n").split("|", 1)
                path, english = keys[int(number) - 1]
                english = english.replace("\\n", "\n")
                text = text.replace("\\n", "\n")
                if tokens(text) != tokens(english):
                    sys.exit(f"{name}:{number}: placeholders or markup differ from '{english}'")
                wanted[(path, english)] = text
    with open(DATA, encoding="utf-8") as f:
        lines = f.readlines()
    changed = 0
    for path, texts in read_elements():
        text = wanted.get((path, texts["en"][1]))
        if text is None or lang not in texts:
            continue
        at = texts[lang][0] - 1
        entry = re.compile(r'(<text lang="' + re.escape(lang) + r'">).*?(</text>)')
        new = entry.sub(lambda m: m.group(1) + escape(text) + m.group(2), lines[at], count=1)
        if new != lines[at]:
            lines[at] = new
            changed += 1
    with open(DATA, "w", encoding="utf-8") as f:
        f.writelines(lines)
    print(f"{lang}: {changed} texts changed")


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "export":
        export(args[1], "--all" in args)
    elif len(args) >= 4 and args[0] == "merge":
        merge(args[1], args[2], args[3:])
    else:
        sys.exit(__doc__)
