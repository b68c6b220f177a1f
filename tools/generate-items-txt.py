#!/usr/bin/env python3
"""Writes a generated items.txt of LINES lines to OUT, shaped as the benchmarks' one (bench/GeneratedCatalogue.h):
groups of ten categories of ten sub-categories of 97 items, names padded to 50 columns, CR LF line ends.
For timing `quillmark-cli count items OUT` against `wc -l OUT` as whole processes."""
import random
import sys

WORDS = ["Gold", "Coin", "Long", "Sword", "Plate", "Helm", "Dagger", "Scale", "Mail", "Ring", "Bone", "Robe",
         "Lantern", "Shield", "Bow", "Arrow", "Potion", "Scroll", "Wand", "Reagent"]


def lines(count):
    rng = random.Random(11)
    written = 0
    group = 0
    while True:
        group += 1
        yield f"G=Group {group}"
        for c in range(10):
            yield f"C=Category {group}.{c}"
            for s in range(10):
                yield f"S=Sub-category {s}"
                for _ in range(97):
                    name = " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 4)))
                    yield f"I={name:<50}{rng.randrange(0x4000):04X}"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: generate-items-txt.py LINES OUT")
    count = int(sys.argv[1])
    with open(sys.argv[2], "w", newline="", encoding="latin-1") as out:
        for n, line in enumerate(lines(count)):
            if n == count:
                break
            out.write(line + "\r\n")


if __name__ == "__main__":
    main()
