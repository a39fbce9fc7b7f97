#!/usr/bin/env python3
"""Writes the input on which a fill searches long over a large alphabet: a word
list of random words over thousands of CJK letters, and an empty 7 x 7
pattern without blocks as an .ipuz (seven words across, seven down). So few
words agree at every crossing that the search runs until its time limit,
which shows whether its memory stays bounded:

    python3 bench/cjk_fill_input.py DIR [WORDS] [LETTERS] [SEED]
    /usr/bin/time -v zentrova --fill DIR/pattern.ipuz out.zvd \\
        --words DIR/words.txt --time-limit 240

Defaults: 300000 words over 6000 letters (from U+4E00), seed 1; the words
are of the pattern's length, 7 letters, no word twice.
Nothing in the build or the tests uses this."""
import json
import os
import random
import sys

# '.' a letter square, '#' a block.
PATTERN = ["......."] * 7
LENGTHS = (7,)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300000
    letters = int(sys.argv[3]) if len(sys.argv) > 3 else 6000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    alphabet = [chr(0x4E00 + i) for i in range(letters)]
    os.makedirs(folder, exist_ok=True)

    words = set()
    while len(words) < count:
        length = LENGTHS[len(words) % len(LENGTHS)]
        words.add("".join(rng.choice(alphabet) for _ in range(length)))
    with open(os.path.join(folder, "words.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(sorted(words)) + "\n")

    puzzle = [["#" if c == "#" else 0 for c in row] for row in PATTERN]
    ipuz = {
        "version": "http://ipuz.org/v1",
        "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": len(PATTERN[0]), "height": len(PATTERN)},
        "puzzle": puzzle,
    }
    with open(os.path.join(folder, "pattern.ipuz"), "w", encoding="utf-8") as out:
        json.dump(ipuz, out)


if __name__ == "__main__":
    main()
