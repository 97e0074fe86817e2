#!/usr/bin/env python3
"""FNV-1a 64-bit hashes in hex, the expected values of the engine identity test, written from a
trusted build: one per line of standard input (without its newline), or with --whole one of all
of standard input."""
import sys


def fnv1a(data: bytes) -> str:
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return format(h, "016x")


if "--whole" in sys.argv[1:]:
    print(fnv1a(sys.stdin.buffer.read()))
else:
    for line in sys.stdin.buffer:
        print(fnv1a(line.rstrip(b"\n")))
