#!/usr/bin/env python3
"""Hill-climbs a small frame for depth: walls and targets are changed one cell
at a time, each frame is handed to ld_design (targets fixed, blind spots
walled up, boxes placed by the backward search at the farthest position), and
a change is kept when the candidate's score does not drop: the measure of a
person's work from ld_report (deep losing pushes, pushes, parks), less what
the designed set forbids (a queue through one run of pushes, long hauls out
and back, floor the solution never touches, one legal opening, the obvious
matching, boxes never pushed). A start frame may be given to climb from a hand-drawn idea; cells marked 'x' in it
and 'o' (floor) are never changed, nor its targets '.': the shape the idea
needs. Targets drawn ',' may move.

  design_a_climb.py LD_DESIGN W H BOXES SEED STEPS [START_FRAME_FILE] > best.txt

With CLIMB_WANT=far the climb also asks that the solution does not send every
box to the target it reaches most cheaply on its own; with CLIMB_WANT=back,
that a box starting on a target leaves it (and the target is filled again).
"""
import random
import subprocess
import sys
import tempfile
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design_a_runs  # noqa: E402

WANT = os.environ.get('CLIMB_WANT', '')
# ld_report beside ld_design gives the measure of a person's work for each candidate
REPORT = None


def measure(rows, moves):
    """The second table of ld_report for one map: deep, parks, obvious, open, haul, queue, score."""
    with tempfile.TemporaryDirectory() as d:
        with open(d + '/m.txt', 'w') as f:
            f.write('map 1\n' + '\n'.join(rows) + '\n\n')
        with open(d + '/s.txt', 'w') as f:
            f.write('1 ' + moves + '\n')
        out = subprocess.run([REPORT, d + '/m.txt', d + '/s.txt', '--all', '--no-search'], capture_output=True,
                             text=True).stdout.split('\n')
    for i, line in enumerate(out):
        if line.startswith('map boxes pushes p/box'):
            v = out[i + 1].split()
            if len(v) < 15 or v[4] == '-':
                return None
            return {'deep': int(v[4]), 'narrow': int(v[5]), 'parks': int(v[7]), 'obvious': v[8] == 'yes',
                    'untouched': float(v[9].rstrip('%')) / 100, 'open': int(v[10]), 'haul': int(v[11]),
                    'queue': int(v[12]), 'sym': v[13] == 'yes', 'score': float(v[15])}
    return None


def evaluate(ld, rows):
    with tempfile.TemporaryDirectory() as d:
        with open(d + '/frame.txt', 'w') as f:
            f.write('frame climb climbing\n' + '\n'.join(rows) + '\n')
        out = subprocess.run([ld, 'frames', d + '/frame.txt', '0', '1', '1', '--cap', '2000000', '--min-depth', '1',
                              '--keep', '0.7', '--fix', '4'], capture_output=True, text=True).stdout
    best = None
    for block in out.split('\n\n'):
        lines = block.strip().split('\n')
        if not lines or not lines[0].startswith('cand '):
            continue
        head = dict(kv.split('=', 1) for kv in lines[0].split()[1:] if '=' in kv)
        corr = float(head['corr'])
        rows_ = [r for r in lines[1:] if not r.startswith('idea ') and not r.startswith('sol ')]
        moves = [r for r in lines if r.startswith('sol ')][0][4:]
        work = measure(rows_, moves)
        if work is None:
            continue
        # a person's work first (the catalogue's own score, times ten), then what the designed set forbids
        score = 10 * work['score'] - 40 * max(0.0, corr - 0.38)
        if head['game'] != 'solves':
            score -= 10
        facts = design_a_runs.facts(rows_, moves)
        score -= 20 * max(0.0, work['untouched'] - 0.12) + 10 * facts['idle']
        score -= 8 if work['open'] < 2 else 0
        score -= 20 if work['queue'] >= 3 else 0
        score -= (4 if WANT == 'back' else 8) * max(0, work['haul'] - 3)
        score -= 20 if WANT == 'far' and work['obvious'] else (6 if work['obvious'] else 0)
        if WANT == 'back' and not facts['left_and_filled']:
            score -= 15
        if best is None or score > best[0]:
            best = (score, lines)
    return best


def mutate(rows, fixed, rng):
    g = [list(r) for r in rows]
    h, w = len(g), len(g[0])
    cells = [(x, y) for y in range(1, h - 1) for x in range(1, w - 1) if (x, y) not in fixed]
    kind = rng.random()
    if kind < 0.6:
        x, y = rng.choice(cells)
        if g[y][x] == '+':
            g[y][x] = ' '
        elif g[y][x] == ' ':
            g[y][x] = '+'
    else:
        targets = [(x, y) for (x, y) in cells if g[y][x] == '.']
        floor = [(x, y) for (x, y) in cells if g[y][x] == ' ']
        if targets and floor:
            x, y = rng.choice(targets)
            nx, ny = rng.choice(floor)
            g[y][x], g[ny][nx] = ' ', '.'
    return [''.join(r) for r in g]


def main():
    ld, w, h, boxes, seed, steps = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(
        sys.argv[5]), int(sys.argv[6])
    rng = random.Random(seed)
    global REPORT
    REPORT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(ld))), 'ld_report')
    fixed = set()
    if len(sys.argv) > 7:
        rows = [l.rstrip('\n') for l in open(sys.argv[7]) if l.strip() and not l.startswith('frame')]
        for y, r in enumerate(rows):
            for x, c in enumerate(r):
                if c in 'xo.':
                    fixed.add((x, y))
        rows = [r.replace('x', '+').replace('o', ' ').replace(',', '.') for r in rows]
    else:
        g = [['+'] * w for _ in range(h)]
        for y in range(1, h - 1):
            for x in range(1, w - 1):
                g[y][x] = '+' if rng.random() < 0.2 else ' '
        free = [(x, y) for y in range(2, h - 2) for x in range(2, w - 2) if g[y][x] == ' ']
        for x, y in rng.sample(free, boxes):
            g[y][x] = '.'
        rows = [''.join(r) for r in g]
    cur = evaluate(ld, rows)
    cur_score = cur[0] if cur else -99
    best = (cur_score, rows, cur)
    for step in range(steps):
        nxt = mutate(rows, fixed, rng)
        res = evaluate(ld, nxt)
        s = res[0] if res else -99
        if s >= cur_score or rng.random() < 0.02:
            rows, cur_score = nxt, s
            if s > best[0]:
                best = (s, rows, res)
                sys.stderr.write(f'step {step}: {s:.1f}\n')
    print(f'# score {best[0]:.1f}')
    print('frame climbed')
    print('\n'.join(best[1]))
    if best[2]:
        print('\n'.join(best[2][1]))


if __name__ == '__main__':
    main()
