#!/usr/bin/env python3
"""Scrambles a solved store by random pulls, for the large set pieces.

The pull search of ld_design cannot reach far from a full store of ten or more
boxes before its cap, so this walks backwards instead: from the solved
position (every box on its target, the keeper somewhere on free floor) it pulls
a box at random again and again, favouring pulls that take a box out of the
store and away from the targets. Every position a pull walk reaches is solvable
(its pushes are the walk read backwards); how few pushes it takes is for
ld_solve to prove.

  design_b_scramble.py FRAMES.txt PULLS SEED [COUNT]

FRAMES.txt holds frames as for ld_design ('+' wall, ' ' floor, '.' target,
optionally '^' for where the keeper starts the walk). Prints COUNT maps in the
catalogue's format, numbered from 1.
"""
import random
import sys

STEPS = [(1, 0), (0, -1), (-1, 0), (0, 1)]


def read_frames(path):
    frames, cur = [], None
    for line in open(path):
        line = line.rstrip('\n')
        if line.startswith('frame '):
            cur = []
            frames.append(cur)
        elif not line or line.startswith('#'):
            cur = None
        elif cur is not None:
            cur.append(line)
    return frames


def region(rows, boxes, keeper):
    seen, todo = {keeper}, [keeper]
    while todo:
        x, y = todo.pop()
        for dx, dy in STEPS:
            n = (x + dx, y + dy)
            if n not in seen and n not in boxes and rows[n[1]][n[0]] not in '+-':
                seen.add(n)
                todo.append(n)
    return seen


def distances(rows, targets):
    """Walking distance of every floor cell from the nearest target."""
    dist = {t: 0 for t in targets}
    todo = list(targets)
    while todo:
        nxt = []
        for x, y in todo:
            for dx, dy in STEPS:
                n = (x + dx, y + dy)
                if n not in dist and rows[n[1]][n[0]] not in '+-':
                    dist[n] = dist[(x, y)] + 1
                    nxt.append(n)
        todo = nxt
    return dist


def scramble(rows, pulls, rng):
    targets = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c == '.'}
    starts = [(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c == '^']
    floor = [(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c in ' ^']
    keeper = starts[0] if starts else rng.choice(floor)
    boxes = set(targets)
    dist = distances(rows, targets)
    for _ in range(pulls):
        reach = region(rows, boxes, keeper)
        moves = []
        for (x, y) in reach:
            for dx, dy in STEPS:
                box = (x + dx, y + dy)
                back = (x - dx, y - dy)
                if box in boxes and back in reach and rows[back[1]][back[0]] not in '+-':
                    gain = dist[(x, y)] - dist[box]
                    moves.append((box, (x, y), back, gain))
        if not moves:
            break
        weights = [8.0 if m[3] > 0 else (1.0 if m[3] == 0 else 0.1) for m in moves]
        box, to, back, _ = rng.choices(moves, weights)[0]
        boxes.remove(box)
        boxes.add(to)
        keeper = back
    out = []
    for y, r in enumerate(rows):
        line = []
        for x, c in enumerate(r):
            c = ' ' if c == '^' else c
            if (x, y) == keeper:
                c = '$' if c == '.' else '^'
            elif (x, y) in boxes:
                c = '@' if c == '.' else '#'
            line.append(c)
        out.append(''.join(line))
    return out


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    frames = read_frames(sys.argv[1])
    pulls, rng = int(sys.argv[2]), random.Random(int(sys.argv[3]))
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    n = 0
    for rows in frames:
        for _ in range(count):
            n += 1
            print(f'map {n}')
            print('\n'.join(scramble(rows, pulls, rng)))
            print()
    return 0


if __name__ == '__main__':
    sys.exit(main())
