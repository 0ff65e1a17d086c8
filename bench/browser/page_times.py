#!/usr/bin/env python3
"""Reads the output of runs of foliobox_page_bench and prints, for each page,
its time to show: the viewer's threaded preparation plus the toolkit's parse
and layout, the best over the runs given (other work on the machine only
ever adds). With two groups of runs (BEFORE... -- AFTER...) it prints both
and the ratio after / before, which must stay below 1.10.

Usage: page_times.py RUN.txt... [-- RUN.txt...]
"""

import re
import sys

ROW = re.compile(r"^  (\S.*?)\s+(\d+\.\d+) MiB  prepare\s+(\d+\.\d+) s, threaded\s+(\d+\.\d+) s"
                 r".*toolkit\s+(\d+\.\d+) s")


def best_times(paths):
    best = {}
    for path in paths:
        with open(path, encoding="utf-8") as run:
            for line in run:
                match = ROW.match(line)
                if match:
                    name = "%s (%s MiB)" % (match.group(1), match.group(2))
                    shown = float(match.group(4)) + float(match.group(5))
                    best[name] = min(best.get(name, shown), shown)
    return best


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    before_paths = args[:args.index("--")] if "--" in args else args
    after_paths = args[args.index("--") + 1:] if "--" in args else []
    before = best_times(before_paths)
    after = best_times(after_paths) if after_paths else {}
    for name, seconds in before.items():
        if name in after:
            ratio = after[name] / seconds
            flag = "" if ratio < 1.10 else "  OVER 10%"
            print(f"{name:42} before {seconds:6.3f} s  after {after[name]:6.3f} s  "
                  f"x{ratio:4.2f}{flag}")
        else:
            print(f"{name:42} {seconds:6.3f} s")


if __name__ == "__main__":
    main()
