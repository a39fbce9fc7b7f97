#!/usr/bin/env python3
"""Writes accents.puz, a 3 x 3 crossword with Latin-1 letters, straight from
the published description of the binary layout (header, solution, grid,
NUL-terminated Latin-1 strings, the running checksums and their masked
copies). It shares no code with the program; run it to remake the file."""
import struct
import sys

rows = ["ÉTÉ", "P.T", "ILÉ"]
# Clue order: by number, across before down for the same number.
clues = ["Saison chaude", "Tête de blé", "Saison (bis)", "Mot inventé"]
title, author, copyright, notes = "Accents", "Test", "", ""

width, height = 3, 3
solution = "".join(rows).encode("latin-1")
grid = bytes(ord(".") if c == ord(".") else ord("-") for c in solution)


def cksum(data, c=0):
    for b in data:
        c = (c >> 1) | 0x8000 if c & 1 else c >> 1
        c = (c + b) & 0xFFFF
    return c


def text_sum(c):
    for s in (title, author, copyright):
        if s:
            c = cksum(s.encode("latin-1") + b"\0", c)
    for s in clues:
        c = cksum(s.encode("latin-1"), c)
    if notes:
        c = cksum(notes.encode("latin-1") + b"\0", c)
    return c


tail = struct.pack("<BBHHH", width, height, len(clues), 1, 0)
cib = cksum(tail)
overall = text_sum(cksum(grid, cksum(solution, cib)))
parts = [cib, cksum(solution), cksum(grid), text_sum(0)]
low = bytes(ord(m) ^ (p & 0xFF) for m, p in zip("ICHE", parts))
high = bytes(ord(m) ^ (p >> 8) for m, p in zip("ATED", parts))

header = (struct.pack("<H", overall) + b"ACROSS&DOWN\0" + struct.pack("<H", cib) + low + high + b"1.3\0" +
          b"\0\0" + b"\0\0" + b"\0" * 12 + tail)
assert len(header) == 0x34
strings = b"".join(s.encode("latin-1") + b"\0" for s in [title, author, copyright] + clues + [notes])
out = sys.argv[1] if len(sys.argv) > 1 else "accents.puz"
with open(out, "wb") as f:
    f.write(header + solution + grid + strings)
