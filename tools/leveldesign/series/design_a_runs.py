#!/usr/bin/env python3
"""Reads a series file and its solutions and prints, per map, what a designer
checks by hand: each box's trip (start, end, pushes, runs), whether the
solution sends every box to the target it reaches most cheaply on its own,
pushes that take a box farther from the target it ends on (parks), the
keeper's floor the solution never touches, and the opening's legal pushes.

  design_a_runs.py SERIES.txt SERIES.sol.txt [N...]
"""
import sys
from collections import deque

DIRS = {'r': (1, 0), 'u': (0, -1), 'l': (-1, 0), 'd': (0, 1)}


def read_maps(path):
    maps, cur, num = {}, None, None
    for line in open(path):
        line = line.rstrip('\n')
        if line.startswith('#'):
            continue
        if line.startswith('map '):
            num = int(line.split()[1])
            cur = maps[num] = []
        elif line == '':
            cur = None
        elif cur is not None:
            cur.append(line)
    return maps


def read_solutions(path):
    sols = {}
    for line in open(path):
        parts = line.split()
        if len(parts) == 2 and parts[0].isdigit():
            sols[int(parts[0])] = parts[1]
    return sols


class Board:
    def __init__(self, rows):
        self.rows = rows
        self.h, self.w = len(rows), len(rows[0])
        self.wall, self.targets, self.boxes = set(), set(), {}
        self.dead = set()
        for y, r in enumerate(rows):
            for x, c in enumerate(r):
                p = (x, y)
                if c in '+-':
                    self.wall.add(p)
                if c in '.@$':
                    self.targets.add(p)
                if c in '#@':
                    self.boxes[p] = len(self.boxes)
                if c in '^$':
                    self.keeper = p
                if c == '*':
                    self.dead.add(p)

    def free(self, p, boxes):
        return p not in self.wall and p not in boxes

    def reach(self, start, boxes):
        seen, q = {start}, deque([start])
        while q:
            x, y = q.popleft()
            for dx, dy in DIRS.values():
                n = (x + dx, y + dy)
                if n not in seen and self.free(n, boxes):
                    seen.add(n)
                    q.append(n)
        return seen

    def lone_distance(self, box, target):
        """Fewest pushes of a lone box from box to target (None: never)."""
        # state: the box's cell and the keeper's region beside it
        startset = set(self.reach(self.keeper, {box})) if self.keeper != box else set()
        q = deque([(box, frozenset(startset), 0)])
        visited = {(box, min(startset) if startset else None)}
        while q:
            b, reg, dd = q.popleft()
            if b == target:
                return dd
            for d in DIRS.values():
                k = (b[0] - d[0], b[1] - d[1])
                n = (b[0] + d[0], b[1] + d[1])
                if k in reg and self.free(n, set()) and n not in self.dead:
                    nreg = self.reach(b, {n})
                    key = (n, min(nreg))
                    if key not in visited:
                        visited.add(key)
                        q.append((n, frozenset(nreg), dd + 1))
        return None


def facts(rows, moves):
    """The figures a climb asks for, without printing."""
    return analyse(None, rows, moves, quiet=True)


def analyse(num, rows, moves, quiet=False):
    b = Board(rows)
    floor = b.reach(b.keeper, set())
    boxes = dict(b.boxes)  # cell -> id
    start = {i: c for c, i in boxes.items()}
    keeper = b.keeper
    touched = {keeper} | set(boxes)
    pushes, runs, last, parks = {}, [], None, 0
    trail = {i: [c] for c, i in boxes.items()}
    seq = []
    for m in moves:
        dx, dy = DIRS[m.lower()]
        n = (keeper[0] + dx, keeper[1] + dy)
        if m.isupper():
            i = boxes.pop(n)
            nb = (n[0] + dx, n[1] + dy)
            boxes[nb] = i
            trail[i].append(nb)
            touched.add(nb)
            pushes[i] = pushes.get(i, 0) + 1
            seq.append((i, n, nb))
            if last != i:
                runs.append([i, 0])
                last = i
            runs[-1][1] += 1
        keeper = n
        touched.add(n)
    end = {i: c for c, i in boxes.items()}
    solved = set(end.values()) == b.targets
    # parks: pushes that take a box farther (lone push distance) from where it ends
    cache = {}

    def dist(c, t):
        if (c, t) not in cache:
            cache[(c, t)] = b.lone_distance(c, t)
        return cache[(c, t)]
    for i, a, c in seq:
        da, dc = dist(a, end[i]), dist(c, end[i])
        if da is not None and dc is not None and dc > da:
            parks += 1
    nearest_ok = True
    snubs = 0  # boxes that pass by a target at most 2 pushes away to end 2 or more pushes farther
    for i, c in start.items():
        ds = [(dist(c, t), t) for t in b.targets]
        ds = [x for x in ds if x[0] is not None]
        if ds:
            m = min(ds)[0]
            own = dist(c, end[i])
            if own != m:
                nearest_ok = False
            if m <= 2 and own is not None and own >= m + 2:
                snubs += 1
    untouched = len(floor - touched) / len(floor)
    # legal opening pushes (not onto walls, boxes or dead floor)
    reg = b.reach(b.keeper, set(b.boxes))
    opens = 0
    for c in b.boxes:
        for dx, dy in DIRS.values():
            k, n = (c[0] - dx, c[1] - dy), (c[0] + dx, c[1] + dy)
            if k in reg and b.free(n, b.boxes) and n not in b.dead:
                opens += 1
    np = sum(pushes.values())
    # a box that starts on a target, is pushed, and its start target is full at the end
    left_and_filled = any(c in b.targets and pushes.get(i, 0) > 0 for i, c in start.items())
    if quiet:
        return {'obvious': nearest_ok, 'untouched': untouched, 'parks': parks, 'pushes': np,
                'left_and_filled': left_and_filled, 'snubs': snubs,
                'idle': sum(1 for i in start if pushes.get(i, 0) == 0)}
    print(f"map {num}: {b.w}x{b.h} boxes={len(start)} pushes={np} moves={len(moves)} "
          f"per-box={np/len(start):.1f} solved={solved} obvious-matching={'yes' if nearest_ok else 'no'} "
          f"parks={parks} untouched={untouched:.0%} openings={opens} snubs={snubs} left-target={'yes' if left_and_filled else 'no'}")
    for i in sorted(start):
        print(f"   box {i} {start[i]} -> {end[i]} pushes={pushes.get(i, 0)}")
    print("   runs: " + " ".join(f"{i}x{n}" for i, n in runs))


def main():
    maps = read_maps(sys.argv[1])
    sols = read_solutions(sys.argv[2])
    want = [int(a) for a in sys.argv[3:]] or sorted(maps)
    for n in want:
        if n in sols:
            analyse(n, maps[n], sols[n])
        else:
            print(f"map {n}: no solution")


if __name__ == '__main__':
    main()
