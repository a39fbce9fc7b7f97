#!/usr/bin/env python3
"""Writes big-21x21.ipuz: a 21 x 21 crossword with 140 clues of varied length,
each holding a marker (Q001 ... Q140) that a check of the printed page can
find. Blocks stand in a symmetric pattern grown by a seeded search."""
import json
import random

N, WANTED = 21, 140
WORDS = ("river stone quiet garden lantern harbour meadow whisper copper violin thunder pepper "
         "orchard compass marble feather winter saddle candle timber silver basket ladder mirror").split()


def runs(white):
    out = []
    for down in (False, True):
        for a in range(N):
            b = 0
            while b < N:
                x, y = (a, b) if down else (b, a)
                if white[y][x]:
                    start = b
                    while b < N and white[(b if down else a)][(a if down else b)]:
                        b += 1
                    if b - start >= 2:
                        out.append((down, (a, start) if down else (start, a), b - start))
                else:
                    b += 1
    return out


def acceptable(white, words):
    """Every white square in a word, every word of three squares or more."""
    if any(n < 3 for *_, n in words):
        return False
    covered = {(sx + (k if not d else 0), sy + (k if d else 0)) for d, (sx, sy), n in words for k in range(n)}
    return all((x, y) in covered for y in range(N) for x in range(N) if white[y][x])


rng = random.Random(7)
words, tries = [], 0
while len(words) != WANTED:
    if tries % 3000 == 0:  # stuck short of the count: start again
        white = [[True] * N for _ in range(N)]
        words = runs(white)
    tries += 1
    x, y = rng.randrange(N), rng.randrange(N)
    if not white[y][x]:
        continue
    white[y][x] = white[N - 1 - y][N - 1 - x] = False
    trial = runs(white)
    if len(trial) > WANTED or not acceptable(white, trial):
        white[y][x] = white[N - 1 - y][N - 1 - x] = True
    else:
        words = trial

# Numbers in reading order, as the format expects.
starts = sorted({(sy, sx) for _, (sx, sy), _ in words})
number = {(sx, sy): i + 1 for i, (sy, sx) in enumerate(starts)}
letters = [[rng.choice("ABCDEFGHIKLMNOPRSTUW") if white[y][x] else "#" for x in range(N)] for y in range(N)]
puzzle = [[number.get((x, y), 0) if white[y][x] else "#" for x in range(N)] for y in range(N)]
clues = {"Across": [], "Down": []}
marker = 0
for down in (False, True):
    for d, (sx, sy), n in sorted(words, key=lambda w: number[w[1]]):
        if d != down:
            continue
        marker += 1
        text = " ".join(rng.choice(WORDS) for _ in range(rng.randrange(2, 11)))
        clues["Down" if down else "Across"].append([number[(sx, sy)], f"Q{marker:03d} {text.capitalize()}"])

doc = {"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
       "title": "Twenty-One Squared", "author": "Hand-made test puzzle",
       "copyright": "No rights reserved", "notes": "Every clue holds a marker from Q001 to Q140.",
       "dimensions": {"width": N, "height": N}, "puzzle": puzzle, "solution": letters, "clues": clues}
with open("big-21x21.ipuz", "w", encoding="utf-8") as f:
    json.dump(doc, f, ensure_ascii=False, indent=1)
print(len(words), "words")
