#!/usr/bin/env python3
"""Reads the output of runs of foliobox_page_bench and prints, for each page,
its time to show: the viewer's threaded preparation plus the toolkit's parse
and layout, the best over the runs given (other work on the machine only
ever adds). With two groups of runs (BEFORE... -- AFTER...) it prints both
and the ratio after / before, which must stay below 1.10, then the
geometric mean of the ratios of the pages of a quarter MiB or more: with the
same build on both sides, single pages came out 0.90 to 1.13 on a loaded
machine, their mean 1.03: a mean over 1.05 or a large page over 1.10 is worth a second look.

Usage: page_times.py RUN.txt... [-- RUN.txt...]
"""

import math
import re
import sys

# Pages smaller than this show in a few milliseconds, where the noise is
# largest; the mean leaves them out.
SMALLEST_MEAN_MIB = 0.25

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
                    best[name] = min(best.get(name, (shown, 0))[0], shown), float(match.group(2))
    return best


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    before_paths = args[:args.index("--")] if "--" in args else args
    after_paths = args[args.index("--") + 1:] if "--" in args else []
    before = best_times(before_paths)
    after = best_times(after_paths) if after_paths else {}
    logs = []
    for name, (seconds, mib) in before.items():
        if name in after:
            ratio = after[name][0] / seconds
            flag = "" if ratio < 1.10 else "  OVER 10%"
            print(f"{name:42} before {seconds:6.3f} s  after {after[name][0]:6.3f} s  "
                  f"x{ratio:4.2f}{flag}")
            if mib >= SMALLEST_MEAN_MIB:
                logs.append(math.log(ratio))
        else:
            print(f"{name:42} {seconds:6.3f} s")
    if logs:
        print(f"geometric mean of the ratios, {len(logs)} pages of {SMALLEST_MEAN_MIB} MiB or more: "
              f"x{math.exp(sum(logs) / len(logs)):4.2f}")


if __name__ == "__main__":
    main()
