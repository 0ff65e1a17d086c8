#!/usr/bin/python3
# Writes a real page as a seed of the page fuzz target, which reads one entry
# only: each stylesheet that the page links, with the stylesheets that it
# imports, goes into a STYLE element where its LINK was, so that the seed
# still runs the whole cascade.
#
#     fuzz/seeds/inline_stylesheets.py PAGE OUTPUT
import os
import re
import sys

link = re.compile(r"<link\b[^>]*>", re.I)
attribute = re.compile(r"""\b(rel|href|media)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))""", re.I)
import_rule = re.compile(r"""@import\s+(?:url\(\s*)?["']?([^"')\s;]+)["']?\s*\)?[^;]*;""", re.I)


def stylesheet(path, seen):
    if path in seen or not os.path.isfile(path):
        return ""
    seen.add(path)
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    folder = os.path.dirname(path)
    return import_rule.sub(
        lambda m: stylesheet(os.path.normpath(os.path.join(folder, m.group(1).split("?")[0])), seen), text)


def inline(match, folder):
    found = {m.group(1).lower(): m.group(2) or m.group(3) or m.group(4) for m in attribute.finditer(match.group(0))}
    if found.get("rel", "").lower() != "stylesheet" or "href" not in found:
        return match.group(0)
    css = stylesheet(os.path.normpath(os.path.join(folder, found["href"].split("?")[0])), set())
    media = ' media="%s"' % found["media"] if "media" in found else ""
    return "<style%s>\n%s</style>" % (media, css)


page, output = sys.argv[1], sys.argv[2]
with open(page, "rb") as f:
    text = f.read().decode("latin-1")
folder = os.path.dirname(page)
with open(output, "wb") as f:
    f.write(link.sub(lambda m: inline(m, folder), text).encode("latin-1", errors="replace"))
