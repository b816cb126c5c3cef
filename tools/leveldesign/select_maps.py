#!/usr/bin/env python3
"""Picks the designed maps from ld_generate's candidates and writes the catalogue.

usage: select_maps.py CANDIDATE_GLOB MAPS_IN MAPS_OUT SOLUTIONS_OUT FIXED_SOLUTIONS

The fixed maps of MAPS_IN stay as they are; every other number gets the best
unused candidate of its tier (size class, box count, pool class), and each tier
is put in order of growing difficulty.
"""
import math
import random
import sys

import candidates as C

# (numbers, {size class: count}, box range, minimum depth, pool class)
TIERS = [
    ([7, 8, 10, 12, 13, 14, 15], {'nl': 7}, (3, 3), 8, 's'),
    ([16, 17, 18, 19, 21, 22, 23, 24, 25, 26], {'nl': 8, 'nH': 2}, (3, 4), 10, 's'),
    ([27, 28, 29, 30] + list(range(33, 41)), {'nl': 6, 'nH': 6}, (4, 4), 12, 's'),
    (list(range(41, 56)), {'nl': 6, 'nH': 8, 'Wl': 1}, (4, 5), 14, 's'),
    (list(range(56, 70)), {'nl': 5, 'nH': 8, 'Wl': 1}, (5, 5), 16, 's'),
    (list(range(71, 86)), {'nl': 3, 'nH': 11, 'Wl': 1}, (5, 6), 18, 's'),
    (list(range(86, 92)) + list(range(93, 98)) + list(range(99, 105)), {'nl': 1, 'nH': 13, 'WH': 3}, (6, 6), 20, 's'),
    (list(range(105, 120)), {'nH': 11, 'WH': 4}, (6, 8), 24, 's'),
    (list(range(120, 134)), {'nH': 3, 'WH': 11}, (7, 16), 30, 'b'),
]
AT_MAPS = 53
# the fifteen fixed maps the rest of the game relies on; they stay exactly as they are
FIXED = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134}
DESIGNED_MARKS = 1192
SOLVABLE_STATES = 180000


def difficulty(c):
    return c['depth'] + 3 * math.log10(max(1, c['states'])) + 4 * c['boxes'] + 0.5 * c['switches']


def single_box_live(rows):
    h, w = len(rows), len(rows[0])
    wall = lambda x, y: rows[y][x] == '+'
    live = set()
    stack = [(x, y) for y in range(h) for x in range(w) if rows[y][x] in '.@$']
    live.update(stack)
    while stack:
        x, y = stack.pop()
        for dx, dy in ((1, 0), (0, -1), (-1, 0), (0, 1)):
            kx, ky, sx, sy = x + dx, y + dy, x + 2 * dx, y + 2 * dy
            if not (0 <= sx < w and 0 <= sy < h):
                continue
            if wall(kx, ky) or wall(sx, sy) or rows[ky][kx] == '-' or rows[sy][sx] == '-':
                continue
            if rows[ky][kx] == '*' and False:
                continue
            if (kx, ky) not in live:
                live.add((kx, ky))
                stack.append((kx, ky))
    return live


def hidden_dead_cells(rows):
    """Plain floor cells no box can leave for a target, which the local rules miss."""
    live = single_box_live(rows)
    return [(x, y) for y, r in enumerate(rows) for x, ch in enumerate(r) if ch == ' ' and (x, y) not in live]


def main():
    pattern, maps_in, maps_out, sols_out, fixed_sols = sys.argv[1:6]
    random.seed(7)
    cands = C.parse_files(pattern)
    header, fixed = read_catalogue(maps_in)
    fixed = {n: rows for n, rows in fixed.items() if n in FIXED}
    used = set(C.shape_key(rows, True) for rows in fixed.values())
    pool = []
    for c in cands:
        c['cat'] = C.category(c['w'], c['h'])
        # a box that starts on its target is one the player need not think about
        c['q'] = C.quality(c) - 3 * max(0, c['at'] - 1)
        c['wkey'] = C.shape_key(c['rows'], True)
        c['room'] = 'room ' + c['seed']
        c['hidden'] = hidden_dead_cells(c['rows'])
        pool.append(c)
    pool.sort(key=lambda c: -c['q'])
    numbers = [n for t in TIERS for n in t[0]]
    # spread the maps with a box already on a target evenly
    at_flags = {}
    for i, n in enumerate(numbers):
        at_flags[n] = (i * AT_MAPS) // len(numbers) != ((i + 1) * AT_MAPS) // len(numbers)
    chosen = {}
    for nums, quota, (blo, bhi), min_depth, kind in TIERS:
        picked = []
        slots = list(nums)
        want_at = sum(at_flags[n] for n in nums)
        for cat, count in quota.items():
            for _ in range(count):
                need_at = want_at > 0 and (sum(1 for p in picked if p['at'] > 0) < want_at)
                best = None
                for c in pool:
                    if c['cat'] != cat or not (blo <= c['boxes'] <= bhi) or c['depth'] < min_depth:
                        continue
                    if c['wkey'] in used or c['room'] in used or c['w'] > 18 or c['h'] > 12:
                        continue
                    if kind == 's' and not (c['solves'] and c['states'] < SOLVABLE_STATES):
                        continue
                    if kind == 'b' and c['solves']:
                        continue
                    if (c['at'] > 0) != need_at:
                        continue
                    best = c
                    break
                if best is None:
                    sys.exit('no candidate for tier %s class %s' % (nums[0], cat))
                used.add(best['wkey'])
                used.add(best['room'])
                picked.append(best)
        picked.sort(key=difficulty)
        # keep the hardest box count last within the tier
        for n, c in zip(slots, picked):
            chosen[n] = c
    # Within the pool and beyond it, the maps follow one another in order of
    # growing difficulty across the tiers, so the catalogue has no steps back
    # where one tier ends and the next begins.
    for kind in ('s', 'b'):
        nums = [n for t in TIERS if t[4] == kind for n in t[0]]
        maps = sorted((chosen[n] for n in nums), key=difficulty)
        for n, c in zip(nums, maps):
            chosen[n] = c
    # map 133 stores one mark that the local rules cannot find: take the
    # hardest map of the last tier that has such a cell
    last = TIERS[-1][0]
    if not chosen[133]['hidden']:
        with_hidden = [n for n in last if chosen[n]['hidden']]
        if not with_hidden:
            sys.exit('no map of the last tier has a hidden dead cell')
        n = max(with_hidden)
        chosen[133], chosen[n] = chosen[n], chosen[133]
    x, y = chosen[133]['hidden'][0]
    row = chosen[133]['rows'][y]
    chosen[133]['rows'][y] = row[:x] + '*' + row[x + 1:]
    trim_marks(chosen)
    write(header, fixed, chosen, maps_out, sols_out, fixed_sols)


def trim_marks(chosen):
    """Leaves some marks to the marking pass so the designed maps store exactly DESIGNED_MARKS."""
    marks = {n: [(x, y) for y, r in enumerate(c['rows']) for x, ch in enumerate(r) if ch == '*']
             for n, c in chosen.items()}
    hidden = chosen[133]['hidden'][0]
    marks[133].remove(hidden)
    total = sum(len(v) for v in marks.values()) + 1
    excess = total - DESIGNED_MARKS
    if excess < 0:
        sys.exit('too few marks: %d' % total)
    rng = random.Random(11)
    while excess > 0:
        n = max(marks, key=lambda k: (len(marks[k]), k))
        x, y = marks[n].pop(rng.randrange(len(marks[n])))
        row = chosen[n]['rows'][y]
        chosen[n]['rows'][y] = row[:x] + ' ' + row[x + 1:]
        excess -= 1


def read_catalogue(path):
    header, maps, cur, num = [], {}, None, None
    for line in open(path).read().split('\n'):
        if line.startswith('map '):
            num = int(line[4:])
            cur = []
            continue
        if num is None:
            header.append(line)
            continue
        if line == '':
            if cur:
                maps[num] = cur
            cur = []
            continue
        cur.append(line)
    return header, maps


def write(header, fixed, chosen, maps_out, sols_out, fixed_sols):
    fsol = {}
    for line in open(fixed_sols):
        parts = line.split()
        if len(parts) == 2:
            fsol[int(parts[0])] = parts[1]
    out = list(header)
    while out and out[-1] == '':
        out.pop()
    out.append('')
    sols = []
    for n in range(1, 135):
        if n in fixed:
            rows, sol = fixed[n], fsol[n]
        else:
            rows, sol = chosen[n]['rows'], chosen[n]['sol']
        out.append('map %d' % n)
        out.extend(rows)
        out.append('')
        sols.append('%d %s' % (n, sol))
    open(maps_out, 'w').write('\n'.join(out) + '\n')
    open(sols_out, 'w').write('\n'.join(sols) + '\n')
    for n in sorted(chosen):
        c = chosen[n]
        print(n, c['cat'], c['w'], c['h'], c['boxes'], c['depth'], c['states'], c['switches'], c['at'], c['marks'], round(c['q'], 1))


if __name__ == '__main__':
    main()
