"""Checks of screen grabs around the menu pointer, for the scripted runs.

Usage, in the folder of the grabs (each NAME is NAME.tga):
  grab_check.py arrow NAME X Y        the arrow pointer with its tip at X, Y
  grab_check.py no-hourglass NAME...  no busy hourglass anywhere on the screen
  grab_check.py same A B X Y [X Y...] A and B show the same pixels but round
                                      the pointers at the spots given (a
                                      pointer's square: 12 left of and above
                                      its spot to 24 right of and below it)
  grab_check.py plain NAME X Y W H RX RY
                                      every pixel of the rectangle has the
                                      colour of the pixel at RX, RY
  grab_check.py wipe NAME X Y         a grab in the middle of the wipe to
                                      black, the pointer's spot at X, Y: on
                                      the rows already black, nothing but
                                      black and the hourglass's own colours
                                      round the pointer either
Each failed check prints one line naming the grab and what is wrong there;
the exit code is 1 when one failed.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pointer_at import EDGE, INSIDE, black, load, white  # noqa: E402

# The pointer's square round its spot (the hourglass is centred on it, the
# arrow hangs from it).
POINTER_BEFORE, POINTER_AFTER = 12, 24


def truecolour_rows(data):
    """The rows of an uncompressed 24- or 32-bit grab, top first, each a list
    of (red, green, blue); None for any other kind of grab."""
    id_length, map_type, kind = data[0], data[1], data[2]
    width, height, bits, descriptor = struct.unpack('<HHBB', data[12:18])
    if map_type != 0 or kind != 2 or bits not in (24, 32):
        return None
    size = bits // 8
    start = 18 + id_length
    rows = []
    for n in range(height):
        row = data[start + n * width * size:start + (n + 1) * width * size]
        rows.append(list(zip(row[2::size], row[1::size], row[0::size])))
    if not descriptor & 0x20:
        rows.reverse()
    return width, height, rows


class Grab:
    def __init__(self, name):
        self.name = name
        fast = truecolour_rows(open(name + '.tga', 'rb').read())
        if fast:
            self.width, self.height, self.pixels = fast
        else:
            self.width, self.height, rgb = load(name + '.tga')
            self.pixels = [[rgb(x, y) for x in range(self.width)] for y in range(self.height)]

    def at(self, x, y):
        return self.pixels[y][x]


def hourglasses(grab):
    """The hot spots of the hourglasses on the grab: its foot (a black bar 19
    wide and 2 high, 10 below the spot), the row above the foot light from
    8 left of the spot to 8 right of it, and the waist at the spot (light,
    with black 2 to each side)."""
    # each row as a string: k black, l light, . neither
    marks = [''.join('k' if max(c) < 70 else 'l' if c[0] > 200 and c[1] > 160 else '.' for c in row)
             for row in grab.pixels]
    found = []
    for y in range(12, grab.height - 12):
        foot, foot2, above, waist = marks[y + 10], marks[y + 11], marks[y + 9], marks[y]
        x = foot.find('k' * 19)
        while x >= 0:
            cx = x + 9
            if foot2[x:x + 19] == 'k' * 19 and above[cx - 8:cx + 9] == 'l' * 17 and waist[cx - 2:cx + 3] == 'klllk':
                found.append((cx, y))
            x = foot.find('k' * 19, x + 1)
    return found


def check_arrow(args):
    grab, x, y = Grab(args[0]), int(args[1]), int(args[2])
    shown = x + 7 <= grab.width and y + 11 <= grab.height and all(
        white(grab.at(x + a, y + b)) for a, b in INSIDE) and all(black(grab.at(x + a, y + b)) for a, b in EDGE)
    if not shown:
        print('%s: no arrow pointer at %d, %d' % (grab.name, x, y))
    return shown


def check_no_hourglass(args):
    good = True
    for name in args:
        spots = hourglasses(Grab(name))
        if spots:
            print('%s: a busy hourglass at %s' % (name, ', '.join('%d, %d' % s for s in spots)))
            good = False
    return good


def check_same(args):
    a, b = Grab(args[0]), Grab(args[1])
    spots = [(int(args[i]), int(args[i + 1])) for i in range(2, len(args) - 1, 2)]

    def near_pointer(x, y):
        return any(sx - POINTER_BEFORE <= x < sx + POINTER_AFTER and sy - POINTER_BEFORE <= y < sy + POINTER_AFTER
                   for sx, sy in spots)

    if (a.width, a.height) != (b.width, b.height):
        print('%s and %s: not the same size' % (a.name, b.name))
        return False
    differ = [(x, y) for y in range(a.height) if a.pixels[y] != b.pixels[y] for x in range(a.width)
              if a.pixels[y][x] != b.pixels[y][x] and not near_pointer(x, y)]
    if differ:
        xs, ys = [d[0] for d in differ], [d[1] for d in differ]
        print('%s and %s: %d pixels differ away from the pointer, within %d, %d - %d, %d' %
              (a.name, b.name, len(differ), min(xs), min(ys), max(xs), max(ys)))
        return False
    return True


def check_plain(args):
    grab = Grab(args[0])
    x, y, w, h, rx, ry = (int(v) for v in args[1:7])
    colour = grab.at(rx, ry)
    odd = [(i, j) for j in range(y, y + h) for i in range(x, x + w) if grab.at(i, j) != colour]
    if odd:
        print('%s: %d pixels of %d, %d (%d x %d) are not the colour %s of %d, %d, e.g. %d, %d: %s' %
              (grab.name, len(odd), x, y, w, h, colour, rx, ry, odd[0][0], odd[0][1], grab.at(*odd[0])))
        return False
    return True


def check_wipe(args):
    grab, x, y = Grab(args[0]), int(args[1]), int(args[2])
    left, right = x - POINTER_BEFORE, x + POINTER_AFTER
    wiped, stray = 0, []
    for j, row in enumerate(grab.pixels):
        if not all(black(c) for i, c in enumerate(row) if not left <= i < right):
            continue
        wiped += 1
        stray += [(i, j) for i in range(max(left, 0), min(right, grab.width))
                  if not black(row[i]) and not (row[i][0] > 200 and row[i][1] > 160)]
    if wiped < 48:
        print('%s: only %d rows are black, not a grab in the middle of the wipe' % (grab.name, wiped))
        return False
    if stray:
        xs, ys = [d[0] for d in stray], [d[1] for d in stray]
        print('%s: %d pixels of another screen on the black rows, within %d, %d - %d, %d' %
              (grab.name, len(stray), min(xs), min(ys), max(xs), max(ys)))
        return False
    return True


CHECKS = {'arrow': check_arrow, 'no-hourglass': check_no_hourglass, 'same': check_same, 'plain': check_plain, 'wipe': check_wipe}


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in CHECKS:
        print(__doc__)
        return 2
    return 0 if CHECKS[sys.argv[1]](sys.argv[2:]) else 1


if __name__ == '__main__':
    sys.exit(main())
