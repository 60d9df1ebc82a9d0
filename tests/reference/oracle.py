#!/usr/bin/env python3
"""An independent model of Z's pattern machine, written from the program's rules in plain
Python, used to check z-render's pictures and state bit for bit.

Single precision is modelled by rounding every operation's double result to float32
(exact for + - * / sqrt of float32 operands). Only what the golden runs use is modelled:
start-up with a given seed, the main loop, the five movers, the plotter with every drawing
mode, coupling lines, erasing, drift, boredom, the keys c k m b p l f space a, and editor
sessions as the field values they store; any other key is refused."""
import math
import struct
import sys

def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]

class Formula:
    """The single-precision operations of one formula: the first result out of single
    precision's range (or not a number) fails the formula, which then stores nothing and
    records error 6; later operations of a failed formula are not evaluated."""
    def __init__(self):
        self.failed = False

    def __call__(self, x):
        if self.failed:
            return 0.0
        try:
            v = f32(x)
        except OverflowError:
            v = math.inf
        if not math.isfinite(v):
            self.failed = True
            return 0.0
        return v

PI = f32(3.1415925)
SCREEN_MIN_X, SCREEN_MAX_X, SCREEN_MIN_Y, SCREEN_MAX_Y = 1, 318, 1, 198

def wrap16(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v

def round_half_away(v):
    r = math.floor(abs(v) + 0.5)
    return -r if v < 0 else r

class Rng:
    def __init__(self):
        self.state = 5
    def seed(self, n):
        self.state = ((n & 0xFFFF) << 8) | (self.state & 0xFF)
    def rnd(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFF
        return self.state / 16777216.0
    def up_to(self, n):
        return math.floor(f32(n * self.rnd())) + 1

class Screen:
    def __init__(self):
        self.video = bytearray(16384)
        self.color = 3
    def clear(self):
        self.video = bytearray(16384)
    def take_color(self, c):
        if c == -1:
            self.color = 3
        elif (c & 0xFF) <= 3:
            self.color = c & 0xFF
    def plot(self, x, y):
        off = 8192 * (y % 2) + 80 * (y // 2) + x // 4
        shift = 6 - 2 * (x % 4)
        self.video[off] = (self.video[off] & ~(3 << shift) & 0xFF) | (self.color << shift)
    def set_pixel(self, x, y, c):
        self.take_color(c)
        if 0 <= x <= 319 and 0 <= y <= 199:
            self.plot(x, y)
    def line(self, x1, y1, x2, y2, c):
        self.take_color(c)
        x1, x2 = min(max(x1, 0), 319), min(max(x2, 0), 319)
        y1, y2 = min(max(y1, 0), 199), min(max(y2, 0), 199)
        dx, dy = abs(x2 - x1), abs(y2 - y1)
        sx = (x2 > x1) - (x2 < x1)
        sy = (y2 > y1) - (y2 < y1)
        xmajor = dx > dy
        M, m = (dx, dy) if xmajor else (dy, dx)
        err = M // 2
        x, y = x1, y1
        for _ in range(M + 1):
            self.plot(x, y)
            err += m
            if err >= M:
                err -= M
                if xmajor: y += sy
                else: x += sx
            if xmajor: x += sx
            else: y += sy
    def box(self, x1, y1, x2, y2, c):
        x1, x2 = min(max(x1, 0), 319), min(max(x2, 0), 319)
        y1, y2 = min(max(y1, 0), 199), min(max(y2, 0), 199)
        self.line(x1, y1, x2, y1, c)
        self.line(x2, y1, x2, y2, c)
        self.line(x2, y2, x1, y2, c)
        self.line(x1, y2, x1, y1, c)
    def circle(self, x, y, r, c):
        self.take_color(c)
        scale = lambda v: (v * 213 + 128) // 256
        i, j, e = 0, 2 * r, 0
        while True:
            if i % 2 == 0:
                a, b = i // 2, (j + 1) // 2
                a2, b2 = scale(a), scale(b)
                for px, py in ((x + b, y - a2), (x - a, y - b2), (x - b, y + a2), (x + a, y + b2),
                               (x + a, y - b2), (x - b, y - a2), (x - a, y + b2), (x + b, y + a2)):
                    if 0 <= px <= 319 and 0 <= py <= 199:
                        self.plot(px, py)
                if i >= j:
                    return
            e = e + 2 * i + 1
            if e >= 0:
                e = e - (2 * j - 1)
                j -= 1
            i += 1

def new_dot_params():
    return dict(dotType=0, laterality=0, turnStrategy=0, rho=0.0, walkLength=0, headingX=0,
                headingY=0, K=[0.0, 0.0], B=[0, 0], M1=[0, 0], M2=[0, 0], M3=[0, 0], M4=[0, 0],
                A1=[0.0, 0.0], A2=[0.0, 0.0], wheelRatio=0.0, centerOffset=0.0)

PATTERN_KEYS = ('generationsOnScreen', 'drawingMode', 'transferType', 'colorStrategy',
                'baseColor', 'symmetries', 'symmetryCoupling', 'dT')

def copy_pattern(p):
    out = {k: p[k] for k in PATTERN_KEYS}
    out['dots'] = [{k: (list(v) if isinstance(v, list) else v) for k, v in d.items()} for d in p['dots']]
    return out

class Z:
    def __init__(self, seed, steps_per_second=1000.0):
        self.rng = Rng()
        self.screen = Screen()
        self.F = steps_per_second
        self.step_index = 0
        p = dict(generationsOnScreen=0, drawingMode=0, transferType=0, colorStrategy=0, baseColor=0,
                 symmetries=0, symmetryCoupling=0, dT=0.0, dots=[new_dot_params(), new_dot_params()])
        p.update(eightfoldPathBug=0, startupBug=0, erasingBug=0, boredomThreshold=5, boredomRho=f32(0.05),
                 backgroundFluidity=0.0, paletteFluidity=0.0, patternAge=0, numberOfPalettes=2,
                 autoRun=0, keepGenerations=0, singleColorMode=0, frozen=0, newPatternRequested=0,
                 backgroundColor=1, palette=0, thirdPaletteActive=0,
                 areaMinX=1, areaMinY=1, areaMaxX=318, areaMaxY=198, areaOffsetX=0, areaOffsetY=0)
        self.p = p
        self.last = copy_pattern(p)
        for k in PATTERN_KEYS:
            self.last[k] = 0 if k != 'dT' else 0.0
        self.last['dots'] = [new_dot_params(), new_dot_params()]
        self.dots = [dict(curX=0, curY=0, prevX=0, prevY=0), dict(curX=0, curY=0, prevX=0, prevY=0)]
        self.ring = [dict(mode=0, x1=0, y1=0, x2=0, y2=0, color=0) for _ in range(40)]
        self.current = 1
        self.t = 0.0
        self.u = 0.0
        self.v = 0.0
        self.last_error = 0
        self.remembered = ''
        self.patterns = 0
        self.began = 0  # the first step of the pattern on screen: after the last clear
        self.rng.seed(seed)
        self.start_new_pattern()

    # --- clock
    def time_string(self):
        s = 12 * 3600 + math.floor(self.step_index / self.F)
        return '%02d:%02d:%02d' % (s // 3600, (s // 60) % 60, s % 60)

    # --- parameter set
    def fit(self):
        p = self.p
        if p['generationsOnScreen'] > 40:
            p['generationsOnScreen'] = self.rng.up_to(40)
        if p['symmetries'] != 8 or p['eightfoldPathBug'] == 1:
            return
        p['areaMinY'] = SCREEN_MIN_X
        p['areaMaxX'] = SCREEN_MAX_Y
        p['areaOffsetX'] = round_half_away(f32((SCREEN_MAX_X - SCREEN_MAX_Y) * 0.5))
        for d in self.dots:
            d['curX'] = min(d['curX'], p['areaMaxX'])
            d['curY'] = min(d['curY'], p['areaMaxY'])

    def randomize_dot(self, d):
        r = self.rng
        q = self.p['dots'][d - 1]
        q['laterality'] = r.up_to(3)
        q['turnStrategy'] = r.up_to(2)
        q['walkLength'] = r.up_to(20) + 3
        q['rho'] = r.rnd()
        q['headingX'] = 1
        q['headingY'] = 0 if q['laterality'] == 1 else 1
        for c in (0, 1):
            q['K'][c] = r.rnd()
            q['B'][c] = 0 if r.up_to(4) == 1 else 1
            for m in ('M1', 'M2', 'M3', 'M4'):
                q[m][c] = r.up_to(3)
            q['A1'][c] = f32(f32(r.rnd() * 2) * PI)
            q['A2'][c] = f32(f32(r.rnd() * 2) * PI)
        self.p['dT'] = f32(f32(PI * 2) / (r.up_to(50) + 150))
        q['wheelRatio'] = r.rnd()
        q['centerOffset'] = f32(q['wheelRatio'] * r.rnd())

    def draw_random_pattern(self):
        p, r = self.p, self.rng
        p['generationsOnScreen'] = r.up_to(30) + 3
        p['symmetryCoupling'] = 1 if r.up_to(5) == 1 else 0
        p.update(areaMinX=1, areaMinY=1, areaMaxX=318, areaMaxY=198, areaOffsetX=0, areaOffsetY=0)
        if r.up_to(2) == 1:
            p['generationsOnScreen'] = 0
        p['colorStrategy'] = r.up_to(4)
        p['baseColor'] = r.up_to(3)
        p['symmetries'] = 2
        if r.up_to(2) == 1: p['symmetries'] = 8
        if r.up_to(2) == 1: p['symmetries'] = 4
        if r.up_to(2) == 1: p['symmetries'] = 1
        self.fit()
        while True:
            p['drawingMode'] = r.up_to(8) - 1
            again = r.up_to(3)
            if not (p['drawingMode'] > 4 and again == 1):
                break
        p['transferType'] = r.up_to(3)
        d1, d2 = p['dots']
        if p['transferType'] == 1:
            d2['dotType'] = r.up_to(5) - 1
            self.randomize_dot(2)
            self.randomize_dot(1)
        elif p['transferType'] == 2:
            d1['dotType'] = r.up_to(5) - 1
            d2['dotType'] = d1['dotType']
            self.randomize_dot(1)
            self.randomize_dot(2)
        else:
            d1['dotType'] = r.up_to(5) - 1
            d2['dotType'] = r.up_to(5) - 1
            self.randomize_dot(1)
            self.randomize_dot(2)

    def clear_generations(self):
        for s in self.ring:
            s['mode'] = -1

    def start_new_pattern(self):
        p = self.p
        saved = copy_pattern(p)
        self.last = saved
        self.draw_random_pattern()
        for d in self.dots:
            d['prevX'] = d['prevY'] = -999
        for d in self.dots:
            d['curX'] = round_half_away(f32(p['areaMaxX'] * 0.5))
            d['curY'] = round_half_away(f32(p['areaMaxY'] * 0.5))
        self.t = 0.0
        p['keepGenerations'] = 0
        self.current = 1
        self.ring[0]['color'] = p['baseColor']
        self.clear_generations()
        p['patternAge'] = 0
        self.remembered = self.time_string()
        self.screen.clear()
        self.patterns += 1

    # --- movers
    def fold(self, v):
        s = (v > 0) - (v < 0)
        a = abs(v)
        return f32(s * f32(a - math.floor(a)))

    def scale(self, amax, v):
        return math.floor(f32(f32(f32(amax * v) * 0.5) + f32(amax * 0.5)))

    def step_worm(self, d, length):
        r, q, dot, p = self.rng, self.p['dots'][d - 1], self.dots[d - 1], self.p
        if not (r.rnd() < q['rho']):
            lat = q['laterality']
            row = 1 if lat == 1 else (2 if lat == 2 else 0)
            if row == 1:
                if q['headingX'] == 0:
                    q['headingX'] = 2 * r.up_to(2) - 3
                    q['headingY'] = 0
                else:
                    q['headingY'] = 2 * r.up_to(2) - 3
                    q['headingX'] = 0
            elif q['turnStrategy'] == 1:
                if row == 0:
                    q['headingX'] = 2 * r.up_to(2) - 3
                    q['headingY'] = 2 * r.up_to(2) - 3
                else:
                    while True:
                        q['headingX'] = r.up_to(3) - 2
                        q['headingY'] = r.up_to(3) - 2
                        if q['headingX'] != 0 or q['headingY'] != 0:
                            break
            else:
                if row == 0:
                    if r.up_to(2) == 1: q['headingX'] = -q['headingX']
                    else: q['headingY'] = -q['headingY']
                else:
                    while True:
                        a = r.up_to(2) - 1
                        delta = 2 * r.up_to(2) - 3
                        h, o = (q['headingX'], q['headingY']) if a == 1 else (q['headingY'], q['headingX'])
                        n = h + delta
                        if abs(n) > 1:
                            n = 3 * h - 2 * n
                        if n == 0 and o == 0:
                            continue
                        if a == 1: q['headingX'] = n
                        else: q['headingY'] = n
                        break
        nx = dot['curX'] + q['headingX'] * length
        ny = dot['curY'] + q['headingY'] * length
        while nx > p['areaMaxX'] or nx < p['areaMinX']:
            q['headingX'] = -q['headingX']
            nx = dot['curX'] + q['headingX'] * length
        while ny > p['areaMaxY'] or ny < p['areaMinY']:
            q['headingY'] = -q['headingY']
            ny = dot['curY'] + q['headingY'] * length
        dot['curX'], dot['curY'] = nx, ny

    def glider_formula(self, q, c):
        """The quotient, or None after recording the formula's error (6 or 11)."""
        t = self.t
        K, B, M1, M2, M3, M4, A1, A2 = (q['K'][c], q['B'][c], q['M1'][c], q['M2'][c], q['M3'][c],
                                        q['M4'][c], q['A1'][c], q['A2'][c])
        r = Formula()
        s1 = r(M1 * f32(math.sin(r(A1 + r(M2 * t)))))
        s2 = r(M3 * f32(math.sin(r(A2 + r(M4 * t)))))
        num = r(K + r(B * r(s1 + s2)))
        den = r(K + float(wrap16((M1 + M3) * B)))
        if not r.failed and den == 0.0:
            self.last_error = 11
            return None
        quotient = r(num / den) if not r.failed else 0.0
        if r.failed:
            self.last_error = 6
            return None
        return quotient

    def step_glider(self, d):
        q, dot, p = self.p['dots'][d - 1], self.dots[d - 1], self.p
        u = self.glider_formula(q, 0)
        if u is not None: self.u = u
        v = self.glider_formula(q, 1)
        if v is not None: self.v = v
        self.u, self.v = self.fold(self.u), self.fold(self.v)
        dot['curX'] = self.scale(p['areaMaxX'], self.u)
        dot['curY'] = self.scale(p['areaMaxY'], self.v)

    def advance_time(self, by):
        """patternTime := by + patternTime, unless the sum leaves single precision (error 6)."""
        r = Formula()
        t = r(r(by) + self.t)
        if r.failed:
            self.last_error = 6
        else:
            self.t = t

    def hypo_formula(self, R, O, trig):
        t = self.t
        r = Formula()
        a = r(1 - R)
        p = r(a * f32(trig(t)))
        if not r.failed and R == 0.0:
            self.last_error = 11
            return None
        if not r.failed:
            k = r(1 - r(1 / R))
            w = r(k * t)
            value = r(p - r(O * (f32(trig(w)) if not r.failed else 0.0)))
        if r.failed:
            self.last_error = 6
            return None
        return value

    def step_hypo(self, d):
        q, dot, p = self.p['dots'][d - 1], self.dots[d - 1], self.p
        self.advance_time(p['dT'] * 3)
        R, O = q['wheelRatio'], q['centerOffset']
        u = self.hypo_formula(R, O, math.cos)
        if u is not None: self.u = u
        v = self.hypo_formula(R, O, math.sin)
        if v is not None: self.v = v
        self.u, self.v = self.fold(self.u), self.fold(self.v)
        dot['curX'] = self.scale(p['areaMaxX'], self.u)
        dot['curY'] = self.scale(p['areaMaxY'], self.v)

    def move_dot(self, d):
        dot, q = self.dots[d - 1], self.p['dots'][d - 1]
        dot['prevX'], dot['prevY'] = dot['curX'], dot['curY']
        t = q['dotType']
        if t not in (0, 1, 2, 3, 4):
            if not -1 <= t <= 254:
                self.last_error = 5  # the selector (type + 1) refuses it; a type is drawn anyway
            t = self.rng.up_to(5) - 1
        if t == 0: self.step_worm(d, 1)
        elif t == 1: self.step_worm(d, q['walkLength'])
        elif t == 2: self.step_glider(d)
        elif t == 3:
            dot['curX'] = self.rng.up_to(self.p['areaMaxX'])
            dot['curY'] = self.rng.up_to(self.p['areaMaxY'])
        else: self.step_hypo(d)

    # --- plotter
    def triple(self, c):
        c1, c2, c3 = c, c + 1, c + 2
        if c2 > 3: c2 -= 3
        if c3 > 3: c3 -= 3
        if self.p['colorStrategy'] == 1: c2 = c3 = c
        if self.p['singleColorMode'] == 1: c1 = c2 = c3 = 3
        if c == 0: c1 = c2 = c3 = 0
        return c1, c2, c3

    def plot_copy(self, mode, c, A, B, C, D1, D2):
        p, s = self.p, self.screen
        c1, c2, c3 = self.triple(c)
        ox, oy = p['areaOffsetX'], p['areaOffsetY']
        S = lambda P: (P[0] + ox, P[1] + oy)
        def trails():
            if p['startupBug'] == 0:
                if not (D1[0] >= 0 and D2[0] >= 0 and D1[1] >= 0 and D2[1] >= 0 and
                        D1[0] <= p['areaMaxX'] and D2[0] <= p['areaMaxX'] and
                        D1[1] <= p['areaMaxY'] and D2[1] <= p['areaMaxY']):
                    return
            s.line(*S(D1), *S(A), c1)
            s.line(*S(D2), *S(B), c3)
        if mode <= 0:
            s.set_pixel(*S(A), c1)
        elif mode == 1:
            s.set_pixel(*S(A), c1); s.set_pixel(*S(B), c2)
        elif mode == 2:
            s.line(*S(A), *S(B), c2)
        elif mode == 3:
            trails()
        elif mode == 5:
            s.box(*S(A), *S(B), c1)
        elif mode == 6:
            dist = f32(math.sqrt(f32(float((A[0] - B[0]) ** 2 + (A[1] - B[1]) ** 2))))
            radius = round_half_away(f32(dist * 0.5))
            cx = round_half_away(f32(ox + f32((A[0] + B[0]) * 0.5)))
            cy = round_half_away(f32(oy + f32((A[1] + B[1]) * 0.5)))
            s.circle(cx, cy, radius, c1)
        elif mode == 7:
            s.set_pixel(*S(A), c1)
            s.line(*S(A), *S(B), c1)
            s.line(*S(B), *S(C), c2)
            s.line(*S(C), *S(A), c3)
        else:  # 4 and above 7
            trails()
            s.line(*S(A), *S(B), c2)

    def copies(self, g, c):
        p, rec = self.p, self.ring[g - 1]
        nxt = lambda b: 0 if b == 0 else (b + 1 - 3 if b + 1 > 3 else b + 1)
        SX, SY = p['areaMinX'] + p['areaMaxX'], p['areaMinY'] + p['areaMaxY']
        d1, d2 = self.dots
        A = [rec['x1'], rec['y1']]; B = [rec['x2'], rec['y2']]
        D1 = [d1['prevX'], d1['prevY']]; D2 = [d2['prevX'], d2['prevY']]
        def apex(A, B):
            return (round_half_away(f32((A[0] + B[0] + A[1] - B[1]) * 0.5)),
                    round_half_away(f32((A[1] + B[1] - A[0] + B[0]) * 0.5)))
        C = list(apex(A, B))
        if p['startupBug'] == 0 and min(D1[0], A[0], D2[0], B[0]) < p['areaMinX']:
            return
        pts = [A, B, C, D1, D2]
        mode = rec['mode']
        def draw(col): self.plot_copy(mode, col, *[tuple(q) for q in pts])
        def ry():
            for q in pts: q[1] = SY - q[1]
        def rx():
            for q in pts: q[0] = SX - q[0]
        draw(c)
        if p['symmetries'] == 1: return
        ry(); draw(nxt(c))
        if p['symmetries'] == 2: return
        rx(); draw(nxt(c))
        ry(); draw(c)
        if p['symmetries'] == 4: return
        A[:] = [rec['y1'], rec['x1']]; B[:] = [rec['y2'], rec['x2']]
        D1[:] = [d1['prevY'], d1['prevX']]; D2[:] = [d2['prevY'], d2['prevX']]
        cy, cx = apex(A, B)
        C[:] = [cx, cy]
        draw(nxt(c))
        ry(); draw(c)
        rx(); draw(nxt(c))
        ry(); draw(c)

    def coupling(self, g, c):
        p, rec, s = self.p, self.ring[g - 1], self.screen
        sym = p['symmetries']
        if sym == 1: return
        c1, c2, c3 = self.triple(c)
        SX, SY = p['areaMinX'] + p['areaMaxX'], p['areaMinY'] + p['areaMaxY']
        ox, oy = p['areaOffsetX'], p['areaOffsetY']
        for k in (1, 2):
            if k == 2 and p['drawingMode'] == 0: continue
            X, Y = (rec['x1'], rec['y1']) if k == 1 else (rec['x2'], rec['y2'])
            rows = [((X, SY - Y), c1, sym != 1), ((SY - Y, X), c2, sym == 8), ((Y, X), c2, sym == 8),
                    ((SX - X, SY - Y), c2, sym not in (1, 2)), ((SX - X, Y), c3, sym not in (1, 2)),
                    ((Y, SX - X), c1, sym == 8), ((SY - Y, SX - X), c3, sym == 8),
                    ((X, Y), c3, sym not in (1, 2))]
            px, py = X, Y
            for (tx, ty), col, on in rows:
                if on:
                    s.line(px + ox, py + oy, tx + ox, ty + oy, col)
                    px, py = tx, ty

    def draw_generation(self, g, c):
        self.copies(g, c)
        if self.p['symmetryCoupling'] == 1:
            self.coupling(g, c)

    # --- loop
    def apply_palette(self):
        p = self.p
        if p['palette'] == 2 and p['numberOfPalettes'] == 3:
            p['thirdPaletteActive'] = 1
        else:
            p['thirdPaletteActive'] = 0

    def command(self, key):
        p = self.p
        if key == 'k': p['keepGenerations'] = 1 - p['keepGenerations']
        elif key == 'a': p['autoRun'] = 1 - p['autoRun']
        elif key == 'c':
            self.screen.clear(); p['patternAge'] = 0; self.clear_generations()
        elif key == 'm': p['singleColorMode'] = 1 - p['singleColorMode']
        elif key == 'b': p['backgroundColor'] = (p['backgroundColor'] + 1) % 16; self.apply_palette()
        elif key == 'p':
            if p['numberOfPalettes'] != 0:  # the remainder keeps the sign of the dividend
                p['palette'] = int(math.fmod(p['palette'] + 1, p['numberOfPalettes']))
            self.apply_palette()
        elif key == 'l':
            cur = copy_pattern(p)
            p.update(copy_pattern(self.last))
            self.last = cur
            p['patternAge'] = 0
            self.fit(); self.screen.clear(); self.clear_generations()
        elif key == 'f': p['frozen'] = 1 - p['frozen']
        elif key == ' ': p['newPatternRequested'] = 1
        else: raise ValueError('the model does not know the key %r' % key)

    def edit(self, entries):
        """The parameter editor: each entry stores one field ('name' or 'dotN.name'), empties
        the ring and resets the age; leaving clears the screen and the ring."""
        p = self.p
        for name, value in entries:
            self.clear_generations()
            p['patternAge'] = 0
            if name.startswith('dot'):
                field = name[5:].split('.')
                q = p['dots'][int(name[3]) - 1]
                if len(field) == 2:  # a glider pair's component, x or y
                    q[field[0]]['xy'.index(field[1])] = value
                else:
                    q[field[0]] = value
            else:
                p[name] = value
            if name == 'symmetries':
                self.fit()
        self.apply_palette()
        self.screen.clear()
        self.clear_generations()

    def step(self, key=None, frozen_keys=()):
        p, g = self.p, self.current
        rec = self.ring[g - 1]
        tt = p['transferType']
        branch = 'A' if tt == 1 else ('B' if tt in (2, 3) else None)
        if branch is None:
            if not 0 <= tt <= 255:
                self.last_error = 5
            k = self.rng.up_to(3)
            branch = 'A' if k == 1 else 'B'
        rec['mode'] = p['drawingMode']
        if branch == 'A':
            d1, d2 = self.dots
            d1['prevX'], d1['prevY'] = rec['x1'], rec['y1']
            rec['x1'], rec['y1'] = d2['prevX'], d2['prevY']
            self.move_dot(2)
            rec['x2'], rec['y2'] = d2['curX'], d2['curY']
        else:
            self.move_dot(1)
            rec['x1'], rec['y1'] = self.dots[0]['curX'], self.dots[0]['curY']
            self.move_dot(2)
            rec['x2'], rec['y2'] = self.dots[1]['curX'], self.dots[1]['curY']
        if p['colorStrategy'] == 3: rec['color'] += 1
        if p['colorStrategy'] == 4 or rec['color'] == 0: rec['color'] = self.rng.up_to(3)
        if rec['color'] > 3: rec['color'] -= 3
        self.draw_generation(g, rec['color'])
        if not (p['generationsOnScreen'] == 0 or p['keepGenerations'] == 1):
            g += 1
            if p['generationsOnScreen'] < g or g > 40: g = 1
            self.current = g
            if self.ring[g - 1]['mode'] != -1:
                self.draw_generation(g, 0)
        self.advance_time(p['dT'])
        now = self.time_string()
        if now != self.remembered:
            self.remembered = now
            p['patternAge'] += 1
        if self.rng.rnd() < p['backgroundFluidity'] and p['autoRun'] == 1:
            p['backgroundColor'] = self.rng.up_to(16) - 1; self.apply_palette()
        if self.rng.rnd() < p['paletteFluidity'] and p['autoRun'] == 1:
            p['palette'] = self.rng.up_to(p['numberOfPalettes']) - 1; self.apply_palette()
        r = self.rng.rnd()
        if p['autoRun'] == 1 and p['patternAge'] > p['boredomThreshold'] and r < p['boredomRho']:
            return True
        p['newPatternRequested'] = 0
        return 'poll'

def run(seed, steps, keys=(), steps_per_second=1000.0):
    """keys: list of (step, key) in file order. Returns the model after the run."""
    z = Z(seed, steps_per_second)
    pending = list(keys)
    buffer = []
    k = 0
    while k < steps:
        z.step_index = k
        while pending and pending[0][0] == k:
            buffer.append(pending.pop(0)[1])
        result = z.step()
        if result == 'poll':
            result = False
            if buffer:
                key = buffer.pop(0)
                while True:
                    if isinstance(key, list):
                        z.edit(key)
                    else:
                        z.command(key)
                    if isinstance(key, list) or key in ('c', 'l'):
                        z.began = k + 1
                    if z.p['frozen'] == 0:
                        break
                    if not buffer and pending:
                        # A waiting loop takes the next scripted key at once, whatever its step.
                        buffer.append(pending.pop(0)[1])
                    if not buffer:
                        raise SystemExit('script exhausted while frozen')
                    key = buffer.pop(0)
            result = z.p['newPatternRequested'] == 1
        k += 1
        if k == steps:
            break
        if result:
            z.start_new_pattern()
            z.began = k
    return z

if __name__ == '__main__':
    seed, steps = int(sys.argv[1]), int(sys.argv[2])
    z = run(seed, steps)
    sys.stdout.buffer.write(bytes(z.screen.video))
