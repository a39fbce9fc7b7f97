"""Checks the pictures that `zentrova --export` writes with independent readers:
Pillow for bitmaps, poppler's pdfinfo for PDF, emf2svg for metafiles.

Usage: check_export.py ZENTROVA_EXE DOCUMENT WORK_DIR
DOCUMENT is two A4 pages with text boxes, one reaching past the first page.
"""
import os
import subprocess
import sys

from PIL import Image


def run(exe, *args):
    # No display at all: the command must find its own way to fonts.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([exe, *args], capture_output=True, text=True, timeout=120, env=env)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def main():
    exe, document, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))

    # A4 at 96 pixels per inch, bottom-up rows: the box past the page's
    # bottom-right corner shows in that corner.
    bmp = os.path.join(work, "page.bmp")
    result = run(exe, "--export", bmp, document)
    check(result.returncode == 0, f"bitmap export exited {result.returncode}: {result.stderr}")
    with Image.open(bmp) as image:
        check(image.format == "BMP", f"format {image.format}")
        check(image.size == (794, 1123), f"size {image.size}")
        check(image.mode == "RGB", f"mode {image.mode}")
        check(image.getpixel((790, 1120)) == (255, 255, 0), f"bottom-right {image.getpixel((790, 1120))}")
        check(image.getpixel((5, 5)) == (255, 255, 255), f"top-left {image.getpixel((5, 5))}")

    # Every page, as printed.
    pdf = os.path.join(work, "pages.pdf")
    result = run(exe, "--export", pdf, document)
    check(result.returncode == 0, f"PDF export exited {result.returncode}: {result.stderr}")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    check("\nPages:           2\n" in info, f"pdfinfo says:\n{info}")
    check("595 x 842 pts" in info, f"pdfinfo says:\n{info}")

    # A metafile another program reads, text included.
    emf = os.path.join(work, "page.emf")
    result = run(exe, "--export", emf, document)
    check(result.returncode == 0, f"metafile export exited {result.returncode}: {result.stderr}")
    svg = os.path.join(work, "page.svg")
    converted = subprocess.run(["emf2svg-conv", "-i", emf, "-o", svg], capture_output=True, text=True)
    check(converted.returncode == 0, f"emf2svg-conv: {converted.stderr}")
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    check("First page: Wxyz \u00e9t\u00e9" in text, "the first text is missing from the converted metafile")

    # Failures: a non-zero status, a message, and OUT as it was.
    kept = os.path.join(work, "kept.png")
    with open(kept, "wb") as f:
        f.write(b"old")
    for args, what in [
        (("--export", os.path.join(work, "page.jpg"), document), "an unknown extension"),
        (("--export", kept, os.path.join(work, "missing.zvd")), "a missing document"),
        (("--export", os.path.join(work, "no", "such", "dir.png"), document), "an unwritable target"),
        (("--export", kept), "a missing argument"),
    ]:
        result = run(exe, *args)
        check(result.returncode != 0, f"{what} exited 0")
        check(result.stderr.strip() != "", f"{what} said nothing")
    with open(kept, "rb") as f:
        check(f.read() == b"old", "a failed export changed the existing file")
    leftovers = sorted(set(os.listdir(work)) - {"page.bmp", "pages.pdf", "page.emf", "page.svg", "kept.png"})
    check(leftovers == [], f"left behind: {leftovers}")

    result = run(exe, "--help")
    check(result.returncode == 0 and "--export OUT IN" in result.stdout, "--help does not tell of --export")
    print("export checks passed")


if __name__ == "__main__":
    main()
