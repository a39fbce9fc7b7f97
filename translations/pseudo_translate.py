#!/usr/bin/env python3
"""Fills a .ts file with a pseudo-translation of every source text.

Each text becomes "⟦...⟧" with its letters accented, keeping what a program
relies on: %1..%9 and %n, "&" mnemonics, and line breaks. A text a window
shows without these marks was never translated."""
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("AEIOUaeiouCcNnYy", "ÂÉÎÕÜâéîõüÇçÑñÝý")


def pseudo(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "%" and i + 1 < len(text) and (text[i + 1].isdigit() or text[i + 1] == "n"):
            out.append(text[i:i + 2])
            i += 2
            continue
        if c == "&" and i + 1 < len(text):
            out.append(text[i:i + 2])
            i += 2
            continue
        out.append(c.translate(ACCENTED))
        i += 1
    return "⟦" + "".join(out) + "⟧"


def main(path):
    tree = ET.parse(path)
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1])
