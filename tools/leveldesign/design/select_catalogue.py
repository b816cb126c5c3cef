#!/usr/bin/env python3
"""Chooses the designed maps from ld_design's candidates and writes the catalogue.

usage: select_catalogue.py 'CANDIDATE_GLOB' MAPS_IN SOLUTIONS_IN MAPS_OUT SOLUTIONS_OUT [REPORT_OUT [MOTIFS_OUT]]

Candidate files written by an older ld_design should go through
`ld_design remeasure FILE` first, so that every figure is today's.

The written-out maps of MAPS_IN and their solutions stay as they are. Every
other number gets a candidate: the designed maps climb one after the other
in the built-in search's state count, from the first designed map to the
last one the search solves, and then the maps beyond the search's pool follow
in order of pushes. Each number has a size class and a flag for a box that
starts on a target, spread so that the catalogue's counts come out exact;
within that, the sharpest candidate near the number's place on the climb
wins, as long as its floor repeats no chosen map's floor. Stored marks are
then thinned until the designed maps hold their required count.
"""
import glob
import math
import sys

WRITTEN_OUT = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134}
DESIGNED = [n for n in range(1, 135) if n not in WRITTEN_OUT]
LAST = 133                       # stores the one mark the marking pass would not set
DESIGNED_MARKS = 1192
AT_MAPS = 53                     # designed maps with a box on a target
CLASS_COUNTS = {'nl': 36, 'nH': 62, 'Wl': 3, 'WH': 18}   # narrower than 10 / lower than 8
SMALL_UNTIL = 50                 # narrow low maps fill the first places of the climb
BEYOND = 10                      # maps beyond the built-in search's pool, at the end
BEYOND_MIN_PUSHES = 30           # beyond the pool by depth of play, not by a wide floor of many boxes
FIRST_STATES, LAST_STATES = 1.85, 5.15   # log10 of the states at the ends of the climb
MAX_OVERLAP = 0.80               # shared floor over joint floor, with every chosen map
MAX_CORRIDOR = 0.38
DEAD_SHARE = 0.3                 # of the floor marked dead, above which a map reads as waste
GAME_POOL = 262144


def read_candidate_files(pattern):
    """Every whole candidate of ld_design's files (a 'cand' line of
    key=value figures, an optional 'idea' line, the rows, a 'sol' line), in
    file order: (figures, idea, rows, solution, path)."""
    for path in sorted(glob.glob(pattern)):
        lines = open(path).read().split('\n')
        i = 0
        while i < len(lines):
            if not lines[i].startswith('cand '):
                i += 1
                continue
            info = dict(p.split('=', 1) for p in lines[i].split()[1:])
            i += 1
            idea = ''
            if i < len(lines) and lines[i].startswith('idea '):
                idea = lines[i][5:]
                i += 1
            rows = []
            while i < len(lines) and not lines[i].startswith('sol '):
                rows.append(lines[i])
                i += 1
            if i >= len(lines):
                break
            yield info, idea, rows, lines[i][4:], path
            i += 1


def parse(pattern):
    cands = []
    for info, idea, rows, sol, path in read_candidate_files(pattern):
        c = {k: info[k] for k in info}
        for k in ('w', 'h', 'boxes', 'pushes', 'states', 'at', 'never', 'switches', 'run', 'store',
                  'marks', 'floor', 'blind', 'strict', 'kept'):
            c[k] = int(info.get(k, 0))
        for k in ('lose', 'corr'):
            c[k] = float(info.get(k, -1))
        o = info.get('open', '0/-1').split('/')
        c['open'], c['openKept'] = int(o[0]), int(o[1])
        c['proven'] = not info.get('depth', '').endswith('+')
        c['solves'] = info['game'] == 'solves'
        c['idea'], c['rows'], c['sol'] = idea, rows, sol
        c['source'] = path
        cands.append(c)
    return cands


def size_class(w, h):
    return ('n' if w < 10 else 'W') + ('l' if h < 8 else 'H')


def is_wall(ch):
    return ch in '+-'


def keeper_floor(rows):
    h, w = len(rows), len(rows[0])
    start = next((x, y) for y in range(h) for x in range(w) if rows[y][x] in '^$')
    seen, stack = {start}, [start]
    while stack:
        x, y = stack.pop()
        for dx, dy in ((1, 0), (0, -1), (-1, 0), (0, 1)):
            n = (x + dx, y + dy)
            if n not in seen and not is_wall(rows[n[1]][n[0]]):
                seen.add(n)
                stack.append(n)
    return seen


def orientations(cells):
    out = []
    for s in range(8):
        pts = []
        for x, y in cells:
            if s & 4:
                x, y = y, x
            if s & 1:
                x = -x
            if s & 2:
                y = -y
            pts.append((x, y))
        x0 = min(p[0] for p in pts)
        y0 = min(p[1] for p in pts)
        out.append(frozenset((x - x0, y - y0) for x, y in pts))
    return out


def mask(cells, dx=0, dy=0):
    m = 0
    for x, y in cells:
        m |= 1 << ((y + dy + 4) * 40 + x + dx + 4)
    return m


class Floor:
    def __init__(self, rows):
        self.cells = keeper_floor(rows)
        self.n = len(self.cells)
        self.base = mask(orientations(self.cells)[0])
        # Every turn and mirror image of this floor, shifted up to two cells each way.
        self.shifted = [mask(o, dx, dy) for o in orientations(self.cells)
                        for dx in range(-2, 3) for dy in range(-2, 3)]

    def overlap(self, other):
        best = 0.0
        for m in other.shifted:
            shared = (self.base & m).bit_count()
            best = max(best, shared / (self.n + other.n - shared))
        return best


def symmetric(rows):
    """Whether the walls are a mirror image or a half turn of themselves."""
    h, w = len(rows), len(rows[0])
    walls = [[is_wall(ch) for ch in r] for r in rows]
    mirror = all(walls[y][x] == walls[y][w - 1 - x] for y in range(h) for x in range(w))
    flip = all(walls[y][x] == walls[h - 1 - y][x] for y in range(h) for x in range(w))
    turn = all(walls[y][x] == walls[h - 1 - y][w - 1 - x] for y in range(h) for x in range(w))
    return mirror or flip or turn


def first_push_leaves_target(rows, sol):
    """Whether the solution's first push moves a box that starts on a target."""
    grid = [list(r) for r in rows]
    y = next(i for i, r in enumerate(rows) if '^' in r)
    x = rows[y].index('^')
    steps = {'r': (1, 0), 'u': (0, -1), 'l': (-1, 0), 'd': (0, 1)}
    for ch in sol:
        dx, dy = steps[ch.lower()]
        x, y = x + dx, y + dy
        if ch.isupper():
            return grid[y][x] == '@'
    return False


def wants_box_on_target(idea):
    """A frame drawn round a box that starts on a target shows its idea only with that box there."""
    return 'step off' in idea or 'leave' in idea


TWIN = 'Twin rooms: the walls are a mirror image or a half turn of themselves, the boxes are not.'
KEY = 'Key first push: of the opening pushes only one keeps the map solvable.'
OFF = 'Off the target: a box that starts on a target is in the way; the fewest-push solution begins by pushing it off.'


def motif(c):
    off = c['at'] > 0 and first_push_leaves_target(c['rows'], c['sol'])
    if c['idea'] and (off or not wants_box_on_target(c['idea'])):
        return c['idea']
    if symmetric(c['rows']):
        return TWIN
    if c['open'] >= 3 and c['openKept'] == 1:
        return KEY
    if off:
        return OFF
    return ''


def frame_ideas():
    """The drawn frames' ideas as frames.txt says them today."""
    ideas = {}
    path = __file__.rsplit('/', 1)[0] + '/frames.txt'
    for line in open(path):
        if line.startswith('frame '):
            parts = line.split(' ', 2)
            ideas[parts[1]] = parts[2].strip() if len(parts) > 2 else ''
    return ideas


def write_motifs(by_number, path):
    """The motif maps as rows of a Markdown table, then the other maps of each generated motif."""
    ideas = frame_ideas()
    rows, more = [], {TWIN: [], KEY: [], OFF: []}
    for n in sorted(by_number):
        c = by_number[n]
        if not c['motif']:
            continue
        if c['idea'] and c['motif'] == c['idea']:
            rows.append((n, ideas.get(c['frame'], c['idea'])))
        else:
            more[c['motif']].append(n)
    # A few of each generated motif in the table, spread over the catalogue.
    for kind, count in ((KEY, 4), (OFF, 4), (TWIN, 3)):
        nums = more[kind]
        picks = [nums[(k * len(nums)) // count] for k in range(count)] if len(nums) >= count else list(nums)
        for n in picks:
            rows.append((n, kind))
            nums.remove(n)
    with open(path, 'w') as f:
        f.write('| Map | Idea |\n|----:|:-----|\n')
        for n, idea in sorted(rows):
            f.write('| %d | %s |\n' % (n, idea.rstrip('.') + '.'))
        f.write('\n')
        for kind, label in ((TWIN, 'twin rooms (walls symmetric by a mirror or a half turn)'),
                            (OFF, 'a box that starts on its target and is pushed off by the first push'),
                            (KEY, 'a single opening push that keeps the map solvable')):
            if more[kind]:
                f.write('- %s: %s\n' % (label, ', '.join(str(n) for n in more[kind])))


def sharpness(c):
    pushes = max(1, c['pushes'])
    q = 10 * max(0.0, c['lose']) + 4 * c['switches'] / pushes - 4 * c['run'] / pushes
    dead = c['marks'] / max(1, c['floor'] + c['marks'])
    q -= 12 * max(0.0, dead - DEAD_SHARE) + 4 * c['corr']
    # A drawn idea counts most; the ideas found in generated rooms a little.
    if c['idea']:
        q += 6
    elif c['motif'].startswith('Twin'):
        q += 0.5
    elif c['motif']:
        q += 2
    return q


def shape_ok(c):
    return (6 <= c['w'] <= 18 and 6 <= c['h'] <= 12 and 3 <= c['boxes'] <= 16 and c['pushes'] >= 8
            and c['corr'] <= MAX_CORRIDOR and c['blind'] == 0 and c['strict'] == 0
            and c['store'] <= 3)   # the design figures' straight store, as ld_design (remeasure) writes it


def usable(c):
    return shape_ok(c) and c['never'] == 0 and c['kept'] == 0


def read_catalogue(path):
    header, maps, num = [], {}, None
    for line in open(path).read().split('\n'):
        if line.startswith('map '):
            num = int(line[4:])
            maps[num] = []
        elif num is None:
            header.append(line)
        elif line:
            maps[num].append(line)
    return header, maps


def spread(count, slots):
    """count of the slots flagged, evenly."""
    return [(i * count) // slots != ((i + 1) * count) // slots for i in range(slots)]


def main():
    pattern, maps_in, sols_in, maps_out, sols_out = sys.argv[1:6]
    report_out = sys.argv[6] if len(sys.argv) > 6 else None
    motifs_out = sys.argv[7] if len(sys.argv) > 7 else None
    header, old = read_catalogue(maps_in)
    old_sols = dict(line.split() for line in open(sols_in) if line.strip())
    cands = parse(pattern)
    seen_rows = set()
    pool, lasts, beyond = [], [], []
    for c in cands:
        key = '/'.join(c['rows'])
        if key in seen_rows:
            continue
        seen_rows.add(key)
        c['cls'] = size_class(c['w'], c['h'])
        c['motif'] = motif(c)
        c['q'] = sharpness(c)
        c['lstates'] = math.log10(max(1, c['states']))
        if c['kept'] == 1 and 'keptat' in c and c['never'] == 0 and shape_ok(c):
            lasts.append(c)
        if c['boxes'] == 16 and c['never'] <= 2 and c['kept'] == 0 and shape_ok(c):
            beyond.append(c)
        elif usable(c) and c['solves']:
            pool.append(c)
        elif usable(c) and not c['solves'] and c['states'] >= GAME_POOL and c['pushes'] >= BEYOND_MIN_PUSHES:
            beyond.append(c)
    print('candidates: %d usable within the pool, %d beyond, %d for map %d' % (len(pool), len(beyond), len(lasts), LAST),
          file=sys.stderr)

    floors = {}
    def floor_of(c):
        k = id(c)
        if k not in floors:
            floors[k] = Floor(c['rows'])
        return floors[k]
    chosen_floors = [Floor(old[n]) for n in sorted(WRITTEN_OUT) if n != 32]
    used_frames = set()

    def fits(c):
        if c['frame'] in used_frames:
            return False
        f = floor_of(c)
        return all(f.overlap(g) <= MAX_OVERLAP and g.overlap(f) <= MAX_OVERLAP for g in chosen_floors)

    def take(c):
        used_frames.add(c['frame'])
        chosen_floors.append(floor_of(c))

    numbers = DESIGNED
    slots = len(numbers)
    solved_slots = slots - BEYOND
    at_flags = spread(AT_MAPS, slots)
    # Size classes by place: the narrow low maps first, the wide high ones late.
    classes = [None] * slots
    nl_places = [i for i, f in enumerate(spread(CLASS_COUNTS['nl'], SMALL_UNTIL)) if f]
    for i in nl_places:
        classes[i] = 'nl'
    late = [i for i in range(SMALL_UNTIL, slots)]
    for k, f in enumerate(spread(CLASS_COUNTS['WH'], len(late))):
        if f:
            classes[late[k]] = 'WH'
    free = [i for i in range(8, SMALL_UNTIL + 20) if classes[i] is None]
    for k, f in enumerate(spread(CLASS_COUNTS['Wl'], len(free))):
        if f:
            classes[free[k]] = 'Wl'
    classes = [c or 'nH' for c in classes]
    assert all(classes.count(k) == v for k, v in CLASS_COUNTS.items()), classes

    chosen = {}
    kind = lambda c: (c['cls'], c['at'] > 0)

    def swap_in(c, k, places):
        """Gives place k the size class and flag of candidate c by trading them
        with one of `places` that is still free; False when none can trade."""
        if (classes[k], at_flags[k]) == kind(c):
            return True
        for j in places:
            if j == k or j in chosen or (classes[j], at_flags[j]) != kind(c):
                continue
            if classes[k] == 'nl' and j >= SMALL_UNTIL:
                continue
            classes[j], classes[k] = classes[k], classes[j]
            at_flags[j], at_flags[k] = at_flags[k], at_flags[j]
            return True
        return False

    everywhere = list(range(slots))
    # The last map first: it keeps its blind cell as a stored mark, and it
    # ends the climb, so it is beyond the pool.
    lasts.sort(key=lambda c: (c['solves'], -c['q']))
    for c in lasts:
        if fits(c) and swap_in(c, slots - 1, everywhere):
            take(c)
            chosen[slots - 1] = c
            break
    if slots - 1 not in chosen:
        sys.exit('no candidate for map %d' % LAST)

    # Then the maps beyond the pool: the sixteen-box map, then the sharpest.
    beyond_places = list(range(solved_slots, slots - 1))
    order = sorted((c for c in beyond if c['boxes'] == 16), key=lambda c: (c['never'], -c['q']))[:1]
    if not order:
        sys.exit('no sixteen-box map')
    order += sorted((c for c in beyond if c['boxes'] < 16), key=lambda c: (-c['proven'], -c['q']))
    for c in order:
        free = [k for k in beyond_places if k not in chosen]
        if not free:
            break
        if not fits(c):
            continue
        for k in free:
            if swap_in(c, k, everywhere):
                take(c)
                chosen[k] = c
                break
    if any(k not in chosen for k in beyond_places):
        sys.exit('too few maps beyond the pool')
    rest = sorted((chosen[k] for k in beyond_places), key=lambda c: c['pushes'])
    for k, c in zip(beyond_places, rest):
        chosen[k] = c
        classes[k], at_flags[k] = kind(c)

    def target_of(i):
        # The climb is slow at first: there are many small maps to come.
        return FIRST_STATES + (LAST_STATES - FIRST_STATES) * (i / max(1, solved_slots - 1)) ** 1.3

    # Drawn frames are the ideas the catalogue is built round: each one's best
    # candidate is given the place on the climb nearest its state count.
    reserved = {}
    drawn = {}
    for c in pool:
        if c['idea'] and c['motif'] != c['idea']:
            continue   # drawn round a box on a target that this candidate lacks
        if c['idea'] and c['boxes'] < 16 and (c['frame'] not in drawn or c['q'] > drawn[c['frame']]['q']):
            drawn[c['frame']] = c
    def typical_pushes(lstates):
        near = sorted(c['pushes'] for c in pool if abs(c['lstates'] - lstates) <= 0.15)
        return near[len(near) // 2] if near else 0

    for c in sorted(drawn.values(), key=lambda c: -c['q']):
        # A map far shorter or longer than its neighbours on the climb would break it.
        if abs(c['pushes'] - typical_pushes(c['lstates'])) > 6:
            continue
        near = sorted(range(solved_slots), key=lambda i: abs(target_of(i) - c['lstates']))
        for i in near[:6]:
            if i in reserved or i in chosen:
                continue
            if classes[i] == 'nl' and c['cls'] != 'nl' and not any(
                    classes[j] != 'nl' for j in range(SMALL_UNTIL)):
                continue
            places = [j for j in range(solved_slots) if j not in reserved and j not in chosen]
            if c['cls'] == 'nl' and i >= SMALL_UNTIL:
                continue
            if swap_in(c, i, places):
                reserved[i] = c
                break
    print('drawn frames placed: %s' % ', '.join('%s at place %d' % (c['frame'], i) for i, c in sorted(reserved.items())),
          file=sys.stderr)

    prev_states, prev_pushes = 0, 0

    def find(i, target, at, cls, slack=0):
        for width in (0.12, 0.25, 0.5, 1.0, 3.0):
            # Never far ahead of the climb: the places after this one need room.
            ahead = [reserved[k] for k in sorted(reserved) if k > i][:1]
            cap_states = ahead[0]['states'] if ahead else 10 ** 9
            cap_pushes = ahead[0]['pushes'] + 6 if ahead else 10 ** 9
            options = [c for c in pool if c['cls'] == cls and (c['at'] > 0) == at
                       and abs(c['lstates'] - target) <= width and prev_states <= c['states'] <= cap_states
                       and c['pushes'] <= cap_pushes and c['lstates'] <= target + 0.3
                       and prev_pushes - 6 - slack <= c['pushes'] <= prev_pushes + 10 + slack + 30 * (i == 0)]
            options.sort(key=lambda c: -(c['q'] - 3 * abs(c['lstates'] - target)))
            for c in options:
                if fits(c):
                    return c
        return None

    for i in range(solved_slots):
        target = target_of(i)
        if i in reserved:
            c = reserved.pop(i)
            if fits(c) and c['states'] >= prev_states and c['pushes'] >= prev_pushes - 7:
                take(c)
                chosen[i] = c
                prev_states, prev_pushes = c['states'], c['pushes']
                continue
            print('drawn frame %s lost its place %d' % (c['frame'], i), file=sys.stderr)
        best = find(i, target, at_flags[i], classes[i])
        if best is None:
            # Another kind or size here, traded with a later free place.
            # Last of all, a drop or a leap in pushes.
            later = [j for j in range(i + 1, solved_slots) if j not in reserved]
            for slack in (0, 15):
                for cls in [classes[i]] + [k for k in CLASS_COUNTS if k != classes[i]]:
                    for at in (at_flags[i], not at_flags[i]):
                        if best is None and ((cls, at) == (classes[i], at_flags[i]) or
                                             any((classes[j], at_flags[j]) == (cls, at) for j in later)):
                            c = find(i, target, at, cls, slack)
                            if c is not None and swap_in(c, i, later):
                                best = c
        if best is None:
            sys.exit('no candidate for place %d (map %d, %s, at %d, states near %d, after %d states, %d pushes)'
                     % (i, numbers[i], classes[i], at_flags[i], 10 ** target, prev_states, prev_pushes))
        take(best)
        chosen[i] = best
        prev_states, prev_pushes = best['states'], best['pushes']
    assert all(sum(1 for c in chosen.values() if c['cls'] == k) == v for k, v in CLASS_COUNTS.items())
    assert sum(1 for c in chosen.values() if c['at'] > 0) == AT_MAPS

    by_number = {numbers[i]: c for i, c in chosen.items()}
    thin_marks(by_number)
    write(header, old, old_sols, by_number, maps_out, sols_out)
    if motifs_out:
        write_motifs(by_number, motifs_out)
    if report_out:
        with open(report_out, 'w') as f:
            for n in sorted(by_number):
                c = by_number[n]
                f.write('%d %s %s %dx%d boxes=%d pushes=%d states=%d at=%d q=%.2f marks=%d %s\n' % (
                    n, c['frame'], c['cls'], c['w'], c['h'], c['boxes'], c['pushes'], c['states'], c['at'], c['q'],
                    sum(r.count('*') for r in c['rows']), c['motif']))


def thin_marks(by_number):
    """Leaves marks to the marking pass until the designed maps store exactly DESIGNED_MARKS."""
    total = sum(sum(r.count('*') for r in c['rows']) for c in by_number.values())
    excess = total - DESIGNED_MARKS
    print('stored marks before thinning: %d' % total, file=sys.stderr)
    if excess < 0:
        sys.exit('too few marks: %d' % total)
    # the one stored mark the pass would not set is the cell ld_design kept
    kx, ky = (int(v) for v in by_number[LAST]['keptat'].split(','))
    kept_cell = (kx, ky)
    while excess > 0:
        n = max(by_number, key=lambda k: (sum(r.count('*') for r in by_number[k]['rows']), k))
        c = by_number[n]
        cells = [(x, y) for y, r in enumerate(c['rows']) for x, ch in enumerate(r) if ch == '*']
        cells = [p for p in cells if not (n == LAST and kept_cell == p)]
        x, y = cells[(len(cells) * 7919) % len(cells)]
        c['rows'][y] = c['rows'][y][:x] + ' ' + c['rows'][y][x + 1:]
        excess -= 1


def write(header, old, old_sols, by_number, maps_out, sols_out):
    out = list(header)
    while out and out[-1] == '':
        out.pop()
    out.append('')
    sols = []
    for n in range(1, 135):
        if n in WRITTEN_OUT:
            rows, sol = old[n], old_sols[str(n)]
        else:
            rows, sol = by_number[n]['rows'], by_number[n]['sol']
        out.append('map %d' % n)
        out.extend(rows)
        out.append('')
        sols.append('%d %s' % (n, sol))
    open(maps_out, 'w').write('\n'.join(out) + '\n')
    open(sols_out, 'w').write('\n'.join(sols) + '\n')


if __name__ == '__main__':
    main()
