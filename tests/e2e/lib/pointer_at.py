"""Checks that screen grabs show the game's arrow pointer at given spots.

Usage: pointer_at.py SPOTS, in the folder of the grabs. Each line of SPOTS is
"NAME X Y": grab000N.tga (N the line number) must show the arrow with its tip
at X, Y (white inside, its black edge round it). Prints each grab that does
not and exits 1 when there is one.
"""
import struct
import sys


def load(name):
    data = open(name, 'rb').read()
    id_length, map_type = data[0], data[1]
    map_length, map_bits = struct.unpack('<H', data[5:7])[0], data[7]
    width, height, bits, descriptor = struct.unpack('<HHBB', data[12:18])
    start = 18 + id_length
    palette = None
    if map_type == 1:
        entry = (map_bits + 7) // 8
        palette = data[start:start + map_length * entry]
        start += map_length * entry
    size = (bits + 7) // 8
    top_down = descriptor & 0x20

    def rgb(x, y):
        row = y if top_down else height - 1 - y
        offset = start + (row * width + x) * size
        value = data[offset:offset + size]
        if palette is not None:
            e = palette[value[0] * 3:value[0] * 3 + 3]
            return e[2], e[1], e[0]
        if size == 2:
            c = value[0] | value[1] << 8
            return ((c >> 10) & 31) << 3, ((c >> 5) & 31) << 3, (c & 31) << 3
        return value[2], value[1], value[0]

    return width, height, rgb


def white(c):
    return min(c) > 190


def black(c):
    return max(c) < 70


# Points of the arrow relative to its tip: inside and on its edge.
INSIDE = [(1, 2), (2, 4), (3, 6), (4, 9), (5, 10)]
EDGE = [(0, 1), (0, 5), (0, 10), (3, 3), (6, 6)]


def main():
    bad = 0
    for n, line in enumerate(open(sys.argv[1]), 1):
        name, x, y = line.split()
        x, y = int(x), int(y)
        width, height, rgb = load('grab%04d.tga' % n)
        if x + 7 > width or y + 11 > height:
            shown = False
        else:
            shown = all(white(rgb(x + a, y + b)) for a, b in INSIDE) and all(black(rgb(x + a, y + b)) for a, b in EDGE)
        if not shown:
            print('%s (grab%04d.tga): no pointer at %d, %d' % (name, n, x, y))
            bad += 1
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
