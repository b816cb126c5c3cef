#!/usr/bin/env python3
"""Varies hand-drawn frames around a fixed idea and keeps the deepest maps.

A base frame is drawn in the frames format of ld_design, with one extra
code: ',' marks a cell that may be floor or wall. The walls and targets that
carry the idea are drawn as they are and never change; only the ',' cells are
tried both ways. Every variant goes through `ld_design frames` (pull search
from the solved position), and the candidates are scored by what a player
meets: pushes, the share of other pushes that lose, a real choice at the
opening, little untouched floor and corridor.

  design_b_vary.py LD_DESIGN BASES.txt VARIANTS SEED [--cap N] [--keep K]
"""
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from design_b_figures import parse_candidates, untouched_share  # noqa: E402


def read_bases(path):
    bases, cur = [], None
    for line in open(path):
        line = line.rstrip('\n')
        if line.startswith('frame '):
            cur = {'head': line, 'rows': []}
            bases.append(cur)
        elif not line or line.startswith('#'):
            cur = None
        elif cur is not None:
            cur['rows'].append(line)
    return bases


def variant(rows, rng, share):
    out = []
    for r in rows:
        out.append(''.join(('+' if rng.random() < share else ' ') if c == ',' else c for c in r))
    return out


def score(head, rows, sol):
    boxes, pushes = int(head['boxes']), int(head['pushes'])
    lose = max(0.0, float(head['lose']))
    opened, kept = (int(v) for v in head['open'].split('/'))
    s = pushes + 12 * lose + pushes / boxes
    s += 3 if opened >= 2 else -4
    s -= 6 * int(head['never'])
    s -= 40 * max(0.0, untouched_share(rows, sol) - 0.15)
    s -= 40 * max(0.0, float(head['corr']) - 0.35)
    return s


def main():
    args = sys.argv[1:]
    if len(args) < 4:
        print(__doc__)
        return 2
    ld, bases_path, count, seed = args[0], args[1], int(args[2]), int(args[3])
    cap, keep = '1500000', 3
    if '--cap' in args:
        cap = args[args.index('--cap') + 1]
    if '--keep' in args:
        keep = int(args[args.index('--keep') + 1])
    rng = random.Random(seed)
    for base in read_bases(bases_path):
        name = base['head'].split()[1]
        with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
            for i in range(count):
                f.write(base['head'].replace(name, f'{name}v{seed}x{i}', 1) + '\n')
                f.write('\n'.join(variant(base['rows'], rng, rng.choice([0.2, 0.35, 0.5]))) + '\n\n')
            frames = f.name
        out = subprocess.run([ld, 'frames', frames, '0', str(seed), '1', '--cap', cap, '--min-depth', '8'],
                             capture_output=True, text=True, timeout=900).stdout
        cands = parse_candidates(out.splitlines())
        cands.sort(key=lambda c: -score(*c))
        seen = set()
        for head, rows, sol in cands:
            key = '\n'.join(rows)
            if key in seen:
                continue
            seen.add(key)
            print(f"cand score={score(head, rows, sol):.1f} " + ' '.join(f'{k}={v}' for k, v in head.items()))
            print('\n'.join(rows))
            print('sol ' + sol + '\n')
            if len(seen) >= keep:
                break
        sys.stdout.flush()
    return 0


if __name__ == '__main__':
    sys.exit(main())
