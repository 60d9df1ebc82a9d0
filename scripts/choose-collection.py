#!/usr/bin/env python3
"""Chooses the curated collection of patterns by measuring them, and writes it as pattern codes.

Every seed of the range is run with z-render as the first pattern of a fresh start. Each is
measured at 500 and at 2,500 steps: the share of the screen drawn, how it grew between the
two, the symmetry on show, and a coarse map of where it drew. The best are kept in turn, so
long as no two are alike (their maps overlap too much, or every setting that shapes them is
the same) and no kind (mover, symmetry, drawing mode, colour strategy) crowds out the others.

    scripts/choose-collection.py --z-render build/default/apps/z-render \\
        --seeds 0-5999 --count 240 --out data/collection.txt
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 320, 200
BLOCK = 8  # the map of where a pattern drew: one cell a block of 8 x 8 pixels
EARLY, LATE = 500, 2500
# The share of the screen a good pattern covers at 2,500 steps, and at 500 at least.
LATE_BAND = (0.04, 0.45)
EARLY_LEAST = 0.02
MOST_ALIKE = 0.72  # the overlap of two maps above which two patterns count as alike
KIND_SHARE = 0.3  # no value of one kind takes more of the collection than this


def pixels(pic):
    """The 320 x 200 pixel values of a picture file, row by row (even rows first in memory)."""
    image = pic[7:7 + 16384]
    rows = []
    for y in range(HEIGHT):
        base = (y % 2) * 8192 + (y // 2) * 80
        row = []
        for x in range(WIDTH):
            byte = image[base + x // 4]
            row.append((byte >> (6 - 2 * (x % 4))) & 3)
        rows.append(row)
    return rows


def coverage(rows):
    return sum(1 for row in rows for v in row if v) / (WIDTH * HEIGHT)


def drawn_map(rows):
    cells = set()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if rows[y][x]:
                cells.add((x // BLOCK, y // BLOCK))
    return frozenset(cells)


def run(zrender, args, work):
    return subprocess.run([zrender, '--drives', work] + args, check=True,
                          capture_output=True).stdout


def measure(zrender, seed):
    with tempfile.TemporaryDirectory() as work:
        early, late, state = (os.path.join(work, n) for n in ('e.pic', 'l.pic', 's.json'))
        run(zrender, ['--seed', str(seed), '--steps', str(EARLY), '--pic', early], work)
        code = run(zrender, ['--seed', str(seed), '--steps', str(LATE), '--pic', late,
                             '--state', state, '--print-pattern'], work).decode().strip()
        with open(early, 'rb') as f:
            early_rows = pixels(f.read())
        with open(late, 'rb') as f:
            late_rows = pixels(f.read())
        with open(state) as f:
            s = json.load(f)
    moved = [s['dots'][1]['dotType']] if s['transferType'] == 1 else \
        sorted([s['dots'][0]['dotType'], s['dots'][1]['dotType']])
    return {
        'seed': seed, 'code': code,
        'early': coverage(early_rows), 'late': coverage(late_rows),
        'map': drawn_map(late_rows),
        'kinds': {
            'movers': tuple(moved), 'symmetries': s['symmetries'],
            'drawingMode': s['drawingMode'], 'colorStrategy': s['colorStrategy'],
        },
        'settings': (tuple(moved), s['symmetries'], s['drawingMode'], s['colorStrategy'],
                     s['transferType'], s['generationsOnScreen'], s['symmetryCoupling']),
    }


def score(m):
    """Higher is better; None for a pattern outside the bands."""
    low, high = LATE_BAND
    if not low <= m['late'] <= high or m['early'] < EARLY_LEAST:
        return None
    middle = (low + high) / 2
    fill = 1 - abs(m['late'] - middle) / (middle - low)  # 1 in the middle of the band
    growth = min(1.0, (m['late'] - m['early']) / max(m['late'], 1e-9) * 2)  # still drawing
    symmetry = {1: 0.0, 2: 0.6, 4: 1.0, 8: 1.0}.get(m['kinds']['symmetries'], 0.0)
    spread = min(1.0, len(m['map']) / (WIDTH * HEIGHT / BLOCK / BLOCK) * 2)
    return fill + 0.5 * growth + 0.6 * symmetry + 0.4 * spread


def alike(a, b):
    if a['settings'] == b['settings'] and abs(a['late'] - b['late']) < 0.02:
        return True
    union = len(a['map'] | b['map'])
    return union > 0 and len(a['map'] & b['map']) / union > MOST_ALIKE


def choose(measured, count):
    scored = sorted((m for m in measured if m['score'] is not None),
                    key=lambda m: (-m['score'], m['seed']))
    chosen, used = [], {}
    most = max(1, int(count * KIND_SHARE))
    for m in scored:
        if len(chosen) == count:
            break
        kinds = m['kinds'].items()
        if any(used.get(k, 0) >= most for k in kinds):
            continue
        if any(alike(m, c) for c in chosen):
            continue
        chosen.append(m)
        for k in kinds:
            used[k] = used.get(k, 0) + 1
    return chosen


def seed_range(text):
    first, _, last = text.partition('-') if not text.startswith('-') else \
        ('-' + text[1:].partition('-')[0], '-', text[1:].partition('-')[2])
    return range(int(first), int(last) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--z-render', required=True, help='the z-render program to measure with')
    parser.add_argument('--seeds', default='0-5999', type=seed_range, help='FIRST-LAST')
    parser.add_argument('--count', default=240, type=int, help='patterns to keep')
    parser.add_argument('--jobs', default=max(1, (os.cpu_count() or 2) // 2), type=int)
    parser.add_argument('--out', required=True, help='the collection file to write')
    args = parser.parse_args()

    seeds = list(args.seeds)
    measured = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for i, m in enumerate(pool.map(lambda s: measure(args.z_render, s), seeds), 1):
            m['score'] = score(m)
            measured.append(m)
            if i % 250 == 0 or i == len(seeds):
                print('measured %d of %d seeds' % (i, len(seeds)), file=sys.stderr)
    chosen = choose(measured, args.count)
    if len(chosen) < args.count:
        print('only %d patterns qualify; widen --seeds' % len(chosen), file=sys.stderr)
    in_band = sum(1 for m in measured if m['score'] is not None)
    with open(args.out, 'w') as f:
        f.write('# The curated collection: one pattern code a line, each the first pattern of a\n')
        f.write('# fresh start, chosen by scripts/choose-collection.py from seeds %d to %d\n'
                % (seeds[0], seeds[-1]))
        f.write('# (%d measured, %d within the bands, %d kept, no two alike). Made again with:\n'
                % (len(measured), in_band, len(chosen)))
        f.write('#   scripts/choose-collection.py --z-render build/default/apps/z-render \\\n')
        f.write('#     --seeds %d-%d --count %d --out data/collection.txt\n'
                % (seeds[0], seeds[-1], args.count))
        for m in sorted(chosen, key=lambda m: m['seed']):
            f.write(m['code'] + '\n')
    kinds = {}
    for m in chosen:
        for k, v in m['kinds'].items():
            kinds.setdefault(k, {}).setdefault(v, 0)
            kinds[k][v] += 1
    for k, counts in kinds.items():
        print('%s: %s' % (k, dict(sorted(counts.items(), key=str))), file=sys.stderr)
    return 0 if len(chosen) >= args.count else 1


if __name__ == '__main__':
    sys.exit(main())
