#!/usr/bin/env python3
"""Measures how z's window enlarged the screen, against the screenshot of that screen.

measure_blocks.py MODE SCREENSHOT.png CAPTURE.png
  MODE        sharp, integer or nearest: what the window was asked for
  SCREENSHOT  the screen at its own resolution (z's Ctrl+F5)
  CAPTURE     the window's drawable area, as the display shows it

Where the picture must sit is worked out here from the mode and the sizes alone, so the
window's own arithmetic is not trusted. Then, along rows and columns of the capture, every
edge between two differently coloured screen pixels is found: how many window pixels blend
its two colours, and where it lies (a blended pixel counts by its share of each colour). The
distances between neighbouring edges are the block sizes. Prints one line per axis,
"x: blocks 3.00..3.00 (exact 3.000), blended at most 0 per edge", and exits 1 when the mode's
promise is broken: sharp, every block within the edge's share of the exact size and at most
one blended pixel an edge; integer, every block the same whole size and no blend; nearest,
no blend and blocks of the two whole sizes around the exact one.
"""
import math
import subprocess
import sys


def read_image(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def letterbox(width, height):
    if width * 3 > height * 4:
        w = height * 4 // 3
        return (width - w) // 2, 0, w, height
    h = width * 3 // 4
    return 0, (height - h) // 2, width, h


def integer_factors(sw, sh, width, height):
    aspect = 4 * sh / (3 * sw)
    for fy in range(height // sh, 0, -1):
        ideal = fy * aspect
        fits = [fx for fx in {math.floor(ideal), math.ceil(ideal)} if fx >= 1 and fx * sw <= width]
        if fits:
            return min(fits, key=lambda fx: abs(math.log(fx / ideal))), fy
    return 1, 1


def placement(mode, sw, sh, width, height):
    if mode == "integer":
        fx, fy = integer_factors(sw, sh, width, height)
        w, h = sw * fx, sh * fy
        return (width - w) // 2, (height - h) // 2, w, h
    return letterbox(width, height)


def share_of(pixel, a, b):
    """How much of colour b the pixel holds, blended from a; None when it is no blend."""
    channel = max(range(3), key=lambda c: abs(b[c] - a[c]))
    t = (pixel[channel] - a[channel]) / (b[channel] - a[channel])
    if not -0.02 <= t <= 1.02:
        return None
    for c in range(3):
        if abs(a[c] + t * (b[c] - a[c]) - pixel[c]) > 3:
            return None
    return min(1.0, max(0.0, t))


def edges_along(line, source_line, origin, size):
    """Edge positions (in window pixels from the picture's start) and blend counts along one
    line of the capture, for every edge of the source line between differing colours."""
    count = len(source_line)
    scale = size / count
    found = {}
    for k in range(1, count):
        a, b = source_line[k - 1], source_line[k]
        if a == b or (k >= 2 and source_line[k - 2] != a) or (k + 1 < count and source_line[k + 1] != b):
            continue  # only edges between runs of two pixels or more, so each side has a pure part
        expected = k * scale
        lo = max(0, int(expected - scale) - 1)
        hi = min(size - 1, int(expected + scale) + 1)
        segment = [line[origin + x] for x in range(lo, hi + 1)]
        last_a = max((i for i, p in enumerate(segment) if p == a and lo + i < expected + 1), default=None)
        first_b = min((i for i, p in enumerate(segment) if p == b and lo + i > expected - 1), default=None)
        if last_a is None or first_b is None or first_b <= last_a:
            raise SystemExit(f"no edge between {a} and {b} near {expected:.1f}")
        between = segment[last_a + 1:first_b]
        shares = [share_of(p, a, b) for p in between]
        if any(s is None for s in shares):
            raise SystemExit(f"a pixel near {expected:.1f} is no blend of {a} and {b}: {between}")
        found[k] = (lo + last_a + 1 + sum(1 - s for s in shares), len(between))
    return found


def measure_axis(mode, capture_lines, source_lines, origin, size):
    count = len(source_lines[0])
    blocks, most_blended = [], 0
    for line, source_line in zip(capture_lines, source_lines):
        edges = edges_along(line, source_line, origin, size)
        for _, blended in edges.values():
            most_blended = max(most_blended, blended)
        # A block between two measured edges k and k + n is n pixels wide.
        keys = sorted(edges)
        for first, second in zip(keys, keys[1:]):
            blocks.append((edges[second][0] - edges[first][0]) / (second - first))
    return blocks, most_blended, size / count


def main():
    mode, screenshot, capture = sys.argv[1:4]
    sw, sh, source = read_image(screenshot)
    width, height, window = read_image(capture)
    px, py, pw, ph = placement(mode, sw, sh, width, height)
    # Around the picture the window is black.
    for y in range(height):
        for x in (list(range(0, max(0, px))) + list(range(px + pw, width))) if py <= y < py + ph else range(width):
            if window[y][x] != (0, 0, 0):
                raise SystemExit(f"the bar at {x},{y} is not black: {window[y][x]}")
    failures = []
    for axis in ("x", "y"):
        if axis == "x":
            rows = range(0, sh, 3)
            lines = [window[py + int((r + 0.5) * ph / sh)] for r in rows]
            source_lines = [source[r] for r in rows]
            origin, size = px, pw
        else:
            columns = range(0, sw, 3)
            lines = [[window[y][px + int((c + 0.5) * pw / sw)] for y in range(height)] for c in columns]
            source_lines = [[source[y][c] for y in range(sh)] for c in columns]
            origin, size = py, ph
        blocks, blended, exact = measure_axis(mode, lines, source_lines, origin, size)
        if not blocks:
            raise SystemExit(f"{axis}: no edges to measure")
        low, high = min(blocks), max(blocks)
        print(f"{axis}: blocks {low:.2f}..{high:.2f} (exact {exact:.3f}), blended at most "
              f"{blended} per edge, {len(blocks)} blocks measured")
        if mode == "sharp":
            # Each edge may sit off by half an enlarged pixel's shortfall of a window pixel.
            slack = 1 - exact / math.ceil(exact) + 0.1
            if blended > 1 or low < exact - slack or high > exact + slack or high - low >= 1:
                failures.append(axis)
        elif mode == "integer":
            if blended > 0 or low != high or low != round(exact):
                failures.append(axis)
        elif blended > 0 or low < math.floor(exact) - 0.01 or high > math.ceil(exact) + 0.01:
            failures.append(axis)
    if failures:
        raise SystemExit(f"{mode}: the blocks break the mode's promise on {', '.join(failures)}")


if __name__ == "__main__":
    main()
