"""Checks the object pictures that `zentrova --export-object` writes with
independent readers: librsvg's rsvg-convert for SVG, Pillow for PNG; and that
`zentrova --convert` reads the document back out of them.

Usage: check_object.py ZENTROVA_EXE DOCUMENT WORK_DIR
DOCUMENT is two A4 pages with a yellow text box from (150, 250) to (260, 320)
millimetres: the object's extent is 260 x 594 mm.
"""
import os
import subprocess
import sys

from PIL import Image

YELLOW = (255, 255, 0)


def run(exe, *args):
    # No display at all: the command must find its own way to fonts.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([exe, *args], capture_output=True, text=True, timeout=120, env=env)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    exe, document, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))

    original = os.path.join(work, "original.xml")
    result = run(exe, "--convert", document, original)
    check(result.returncode == 0, f"convert exited {result.returncode}: {result.stderr}")

    # SVG: sized in millimetres from the extent; rendered by librsvg at 25.4
    # dots per inch, one pixel is one millimetre.
    svg = os.path.join(work, "object.svg")
    result = run(exe, "--export-object", svg, document)
    check(result.returncode == 0, f"SVG object exited {result.returncode}: {result.stderr}")
    check(b'width="260mm" height="594mm"' in read(svg), "SVG size in millimetres")
    rendered = os.path.join(work, "object-svg.png")
    converted = subprocess.run(["rsvg-convert", "-d", "25.4", "-p", "25.4", "-b", "white", "-o", rendered, svg],
                               capture_output=True, text=True)
    check(converted.returncode == 0, f"rsvg-convert: {converted.stderr}")
    with Image.open(rendered) as image:
        check(image.size == (260, 594), f"rendered SVG size {image.size}")
        rgb = image.convert("RGB")
        # The box beyond the first page's right edge and bottom shows.
        check(rgb.getpixel((240, 300)) == YELLOW, f"SVG beyond the page {rgb.getpixel((240, 300))}")
        check(rgb.getpixel((100, 400)) == (255, 255, 255), f"SVG empty area {rgb.getpixel((100, 400))}")

    # PNG: 150 pixels per inch, recorded in the file with the document text.
    png = os.path.join(work, "object.png")
    result = run(exe, "--export-object", png, document)
    check(result.returncode == 0, f"PNG object exited {result.returncode}: {result.stderr}")
    with Image.open(png) as image:
        check(image.format == "PNG", f"format {image.format}")
        check(image.size == (1535, 3508), f"PNG size {image.size}")
        dpi = image.info.get("dpi", (0, 0))
        check(abs(dpi[0] - 150) < 0.1 and abs(dpi[1] - 150) < 0.1, f"PNG resolution {dpi}")
        check(image.text.get("Zentrova Document", "").encode() == read(original), "PNG text is the document")
        rgb = image.convert("RGB")
        check(rgb.getpixel((1417, 1772)) == YELLOW, f"PNG beyond the page {rgb.getpixel((1417, 1772))}")

    # Both read back to the very same document text.
    for picture in (svg, png):
        back = picture + ".xml"
        result = run(exe, "--convert", picture, back)
        check(result.returncode == 0, f"convert {picture} exited {result.returncode}: {result.stderr}")
        check(read(back) == read(original), f"{picture} does not give the document back")

    # A picture of the page alone carries no document and is refused by name.
    plain = os.path.join(work, "plain.png")
    result = run(exe, "--export", plain, document)
    check(result.returncode == 0, f"plain export exited {result.returncode}: {result.stderr}")
    result = run(exe, "--convert", plain, os.path.join(work, "never.zvd"))
    check(result.returncode == 1 and plain in result.stderr, f"foreign picture: {result.returncode} {result.stderr}")
    check(not os.path.exists(os.path.join(work, "never.zvd")), "a refused picture wrote a file")

    # A thumbnail of the first page, at most 128 pixels a side.
    thumb = os.path.join(work, "thumb.png")
    result = run(exe, "--thumbnail", document, thumb, "128")
    check(result.returncode == 0, f"thumbnail exited {result.returncode}: {result.stderr}")
    with Image.open(thumb) as image:
        check(image.size == (91, 128), f"thumbnail size {image.size}")
    result = run(exe, "--thumbnail", svg, thumb, "0")
    check(result.returncode == 2, f"thumbnail of size 0 exited {result.returncode}")
    print("object pictures OK")


if __name__ == "__main__":
    main()
