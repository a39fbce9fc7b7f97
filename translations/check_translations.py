#!/usr/bin/env python3
"""Fails when a translation file misses a marked text of the sources or holds
an unfinished, vanished or broken entry.

Usage: check_translations.py LUPDATE SRC_DIR TS... -- LUPDATE_OPTIONS...
Each .ts is first brought up to date with the sources in a scratch copy, so
a text marked since the last update shows as unfinished."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d|n)")


def mnemonic(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def problems(path):
    found = []
    for context in ET.parse(path).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{os.path.basename(path)}: [{name}] {source!r}"
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip():
                    found.append(f"{where}: empty")
                elif sorted(set(PLACEHOLDER.findall(source)) - {"n"}) != sorted(set(PLACEHOLDER.findall(text)) - {"n"}):
                    found.append(f"{where}: placeholders differ in {text!r}")
                elif mnemonic(source) != mnemonic(text):
                    found.append(f"{where}: the '&' shortcut is missing or added in {text!r}")
    return found


def main():
    args = sys.argv[1:]
    split = args.index("--")
    lupdate, src, ts_files, options = args[0], args[1], args[2:split], args[split + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copy(ts, copy)
            subprocess.run([lupdate, "-silent", *options, src, "-ts", copy], check=True)
            failures += problems(copy)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} problem(s) in {len(ts_files)} translation file(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
