#!/usr/bin/env python3
"""Runs z-render on a table of seeds, step counts and key scripts and checks its picture
and state against the independent model in oracle.py.

Usage: compare_with_oracle.py Z_RENDER [--write-replays DIR | --run NAME]
       compare_with_oracle.py --list
With --write-replays, and only when every run matches the model, the runs' key scripts and
z-render digests are written to DIR as the stored replay table (tests/golden). --run checks
the one run of that name (as --list names them, one a line), so that each is a test."""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import oracle  # noqa: E402

# (seed, steps, keys): chosen so that the first patterns cover the three transfer types,
# the four symmetries, all five movers and all eight drawing modes (see the coverage check).
class Edit:
    """Keys typed in the parameter editor (opened by 't', left by ESC), and the field values
    the model stores for them."""
    def __init__(self, tokens, entries):
        self.tokens, self.entries = tokens, entries


def entry(moves, text):
    return moves + ['enter', 'type:' + text, 'enter']


DOWN = ['down']
RUNS = [
    (0, 2500, []), (8, 2500, []), (1, 2500, []), (2, 2500, []), (5, 2500, []), (7, 3000, []), (9, 2500, []),
    (11, 2500, []), (15, 2500, []), (16, 2500, []), (19, 2500, []), (26, 2500, []),
    (29, 2500, []), (40, 2500, []), (48, 2500, []), (58, 2500, []),
    (-32768, 1500, []), (32767, 1500, []), (25755, 1500, []),
    # keys: new patterns, keep, single colour, clear, background, palette, last pattern, freeze
    (21, 4000, [(100, ' '), (400, ' '), (900, 'k'), (1500, 'k'), (1600, 'm'), (2200, 'c'),
                (2300, 'b'), (2301, 'p'), (2600, 'l'), (3000, 'l'), (3200, 'f'), (3200, 'c'),
                (3200, 'f'), (3500, ' ')]),
    (22, 3000, [(0, ' '), (1, ' '), (2, ' '), (50, 'm'), (51, 'm'), (500, 'f'), (500, ' '),
                (500, 'f'), (1200, 'l'), (1201, 'l'), (2000, 'k'), (2500, 'c')]),
    # Tailored values: random movers (transfer type 3, dot types 7 and -1) ...
    (31, 2500, [(10, Edit(entry(DOWN * 6, '3') + ['tab'] + entry(['up'] * 3, '7') + ['tab'] +
                          entry([], '-1'),
                          [('transferType', 3), ('dot1.dotType', 7), ('dot2.dotType', -1)]))]),
    # ... the start marker drawn (startup bug) with trails from dot 2 alone ...
    (2, 2000, [(0, Edit(entry(DOWN * 11, '1') + entry(['up'] * 6, '4'),
                        [('startupBug', 1), ('drawingMode', 4)])), (700, ' ')]),
    # ... eight copies on the full area (eightfold path bug), coupled ...
    (16, 2000, [(5, Edit(entry(DOWN * 10, '1') + entry(['up'], '8') + ['right'] +
                         entry(['up', 'up', 'up'], '1'),
                         [('eightfoldPathBug', 1), ('symmetries', 8), ('symmetryCoupling', 1)])),
                (1000, 'l')]),
    # ... a ring size above the ring, keep-all on and off ...
    (29, 2500, [(3, Edit(entry(DOWN * 4, '41'), [('generationsOnScreen', 41)])), (600, 'k'),
                (900, 'k')]),
    # ... freezing and unfreezing on different steps, a negative number of palettes ...
    (23, 1500, [(100, 'f'), (101, 'f'), (500, 'c'),
                (600, Edit(['right'] + entry(DOWN * 10, '-2'), [('numberOfPalettes', -2)])),
                (601, 'p'), (602, 'p'), (603, 'b')]),
    # ... and AutoRun with drifting colours, three palettes and boredom.
    (40, 6000, [(1, Edit(['right'] + entry(DOWN * 7, '.002') + entry(DOWN, '.003') +
                         entry(DOWN * 2, '3') + entry(['up'] * 5, '.02') +
                         entry(['up'], '0'),
                         [('backgroundFluidity', oracle.f32(0.002)),
                          ('paletteFluidity', oracle.f32(0.003)), ('numberOfPalettes', 3),
                          ('boredomRho', oracle.f32(0.02)), ('boredomThreshold', 0)])),
                (2, 'a')]),
    # Real results out of single precision's range fail their formula with error 6 and store
    # nothing: a pattern time that overflows (a glider, then a wheel, with a huge dT) ...
    (3, 1500, [(10, Edit(['tab', 'tab'] + entry(DOWN * 3, '2') + entry(DOWN * 12, '1.7E38'),
                         [('dot2.dotType', 2), ('dT', oracle.f32(1.7e38))]))]),
    (4, 1500, [(10, Edit(['tab', 'tab'] + entry(DOWN * 3, '4') + entry(DOWN * 6, '1.7E38'),
                         [('dot2.dotType', 4), ('dT', oracle.f32(1.7e38))]))]),
    # ... a tiny wheel (1 / R and then (1 - 1 / R) t overflow) ...
    (5, 1500, [(10, Edit(['tab', 'tab'] + entry(DOWN * 3, '4') + entry(DOWN * 2, '1E-38'),
                         [('dot2.dotType', 4), ('dot2.wheelRatio', oracle.f32(1e-38))]))]),
    # ... and a glider dividing by a subnormal K (M1 + M3 = 0).
    (6, 1500, [(10, Edit(['tab', 'tab'] + entry(DOWN * 3, '2') + entry(DOWN * 4, '1E-45') +
                         entry(DOWN * 2, '1') + entry(DOWN * 2, '-1'),
                         [('dot2.dotType', 2), ('dot2.K.x', oracle.f32(1e-45)),
                          ('dot2.M1.x', 1), ('dot2.M3.x', -1)]))]),
]


PATTERN_FIELDS = ['generationsOnScreen', 'drawingMode', 'transferType', 'colorStrategy',
                  'baseColor', 'symmetries', 'symmetryCoupling', 'dT']
RUN_FIELDS = ['patternAge', 'autoRun', 'keepGenerations', 'singleColorMode', 'frozen',
              'backgroundColor', 'palette', 'thirdPaletteActive', 'areaMinX', 'areaMinY', 'areaMaxX', 'areaMaxY',
              'areaOffsetX', 'areaOffsetY']
DOT_FIELDS = {'dotType': 'dotType', 'laterality': 'laterality', 'turnStrategy': 'turnStrategy',
              'rho': 'rho', 'walkLength': 'walkLength', 'headingX': 'headingX',
              'headingY': 'headingY', 'wheelRatio': 'wheelRatio', 'centerOffset': 'centerOffset'}
PAIRS = {'gliderK': 'K', 'gliderB': 'B', 'gliderM1': 'M1', 'gliderM2': 'M2', 'gliderM3': 'M3',
         'gliderM4': 'M4', 'gliderA1': 'A1', 'gliderA2': 'A2'}


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return oracle.f32(float(a)) == oracle.f32(float(b))
    return a == b


def expected_state(z, steps):
    exp = {k: z.p[k] for k in PATTERN_FIELDS + RUN_FIELDS}
    exp.update(stepsRun=steps, patternsStarted=z.patterns, patternStartStep=z.began,
               rndState=z.rng.state,
               lastErrorCode=z.last_error,
               currentSlot=z.current, patternTime=z.t, parametricU=z.u, parametricV=z.v)
    return exp


def check(zrender, seed, steps, keys, work):
    keyfile = os.path.join(work, 'keys.txt')
    write_key_script(keyfile, keys)
    pic, state = os.path.join(work, 'p.PIC'), os.path.join(work, 's.json')
    subprocess.run([zrender, '--seed', str(seed), '--steps', str(steps), '--keys', keyfile,
                    '--pic', pic, '--state', state, '--drives', work], check=True)
    z = oracle.run(seed, steps, model_keys(keys))
    problems = []
    with open(pic, 'rb') as f:
        image = f.read()[7:7 + 16384]
    if image != bytes(z.screen.video):
        diff = sum(1 for a, b in zip(image, z.screen.video) if a != b)
        problems.append('picture differs in %d bytes' % diff)
    with open(state) as f:
        got = json.load(f)
    for key, value in expected_state(z, steps).items():
        if not same(got.get(key), value):
            problems.append('%s: z-render %r, model %r' % (key, got.get(key), value))
    for d in (0, 1):
        gd, md, mdot = got['dots'][d], z.p['dots'][d], z.dots[d]
        for js, py in DOT_FIELDS.items():
            if not same(gd[js], md[py]):
                problems.append('dot %d %s: z-render %r, model %r' % (d + 1, js, gd[js], md[py]))
        for js, py in PAIRS.items():
            for c, axis in enumerate('xy'):
                if not same(gd[js][axis], md[py][c]):
                    problems.append('dot %d %s.%s differs' % (d + 1, js, axis))
        for k in ('curX', 'curY', 'prevX', 'prevY'):
            if gd[k] != mdot[k]:
                problems.append('dot %d %s: z-render %r, model %r' % (d + 1, k, gd[k], mdot[k]))
    for g in range(40):
        for k in ('mode', 'x1', 'y1', 'x2', 'y2', 'color'):
            if got['generationRing'][g][k] != z.ring[g][k]:
                problems.append('slot %d %s differs' % (g + 1, k))
                break
    return problems


def coverage():
    """What the first patterns of the seed table exercise."""
    seen = {'transfer': set(), 'symmetries': set(), 'dotType': set(), 'mode': set()}
    for seed, _, _ in RUNS:
        z = oracle.Z(seed)
        seen['transfer'].add(z.p['transferType'])
        seen['symmetries'].add(z.p['symmetries'])
        seen['mode'].add(z.p['drawingMode'])
        for d in z.p['dots']:
            seen['dotType'].add(d['dotType'])
    return seen


def script_lines(step, key):
    """A command key, or an editor session: 't', its tokens, and what the model stores."""
    if isinstance(key, Edit):
        return ['%d t' % step] + ['%d %s' % (step, token) for token in key.tokens] + ['%d esc' % step]
    return ['%d %s' % (step, 'space' if key == ' ' else key)]


def write_key_script(path, keys):
    with open(path, 'w') as f:
        for step, key in keys:
            f.write('\n'.join(script_lines(step, key)) + '\n')


def model_keys(keys):
    return [(step, key.entries if isinstance(key, Edit) else key) for step, key in keys]


def write_replays(zrender, directory):
    """The replay table: one line a run, 'NAME SEED STEPS KEYFILE|- DIGEST...'."""
    os.makedirs(os.path.join(directory, 'keys'), exist_ok=True)
    lines = []
    for (seed, steps, keys), name in zip(RUNS, run_names()):
        keyfile = '-'
        args = [zrender, '--seed', str(seed), '--steps', str(steps), '--digest']
        if keys:
            keyfile = 'keys/%s.txt' % name
            write_key_script(os.path.join(directory, keyfile), keys)
            args += ['--keys', os.path.join(directory, keyfile)]
        digest = subprocess.run(args, check=True, capture_output=True, text=True).stdout.strip()
        lines.append('%s %d %d %s %s' % (name, seed, steps, keyfile, digest))
    with open(os.path.join(directory, 'replays.txt'), 'w') as f:
        f.write('# name seed steps keys digest (checked against tests/reference/oracle.py)\n')
        f.write('\n'.join(lines) + '\n')


def run_names():
    """One name a run, as the replay table and the tests call it: seed and steps, and
    '_keys' where a run without keys has taken that name already."""
    names = []
    for seed, steps, _ in RUNS:
        name = 'seed%d_steps%d' % (seed, steps)
        names.append(name + '_keys' if name in names else name)
    return names


def main():
    if sys.argv[1:] == ['--list']:
        print('\n'.join(run_names()))
        return 0
    zrender = sys.argv[1]
    runs = RUNS
    if len(sys.argv) > 3 and sys.argv[2] == '--run':
        runs = [r for r, name in zip(RUNS, run_names()) if name == sys.argv[3]]
        if not runs:
            print('no run named ' + sys.argv[3])
            return 2
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for seed, steps, keys in runs:
            problems = check(zrender, seed, steps, keys, work)
            status = 'ok' if not problems else 'FAILED'
            print('seed %6d steps %5d keys %2d: %s' % (seed, steps, len(keys), status))
            for p in problems[:12]:
                print('    ' + p)
            failures += bool(problems)
    if runs is RUNS:
        print('coverage of first patterns:', {k: sorted(v) for k, v in coverage().items()})
    print('%d passed, %d failed' % (len(runs) - failures, failures))
    if len(sys.argv) > 3 and sys.argv[2] == '--write-replays' and not failures:
        write_replays(zrender, sys.argv[3])
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
