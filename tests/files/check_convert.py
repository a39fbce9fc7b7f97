"""Checks the documents that `zentrova --convert` writes with an independent compound-file reader.

Usage: check_convert.py ZENTROVA_EXE WORK_DIR
"""
import os
import subprocess
import sys

import olefile

EMPTY_DOCUMENT = (
    b'<?xml version="1.0"?>\n<zentrova><document><grid size="2.000000"/><pagelayout xsize="210.000000" '
    b'ysize="297.000000" pages="1" pagesizename="A4"/><items/></document></zentrova>\n'
)
CLASS_ID = "910548A2-EE6D-4FB9-AA37-98EA041877B1"
NOT_VALID = "This is not a valid Zentrova file"


def run(exe, *args):
    return subprocess.run([exe, *args], capture_output=True, text=True, timeout=60)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def main():
    exe, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    source = os.path.join(work, "empty.xml")
    with open(source, "wb") as f:
        f.write(b"<zentrova/>")

    # An empty document written as a compound file.
    zvd = os.path.join(work, "empty.zvd")
    result = run(exe, "--convert", source, zvd)
    check(result.returncode == 0, f"convert to .zvd exited {result.returncode}: {result.stderr}")
    check(olefile.isOleFile(zvd), "not a compound file")
    with olefile.OleFileIO(zvd) as ole:
        check(ole.listdir() == [["Contents"]], f"streams: {ole.listdir()}")
        contents = ole.openstream("Contents").read()
        check(contents == EMPTY_DOCUMENT, f"Contents: {contents!r}")
        check(ole.root.clsid == CLASS_ID, f"class id: {ole.root.clsid}")

    # And back to the plain text.
    xml = os.path.join(work, "back.XML")
    result = run(exe, "--convert", zvd, xml)
    check(result.returncode == 0, f"convert to .xml exited {result.returncode}: {result.stderr}")
    with open(xml, "rb") as f:
        check(f.read() == EMPTY_DOCUMENT, "plain text differs")

    # A foreign file fails with the message and writes nothing.
    foreign = os.path.join(work, "foreign.txt")
    with open(foreign, "w") as f:
        f.write("not a puzzle page\n")
    target = os.path.join(work, "never.zvd")
    result = run(exe, "--convert", foreign, target)
    check(result.returncode != 0, "a foreign file converted")
    check(NOT_VALID in result.stderr, f"stderr: {result.stderr!r}")
    check(not os.path.exists(target), "output written for a foreign file")

    # A target that cannot be written fails with a reason.
    result = run(exe, "--convert", zvd, work)
    check(result.returncode != 0 and work in result.stderr, f"save onto a folder: {result.stderr!r}")

    result = run(exe, "--help")
    check(result.returncode == 0 and "--convert" in result.stdout, "help")
    result = run(exe, "--convert", zvd)
    check(result.returncode != 0 and "Usage" in result.stderr, "missing argument")
    print("convert checks passed")


if __name__ == "__main__":
    main()
