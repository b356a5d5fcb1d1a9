#!/usr/bin/env python3
"""Draws a fixed random sample of dictionary entries for judging, and totals
the judgements.

  judge_sample.py draw --data DIR --draw N --count K --out PREFIX
      Writes PREFIX-en.tsv (English -> Turkish) and PREFIX-tr.tsv (Turkish ->
      English): K headwords of each side, drawn with Python's random.Random(N)
      from the whole index, every translation on a line of its own:

          VERDICT <TAB> headword <TAB> translation

      VERDICT starts as "clean"; the judge changes it to "junk" (not a
      translation: run-on text, a fragment, a grammar note, a typo), "wrong"
      (a translation of something else) or "label" (a wrong usage label).
      A headword without translations gets one line with an empty translation.

  judge_sample.py tally FILE...
      Prints, per file, the lines and entries judged, the lines by verdict and
      the share of entries whose every line is clean.

The database is read through quillon-dict's batch mode, so what is judged is
what the program shows. The draw number is part of the sample's name: a sample
judged after a change must use a draw number the change was not tuned on.
"""

import argparse
import collections
import os
import random
import subprocess
import sys

ENGLISH, TURKISH = 1, 11
CODE_PAGE = {ENGLISH: "cp1252", TURKISH: "cp1254"}
VERDICTS = ("clean", "junk", "wrong", "label")


def batch(tool, data, commands):
    """Runs quillon-dict --batch; one answer line per command, as bytes."""
    text = "".join(c + "\n" for c in commands).encode("latin-1")
    out = subprocess.run([tool, "--data", data, "--batch"], input=text, stdout=subprocess.PIPE,
                         check=True).stdout
    answers = out.split(b"\n")[: len(commands)]
    if len(answers) != len(commands):
        sys.exit("quillon-dict answered %d of %d commands" % (len(answers), len(commands)))
    return answers


def draw(args):
    tool = args.tool or os.path.join(os.path.dirname(os.path.abspath(args.data)), "tools", "quillon-dict")
    rng = random.Random(args.draw)
    for side, suffix in ((ENGLISH, "en"), (TURKISH, "tr")):
        other = TURKISH if side == ENGLISH else ENGLISH
        count = int(batch(tool, args.data, ["count\t%d" % side])[0])
        picks = sorted(rng.sample(range(count), args.count))
        commands = []
        for n in picks:
            commands += ["headword\t%d\t%d" % (side, n), "translate\t%d\t%d\t%d" % (side, other, n)]
        answers = batch(tool, args.data, commands)
        with open("%s-%s.tsv" % (args.out, suffix), "w", encoding="utf-8") as f:
            f.write("# draw %d, %d of %d headwords; verdicts: %s\n" % (args.draw, args.count, count,
                                                                     ", ".join(VERDICTS)))
            for i in range(len(picks)):
                headword = answers[2 * i].decode(CODE_PAGE[side])
                fields = answers[2 * i + 1].split(b"\t")
                texts = [t.decode(CODE_PAGE[other]) for t in fields[3::2]]
                for text in texts or [""]:
                    f.write("clean\t%s\t%s\n" % (headword, text))


def tally(args):
    for path in args.files:
        lines = collections.Counter()
        entries = collections.OrderedDict()
        with open(path, encoding="utf-8") as f:
            for row in f:
                if row.startswith("#") or not row.strip():
                    continue
                verdict, headword, _ = row.rstrip("\n").split("\t", 2)
                if verdict not in VERDICTS:
                    sys.exit("%s: unknown verdict %r" % (path, verdict))
                lines[verdict] += 1
                entries[headword] = entries.get(headword, True) and verdict == "clean"
        total = sum(lines.values())
        clean_entries = sum(entries.values())
        print("%s: %d entries, %d lines" % (path, len(entries), total))
        print("  lines: " + ", ".join("%s %d" % (v, lines[v]) for v in VERDICTS))
        print("  clean lines %.1f %%, clean entries %d of %d = %.1f %%" %
              (100.0 * lines["clean"] / max(total, 1), clean_entries, len(entries),
               100.0 * clean_entries / max(len(entries), 1)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    d = sub.add_parser("draw")
    d.add_argument("--data", required=True, help="the database folder")
    d.add_argument("--tool", help="quillon-dict (default: tools/quillon-dict beside DIR)")
    d.add_argument("--draw", type=int, required=True)
    d.add_argument("--count", type=int, default=100)
    d.add_argument("--out", required=True, help="prefix of the two sample files")
    t = sub.add_parser("tally")
    t.add_argument("files", nargs="+")
    args = parser.parse_args()
    draw(args) if args.command == "draw" else tally(args)


if __name__ == "__main__":
    main()
