#!/usr/bin/env python3
"""Makes a document package of each page of the sample (doc-sets.tsv).

For every page it writes OUT/SET/NN-NAME/foliobox.bin, whose main.htm is the
page, with the stylesheets and pictures it names (and what those stylesheets
import or name with url()) beside it at their own paths under the set's
folder. A page in a subfolder becomes main.htm at the package's top, so its
relative links and sources are rewritten to start from the set's folder
(../_static/x.css in library/os.html becomes _static/x.css); url() in the
page's own style elements is not (no page of the sample in a subfolder has
one). OUT/pages.tsv
lists every page made: set, page id, language, package, the original page.

Usage: doc_sets.py OUT [SET...]
"""

import os
import posixpath
import re
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

# href="..." and src="..." in the page, and url(...) and @import in its
# stylesheets: what makes the page's first screen. Other pages it links to
# stay out of the package, since only the first screen is compared.
ATTRIBUTE = re.compile(rb"""(\b(?:href|src)\s*=\s*)(["'])([^"']*)\2""", re.IGNORECASE)
CSS_URL = re.compile(rb"""url\(\s*["']?([^"')]+)["']?\s*\)|@import\s+["']([^"']+)["']""")
# Pages of other folders are not needed; stylesheets, pictures and fonts are.
RESOURCE_ENDINGS = (".css", ".png", ".gif", ".jpg", ".jpeg", ".svg", ".ico", ".bmp", ".xpm",
                    ".woff", ".woff2", ".ttf", ".otf")


def read_sets(wanted):
    sets = []
    with open(os.path.join(HERE, "doc-sets.tsv"), encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            name, package, root, language, pages = line.rstrip("\n").split("\t")
            if not wanted or name in wanted:
                sets.append((name, package, root, language, pages.split()))
    return sets


def is_relative(url):
    return url and not re.match(r"^([a-zA-Z][a-zA-Z0-9+.-]*:|/|#)", url)


def split_url(url):
    """The path of a relative URL, and what follows it (?query, #fragment)."""
    cut = min([i for i in (url.find("?"), url.find("#")) if i >= 0] or [len(url)])
    return url[:cut], url[cut:]


def resources_of(data, base, root, found):
    """Adds to found the files under root that data (at folder base) names."""
    for match in ATTRIBUTE.finditer(data):
        add_resource(match.group(3), base, root, found)
    for match in CSS_URL.finditer(data):
        add_resource(match.group(1) or match.group(2), base, root, found)


def add_resource(raw, base, root, found):
    url = raw.decode("latin-1").strip()
    if not is_relative(url):
        return
    path = posixpath.normpath(posixpath.join(base, split_url(url)[0]))
    if path.startswith("..") or path in found:
        return
    if not path.lower().endswith(RESOURCE_ENDINGS) or not os.path.isfile(os.path.join(root, path)):
        return
    found.add(path)
    if path.lower().endswith(".css"):
        with open(os.path.join(root, path), "rb") as sheet:
            resources_of(sheet.read(), posixpath.dirname(path), root, found)


def rebased(page, base):
    """The page with its relative URLs starting from the set's folder."""
    if not base:
        return page

    def rebase(match):
        url = match.group(3).decode("latin-1")
        if not is_relative(url):
            return match.group(0)
        path, rest = split_url(url)
        new = posixpath.normpath(posixpath.join(base, path)) if path else ""
        return match.group(1) + match.group(2) + (new + rest).encode("latin-1") + match.group(2)

    return ATTRIBUTE.sub(rebase, page)


def make_package(root, entry, folder):
    with open(os.path.join(root, entry), "rb") as source:
        page = source.read()
    base = posixpath.dirname(entry)
    found = set()
    resources_of(page, base, root, found)
    os.makedirs(folder, exist_ok=True)
    package = os.path.join(folder, "foliobox.bin")
    with zipfile.ZipFile(package, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("main.htm", rebased(page, base))
        for path in sorted(found):
            archive.write(os.path.join(root, path), path)
    return package


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = os.path.abspath(sys.argv[1])
    os.makedirs(out, exist_ok=True)
    rows = []
    for name, _package, root, language, pages in read_sets(set(sys.argv[2:])):
        for number, entry in enumerate(pages, 1):
            if not os.path.isfile(os.path.join(root, entry)):
                print(f"{name}: {entry} is missing from {root}", file=sys.stderr)
                continue
            page_id = "%02d-%s" % (number, re.sub(r"[^A-Za-z0-9.-]+", "_", entry))
            package = make_package(root, entry, os.path.join(out, name, page_id))
            rows.append((name, page_id, language, package, os.path.join(root, entry)))
    with open(os.path.join(out, "pages.tsv"), "w", encoding="utf-8") as listing:
        for row in rows:
            listing.write("\t".join(row) + "\n")
    print(f"{len(rows)} packages in {out}")


if __name__ == "__main__":
    main()
