"""Checks the puzzle files and page series that the headless commands write.

The crossword files are read back by an independent parser from the npm
registry (installed into WORK_DIR on first use; skipped where node or npm is
missing). The PNG pages are measured with Pillow.

Usage: check_interchange.py ZENTROVA_EXE DATA_DIR WORK_DIR
DATA_DIR/three-pages.xml holds a crossword on page 1, a text box on page 2
and a word search on page 3.
"""
import json
import os
import shutil
import subprocess
import sys

from PIL import Image, ImageOps

PARSER = "@xwordly/xword-parser@1.0.5"
SKIP = 77


def run(exe, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([exe, *args], capture_output=True, text=True, timeout=300, env=env)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def ok(result, what):
    check(result.returncode == 0, f"{what} exited {result.returncode}: {result.stderr}")


# The crossword of three-pages.xml as the parser should see it.
BLOCKS = ["....##.", "##.#.#.", "#......", ".#.#.#.", "......#", ".#.#.##", ".##...."]
ACROSS = [[1, "Café order"], [5, "Second across"], [7, "Third across &amp; more"], [8, "Fourth &lt;across&gt;"]]
DOWN = [[2, "Third down"], [3, "First down"], [4, "Fourth down"], [6, "Second down"]]


def expected_solution():
    return [["#" if BLOCKS[y][x] == "#" else chr(65 + (x * 5 + y * 3) % 26) for x in range(7)] for y in range(7)]


def install_parser(work):
    if not shutil.which("node") or not shutil.which("npm"):
        return None
    where = os.path.join(work, "npm")
    if not os.path.isdir(os.path.join(where, "node_modules", "@xwordly", "xword-parser")):
        os.makedirs(where, exist_ok=True)
        result = subprocess.run(["npm", "install", "--prefix", where, "--no-audit", "--no-fund", PARSER],
                                capture_output=True, text=True, timeout=600)
        if result.returncode != 0:
            print("npm could not install the parser:", result.stderr[-2000:])
            return None
    return where


def parsed(parser, file):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "read_puzzle.mjs")
    result = subprocess.run(["node", script, parser, file], capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"the parser refused {file}: {result.stderr}")
    return json.loads(result.stdout)


def main():
    exe, data, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    out = os.path.join(work, "out")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    document = os.path.join(data, "three-pages.xml")

    # Every page at 300 pixels per inch: A4 is 2480 x 3508; options stand anywhere.
    pages = os.path.join(out, "page.png")
    ok(run(exe, "--dpi", "300", "--export", pages, document), "PNG export")
    # Each page shows its own items: the crossword at 20 mm, the text box 23 mm
    # below the second page's top, the word search 26 mm below the third's.
    for n, top_mm in ((1, 20), (2, 23), (3, 26)):
        with Image.open(os.path.join(out, f"page-{n}.png")) as image:
            check(image.size == (2480, 3508), f"page {n} is {image.size}")
            drawn = ImageOps.invert(image.convert("L")).getbbox()
            expected = round(top_mm * 300 / 25.4)
            check(drawn is not None and abs(drawn[1] - expected) <= 6, f"page {n} drawn in {drawn}, top {expected}")
    check(not os.path.exists(pages), "a three-page export also wrote the plain name")

    # Puzzles by their place in the document; switches after the file names too.
    ipuz = os.path.join(out, "crossword.ipuz")
    puz = os.path.join(out, "crossword.puz")
    search = os.path.join(out, "search.ipuz")
    ok(run(exe, "--export", ipuz, document), "ipuz export")
    ok(run(exe, "--export", puz, document, "--puzzle", "1"), "puz export")
    ok(run(exe, "--puzzle", "2", "--export", search, document), "word search export")
    with open(search, encoding="utf-8") as f:
        words = json.load(f)
    check(words["kind"] == ["http://ipuz.org/wordsearch#1"], f"kind {words['kind']}")
    check(words["solution"]["DOG"] == {"cells": [[6, 1], [6, 2], [6, 3]]}, f"DOG {words['solution']['DOG']}")
    check(words["puzzle"][4][0] is None, "the cell outside the shape is not omitted")

    refused = run(exe, "--export", os.path.join(out, "search.puz"), document, "--puzzle", "2")
    check(refused.returncode == 1 and "crosswords only" in refused.stderr, f"word search as .puz: {refused.stderr}")
    missing = run(exe, "--export", os.path.join(out, "none.ipuz"), document, "--puzzle", "3")
    check(missing.returncode == 1 and "no puzzle 3" in missing.stderr, f"puzzle 3: {missing.stderr}")
    check(run(exe, "--export", ipuz, document, "--dpi").returncode == 2, "--dpi without a value")

    # Back in: a puzzle file converts to a document and out again unchanged.
    zvd = os.path.join(out, "again.zvd")
    again = os.path.join(out, "again.ipuz")
    ok(run(exe, "--convert", ipuz, zvd), "convert from ipuz")
    ok(run(exe, "--convert", zvd, again), "convert to ipuz")
    with open(ipuz, "rb") as a, open(again, "rb") as b:
        check(a.read() == b.read(), "ipuz -> document -> ipuz changed the file")
    ok(run(exe, "--convert", puz, os.path.join(out, "from-puz.zvd")), "convert from .puz")

    parser = install_parser(work)
    if not parser:
        print("SKIPPED: the independent parser needs node and npm")
        sys.exit(SKIP)
    plain = lambda t: t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">")
    got = parsed(parser, ipuz)
    check((got["width"], got["height"]) == (7, 7), f"ipuz: size {got['width']} x {got['height']}")
    check(got["across"] == ACROSS, f"ipuz: across {got['across']}")
    check(got["down"] == DOWN, f"ipuz: down {got['down']}")
    check(got["solution"] == expected_solution(), f"ipuz: solution {got['solution']}")

    got = parsed(parser, puz)
    check((got["width"], got["height"]) == (7, 7), f".puz: size {got['width']} x {got['height']}")
    check([n for n, _ in got["across"]] == [n for n, _ in ACROSS], f".puz: across {got['across']}")
    check([n for n, _ in got["down"]] == [n for n, _ in DOWN], f".puz: down {got['down']}")
    check(got["solution"] == expected_solution(), f".puz: solution {got['solution']}")
    # The file lists its clues by number, across before down at a shared number.
    # This parser hands them out to every across word first and then to the down
    # words, so its texts are compared in the order it took them from the file.
    in_file = [plain(t) for _, t in sorted(ACROSS + DOWN, key=lambda c: (c[0], c in DOWN))]
    taken = [t for _, t in got["across"]] + [t for _, t in got["down"]]
    check(taken == in_file, f".puz: clues in file order {taken}")
    print("ok")


if __name__ == "__main__":
    main()
