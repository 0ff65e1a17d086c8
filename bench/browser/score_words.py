#!/usr/bin/env python3
"""Scores the OCR text of the viewer's first screen against the browser's.

Words are compared as multisets of normalised words (Unicode NFKC, lower
case, runs of letters and digits: an identifier's underscores split it, as
OCR often reads them as spaces, under an underline most of all; single
characters left out, as OCR reads rules, bullets and picture edges as such). Recall is the share of the
browser's words that the viewer's screen holds too, precision the share of
the viewer's words that the browser's holds. Prints a table per set: the
medians and each page's figures, then one line a set for the summary. Where
the page's folder has cells.txt (the words the view lays out on its first
screen, as foliobox_contrast_check --first-screen lists them), it also says
how many of them OCR read off the viewer's screenshot ("ocr"), which tells
how much of a low recall is OCR's own.

Usage: score_words.py PAGES.tsv RESULTS
"""

import collections
import os
import re
import statistics
import sys
import unicodedata

WORD = re.compile(r"[^\W_]+", re.UNICODE)
# Fewer characters than this are OCR's noise more often than words.
SHORTEST_WORD = 2


def words(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            raw = unicodedata.normalize("NFKC", text.read()).lower()
    except FileNotFoundError:
        return None
    return collections.Counter(
        w for w in WORD.findall(raw) if len(w) >= SHORTEST_WORD)


def score(ours, theirs):
    common = sum((ours & theirs).values())
    recall = common / sum(theirs.values()) if theirs else 1.0
    precision = common / sum(ours.values()) if ours else (1.0 if not theirs else 0.0)
    return recall, precision


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pages, results = sys.argv[1], sys.argv[2]
    by_set = collections.OrderedDict()
    with open(pages, encoding="utf-8") as listing:
        for line in listing:
            name, page_id = line.rstrip("\n").split("\t")[:2]
            folder = os.path.join(results, name, page_id)
            ours, theirs = words(folder + "/viewer.txt"), words(folder + "/browser.txt")
            if ours is None or theirs is None:
                continue
            cells = words(folder + "/cells.txt")
            ocr = score(ours, cells)[0] if cells else None
            by_set.setdefault(name, []).append(
                (page_id, *score(ours, theirs), sum(ours.values()), sum(theirs.values()), ocr))
    summary = []
    for name, rows in by_set.items():
        recall = statistics.median(r[1] for r in rows)
        precision = statistics.median(r[2] for r in rows)
        read = [r[5] for r in rows if r[5] is not None]
        ocr = statistics.median(read) if read else None
        summary.append((name, recall, precision, len(rows), ocr))
        print(f"{name}: median recall {recall:.2f}, precision {precision:.2f} ({len(rows)} pages)")
        for page_id, r, p, n_ours, n_theirs, read in rows:
            print(f"    {page_id:44} recall {r:.2f}  precision {p:.2f}  "
                  f"words {n_ours:5} ours, {n_theirs:5} browser's" +
                  (f"  ocr {read:.2f}" if read is not None else ""))
    print()
    print(f"{'set':20} {'recall':>7} {'precision':>10} {'pages':>6} {'ocr':>5}")
    for name, recall, precision, count, ocr in summary:
        print(f"{name:20} {recall:7.2f} {precision:10.2f} {count:6}" +
              (f" {ocr:5.2f}" if ocr is not None else ""))


if __name__ == "__main__":
    main()
