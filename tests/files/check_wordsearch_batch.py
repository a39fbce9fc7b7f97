"""Checks `zentrova --wordsearch`: fifty puzzles into one PDF, read back with
poppler's pdfinfo and pdftotext; a document that reopens; and the inputs it
must refuse without writing anything.

Usage: check_wordsearch_batch.py ZENTROVA_EXE DATA_DIR WORK_DIR
"""
import os
import subprocess
import sys


def run(exe, *args):
    # No display at all: the command must find its own way to fonts.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([exe, *args], capture_output=True, text=True, timeout=1800, env=env)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def page_text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def main():
    exe, data, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    words = os.path.join(data, "wordsearch", "fruit-and-vegetables.txt")

    # Fifty puzzles: 50 puzzle pages, then the solutions four to a page.
    pdf = os.path.join(work, "sheets.pdf")
    result = run(exe, "--wordsearch", words, pdf, "--count", "50", "--size", "15", "--difficulty", "hard",
                 "--seed", "7")
    check(result.returncode == 0, f"exited {result.returncode}: {result.stderr}")
    check("50 of 50 puzzles laid out" in result.stderr, f"no progress on stderr: {result.stderr}")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    check("\nPages:           63\n" in info, f"pdfinfo says:\n{info}")
    first, last = page_text(pdf, 1), page_text(pdf, 50)
    check("Word search 1" in first and "APPLE" in first.upper(), f"page 1 reads:\n{first}")
    check("Word search 50" in last, f"page 50 reads:\n{last}")
    solutions = page_text(pdf, 51)
    check(all(f"Solution {k}" in solutions for k in range(1, 5)), f"page 51 reads:\n{solutions}")
    check("Solution 50" in page_text(pdf, 63), "the last solution is not on the last page")

    # A document, the same for the same seed; it converts like any saved file.
    docs = [os.path.join(work, f"sheet{i}.zvd") for i in (1, 2)]
    for doc in docs:
        result = run(exe, "--wordsearch", words, doc, "--count", "3", "--seed", "99", "--lower")
        check(result.returncode == 0, f"exited {result.returncode}: {result.stderr}")
    xml = [os.path.join(work, f"sheet{i}.xml") for i in (1, 2)]
    for doc, text in zip(docs, xml):
        check(run(exe, "--convert", doc, text).returncode == 0, f"{doc} does not reopen")
    contents = [open(path, encoding="utf-8").read() for path in xml]
    check(contents[0] == contents[1], "the same seed gave different documents")
    check(contents[0].count("<wordsearch ") == 3 and 'forcelowercase="1"' in contents[0], contents[0][:400])

    # Words that cannot all fit: the file is still written, the misses named.
    crowded = os.path.join(work, "crowded.txt")
    with open(crowded, "w", encoding="utf-8") as f:
        f.write("ABCDE\nFGHIJ\nKLMNO\nPQRST\nUVWXY\n01234\n")
    out = os.path.join(work, "crowded.zvd")
    result = run(exe, "--wordsearch", crowded, out, "--size", "5", "--difficulty", "easy", "--seed", "1")
    check(result.returncode == 3, f"crowded exited {result.returncode}: {result.stderr}")
    check("puzzle 1: no place was found for " in result.stderr, result.stderr)
    check(os.path.exists(out), "the crowded document was not written")

    # Refused: nothing written, a clear reason, a non-zero exit.
    empty = os.path.join(work, "empty.txt")
    with open(empty, "w", encoding="utf-8") as f:
        f.write("# nothing but a comment\n\n")
    long_word = os.path.join(work, "long.txt")
    with open(long_word, "w", encoding="utf-8") as f:
        f.write("kiwi\nwatermelons\n")
    bad = [
        (os.path.join(work, "missing.txt"), [], "could not be read: No such file or directory"),
        (empty, [], "holds no words"),
        (long_word, ["--size", "10"], "the word [watermelons] has 11 letters"),
    ]
    for words_file, options, reason in bad:
        out = os.path.join(work, "refused.pdf")
        result = run(exe, "--wordsearch", words_file, out, *options)
        check(result.returncode == 1, f"{words_file} exited {result.returncode}")
        check(reason in result.stderr, f"{words_file}: {result.stderr}")
        check(not os.path.exists(out), f"{words_file} wrote {out}")
    print("ok")


if __name__ == "__main__":
    main()
