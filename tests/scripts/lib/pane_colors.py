#!/usr/bin/env python3
"""Reads `tmux capture-pane -e -p` output on stdin and says which screen colours the picture's
cells use and where they stand.

Prints one line: `colors N,N,... box LEFT TOP WIDTH HEIGHT`, the colour numbers (0..15 of the
PC's screen) of every cell that is not plain black, and the bounding box of those cells.
Cells in a colour that is not one of the PC's 16 are reported as colour -1.

With --cells it prints every cell instead, a line a row, as it looks: symbol, foreground
(none for a blank, whose foreground does not show) and background, so that two panes that
look alike print alike however their colours were set."""
import re
import sys

RGB = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
PC_OF_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]


def ansi(code):
    return PC_OF_ANSI[code % 10] + (8 if code >= 90 else 0)


def rgb(r, g, b):
    value = (r << 16) | (g << 8) | b
    return RGB.index(value) if value in RGB else -1


def main():
    cells = "--cells" in sys.argv[1:]
    colors = set()
    box = None
    token = re.compile(r"\x1b\[([0-9;]*)m|(.)", re.S)
    # capture-pane sets a colour only where it changes, also from one line to the next.
    fg, bg = None, None
    for row, line in enumerate(sys.stdin.read().split("\n")):
        column = 0
        if cells:
            print()
        for match in token.finditer(line):
            if match.group(2) is None:
                n = [int(x) if x else 0 for x in match.group(1).split(";")]
                i = 0
                while i < len(n):
                    c = n[i]
                    if c == 0:
                        fg = bg = None
                    elif c in (38, 48) and i + 4 < len(n) and n[i + 1] == 2:
                        value = rgb(n[i + 2], n[i + 3], n[i + 4])
                        if c == 38:
                            fg = value
                        else:
                            bg = value
                        i += 4
                    elif 30 <= c <= 37 or 90 <= c <= 97:
                        fg = ansi(c)
                    elif 40 <= c <= 47 or 100 <= c <= 107:
                        bg = ansi(c - 10)
                    elif c in (39, 49):
                        fg, bg = (None, bg) if c == 39 else (fg, None)
                    i += 1
                continue
            ch = match.group(2)
            if cells:
                print("%s:%s:%s" % (ch, "" if ch == " " else fg, bg), end=" ")
            shown = []
            if bg is not None and bg != 0:
                shown.append(bg)
            if ch != " " and fg is not None:
                shown.append(fg)
            if shown:
                colors.update(shown)
                box = (column, row, column, row) if box is None else (
                    min(box[0], column), min(box[1], row), max(box[2], column), max(box[3], row))
            column += 1
    if cells:
        return
    if box is None:
        print("colors none box 0 0 0 0")
        return
    print("colors %s box %d %d %d %d" % (",".join(str(c) for c in sorted(colors)), box[0],
                                         box[1], box[2] - box[0] + 1, box[3] - box[1] + 1))


main()
