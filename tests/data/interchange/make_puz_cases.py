#!/usr/bin/env python3
"""Writes the .puz files of the import cases straight from the published
description of the layout: header, solution, grid, NUL-terminated strings
(code page before version 2.0, UTF-8 from it), the running checksums, and
the sections after the notes (name, length, checksum, data, NUL): GRBS marks
rebus squares with their RTBL entry plus one, GEXT flags squares (0x80
circled). Shares no code with the program; run it to remake the files."""
import struct

ROWS = ["CAT", "A.O", "BOX"]
# Clue order: by number, across before down for the same number.
CLUES = ["Pet that purrs", "Taxi", "Poison, for short", "Crate"]


def cksum(data, c=0):
    for b in data:
        c = (c >> 1) | 0x8000 if c & 1 else c >> 1
        c = (c + b) & 0xFFFF
    return c


def section(name, data):
    return name + struct.pack("<HH", len(data), cksum(data)) + data + b"\0"


def puz(version=b"1.3", encoding="latin-1", clues=CLUES, title="", author="", copyright="", notes="",
        extras=b""):
    width, height = 3, 3
    solution = "".join(ROWS).encode("latin-1")
    grid = bytes(ord(".") if c == ord(".") else ord("-") for c in solution)
    enc = lambda s: s.encode(encoding)

    def text_sum(c):
        for s in (title, author, copyright):
            if s:
                c = cksum(enc(s) + b"\0", c)
        for s in clues:
            c = cksum(enc(s), c)
        if notes:
            c = cksum(enc(notes) + b"\0", c)
        return c

    tail = struct.pack("<BBHHH", width, height, len(clues), 1, 0)
    cib = cksum(tail)
    overall = text_sum(cksum(grid, cksum(solution, cib)))
    parts = [cib, cksum(solution), cksum(grid), text_sum(0)]
    low = bytes(ord(m) ^ (p & 0xFF) for m, p in zip("ICHE", parts))
    high = bytes(ord(m) ^ (p >> 8) for m, p in zip("ATED", parts))
    header = (struct.pack("<H", overall) + b"ACROSS&DOWN\0" + struct.pack("<H", cib) + low + high + version +
              b"\0" + b"\0\0" + b"\0\0" + b"\0" * 12 + tail)
    assert len(header) == 0x34
    strings = b"".join(enc(s) + b"\0" for s in [title, author, copyright] + clues + [notes])
    return header + solution + grid + strings + extras


def square_flags(at, value):
    flags = bytearray(9)
    flags[at] = value
    return bytes(flags)


files = {
    # The O of BOX (column 2, row 3) holds STAR.
    "rebus.puz": puz(extras=section(b"GRBS", square_flags(7, 1)) + section(b"RTBL", b" 0:STAR;")),
    "circles.puz": puz(title="Circles", author="A. Setter", copyright="(c) Setter", notes="Look at the circles",
                       extras=section(b"GEXT", square_flags(0, 0x80))),
    "utf8-v2.puz": puz(version=b"2.0", encoding="utf-8",
                       clues=["Beyoncé's cat", "Taxi – yellow", "Poison, for short", "Crate"], title="Größe"),
}
for name, data in files.items():
    with open(name, "wb") as f:
        f.write(data)
