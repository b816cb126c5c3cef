#!/usr/bin/env python3
"""Assembles the designed maps of the catalogue from the designers' series,
maps kept from the catalogue as it stands, and generated candidates, ordered
by the measure of a person's work (ld_report's second table).

usage: assemble_catalogue.py BUILD MAPS SOLUTIONS 'SERIES_GLOB' 'CANDIDATE_GLOB'
                             MAPS_OUT SOLUTIONS_OUT SERIES_OUT NOTES_OUT [--keep N,N,...] [--drop N,N,...]
                             [--leave FILE:N,...] [--kept-parking FILE] [--join FILE:SERIES[:first],...]

BUILD is the tools' build folder (it holds tools/leveldesign/ld_report and
design/ld_design). The written-out maps stay at their numbers. Every series
map that passes the catalogue's rules is taken, in its series' order (a
file named by --join carries on the series named with it, after its maps
or, with ":first", before them;
--leave FILE:N leaves a map out); the maps named by --keep stay; the rest of the designed numbers are filled from
the other maps of MAPS and the candidates (ld_design's output), the best by
the measure first, so that the catalogue's counts (size classes, maps with a
box on a target, stored marks) come out exact and no floor repeats another.
The designed maps are then ordered by the measure's score, each series in
one run in its own order (climb_order.py), and the map that keeps the one
stored mark the marking pass would not set stays last. SERIES_OUT gets one
line per series with its map numbers (for ld_report --series), parking.txt
beside it the maps whose long haul is their puzzle (for ld_report
--parking: a series file's "# parking: why" line above a map, or for a kept
map a line of --kept-parking, in the same form), NOTES_OUT the series as
Markdown.
"""
import glob
import json
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from select_catalogue import Floor, read_candidate_files, size_class  # noqa: E402
import climb_order  # noqa: E402

WRITTEN_OUT = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134}
DESIGNED = [n for n in range(1, 135) if n not in WRITTEN_OUT]
STANDALONE_PREFIX = 'extra-'  # a designer's maps that are no series
MARKED_LAST = 133            # keeps the one stored mark the pass would not set
DESIGNED_MARKS = 1192
AT_MAPS = 53                 # designed maps with a box on a target
CLASS_COUNTS = {'nl': 36, 'nH': 62, 'Wl': 3, 'WH': 18}
MAX_BEYOND_POOL = 12         # designed maps the built-in search does not solve (at least 105 must be)
MAX_OVERLAP = 0.70           # with every chosen map, both ways: no frame families
FAMILY_OVERLAP = 0.74        # below a frame family's
NEAR_OVERLAP = 0.80          # small floors are alike more often: the last resort
HARD_OVERLAP = 0.85          # the designed set's limit, for the maps that must be taken
MAX_SYMMETRIC = 12
MAX_FORCED = 12
REFERENCE_SCORE = 7.54      # map 3's score by the measure
MAX_EASY = 13               # designed maps below it: the rest of 7-30 is as hard as map 3
EARLY_LAST = 30             # the early climb: designed maps up to this number...
MIN_EARLY_HARD = 8          # ...at least this many as hard as map 3
MAX_OBVIOUS = 55
GAME_POOL = 262144
STORE_BOXES = 10
MIN_GENERATED_SCORE = 4.5   # below it a generated map is a walk, not a puzzle
MIN_STORES = 4              # designed maps of 10 boxes or more
MAX_NEVER_IN_STORE = 2      # boxes a store's solution leaves where they are (5 in the whole set)
MAX_NEVER = 5

FIRST = ['map', 'boxes', 'pushes', 'states', 'status', 'never', 'idle', 'corridor', 'store', 'overlap', 'with',
         'blind', 'replay', 'fewest']
WORK = ['map', 'boxes', 'pushes', 'ppb', 'deep', 'narrow', 'solvable', 'parks', 'obvious', 'untouched', 'open',
        'haul', 'queue', 'sym', 'positions', 'score']


def value(v):
    v = v.rstrip('%>')
    for kind in (int, float):
        try:
            return kind(v)
        except ValueError:
            pass
    return v


def measure(build, items, jobs=4):
    """ld_report's figures of each (rows, solution), 134 maps a run."""
    report = os.path.join(build, 'tools/leveldesign/ld_report')
    out = [None] * len(items)
    for base in range(0, len(items), 134):
        chunk = items[base:base + 134]
        with tempfile.TemporaryDirectory() as d:
            mp, sp = os.path.join(d, 'm.txt'), os.path.join(d, 's.txt')
            with open(mp, 'w') as f:
                for i, (rows, sol) in enumerate(chunk):
                    f.write('map %d\n%s\n\n' % (i + 1, '\n'.join(rows)))
            with open(sp, 'w') as f:
                for i, (rows, sol) in enumerate(chunk):
                    if sol:
                        f.write('%d %s\n' % (i + 1, sol))
            text = subprocess.run([report, mp, sp, '--all', '--jobs', str(jobs)], capture_output=True,
                                  text=True).stdout
        table = None
        for line in text.split('\n'):
            if line.startswith('map boxes pushes  states'):
                table = FIRST
            elif line.startswith('map boxes pushes p/box'):
                table = WORK
            elif not line.strip():
                table = None
            elif table and re.match(r'\s*\d', line):
                parts = line.split()
                rec = out[base + int(parts[0]) - 1] or {}
                for name, v in zip(table, parts):
                    rec[('w_' if table is WORK else '') + name] = value(v)
                if table is WORK:
                    rec['graph'] = '(' not in line
                out[base + int(parts[0]) - 1] = rec
    return out


def pass_marks(build, rows_list):
    """The cells the game's marking pass marks in each map, as sets of (x, y)."""
    design = os.path.join(build, 'tools/leveldesign/design/ld_design')
    plain = {'#': ' ', '@': '.', '^': ' ', '$': '.', '*': ' ', '-': '+'}
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        for i, rows in enumerate(rows_list):
            f.write('frame m%d\n' % i)
            for r in rows:
                f.write(''.join(plain.get(ch, ch) for ch in r) + '\n')
            f.write('\n')
        path = f.name
    text = subprocess.run([design, 'show', path], capture_output=True, text=True).stdout.split('\n')
    os.unlink(path)
    marks, i = [], 0
    for rows in rows_list:
        while not text[i].startswith('m'):
            i += 1
        grid = text[i + 1:i + 1 + len(rows)]
        i += 1 + len(rows)
        marks.append({(x, y) for y, r in enumerate(grid) for x, ch in enumerate(r) if ch == '*'})
    return marks


PARKING = '# parking:'


def read_maps(path):
    """{number: (rows, notes)} and the file's opening comment lines. A map's
    note is the comment line right above it, a "# parking:" line left out;
    the header is every comment line before the first map but that note."""
    maps, header, pending, num = {}, [], [], None
    first = True
    for line in open(path).read().split('\n'):
        if line.startswith('map '):
            num = int(line[4:])
            plain = [x for x in pending if not x.startswith(PARKING)]
            note = plain[-1:]
            if first:
                header += [x for x in pending if x not in note]
                first = False
            maps[num] = ([], note)
            pending = []
        elif line.startswith('#'):
            pending.append(line)
            num = None
        elif not line.strip():
            if first:
                header += pending
            pending, num = [], None
        elif num is not None:
            maps[num][0].append(line)
    return maps, header


def read_parking(path):
    """{number: why} from a map file's "# parking:" lines: why finding the
    place where the map's box waits is its puzzle (ld_report then counts its
    long out-and-back haul apart). The line goes anywhere among the comment
    lines above its map."""
    out, pending = {}, None
    for line in open(path).read().split('\n'):
        if line.startswith(PARKING):
            pending = line[len(PARKING):].strip()
        elif line.startswith('map '):
            if pending:
                out[int(line[4:])] = pending
            pending = None
    return out


def read_solutions(path):
    sols = {}
    for line in open(path):
        if line.strip() and not line.startswith('#'):
            n, s = line.split()
            sols[int(n)] = s
    return sols


def read_candidates(pattern):
    return [{'rows': rows, 'sol': sol, 'info': info, 'source': 'generated'}
            for info, _idea, rows, sol, _path in read_candidate_files(pattern)]


def cheap_ok(info):
    """ld_design's own figures, before the measure is asked. A map beyond the
    built-in pool only when the backward search proved its pushes fewest and
    it is a large store (10 boxes or more) or a candidate for the last map,
    which keeps its one blind cell as a stored mark."""
    b, p = int(info['boxes']), int(info['pushes'])
    big, last = b >= STORE_BOXES, info.get('kept', '0') == '1'
    within = info['game'] == 'solves' or ((big or last) and info.get('complete') == '1' and p >= 30)
    return ((p / b >= 5.0 or big) and p >= 12 and int(info['never']) <= (MAX_NEVER_IN_STORE if big else 0)
            and int(info['open'].split('/')[0]) >= 2 - (last or big)
            and within and float(info['corr']) <= 0.38 and info['blind'] == '0'
            and info['strict'] == '0' and int(info['store']) <= 3 and info.get('kept', '0') in ('0', '1')
            and 6 <= int(info['w']) <= 18 and 6 <= int(info['h']) <= 12)


def rules_ok(m):
    """The catalogue's rules and the designed set's hard targets, per map."""
    f = m['fig']
    h, w = len(m['rows']), len(m['rows'][0])
    never = MAX_NEVER_IN_STORE if f and f['boxes'] >= STORE_BOXES else 0
    return (f is not None and f.get('replay') == 'ok' and f.get('blind') == 0 and f.get('never', 9) <= never
            and f.get('store', 9) <= 3 and f.get('corridor', 100) <= 40 and 6 <= w <= 18 and 6 <= h <= 12
            and 3 <= f['boxes'] <= 16 and f['pushes'] >= 8 and f.get('fewest') in ('yes', '-'))


def flags(m):
    f = m['fig']
    return {'sym': f['w_sym'] == 'yes', 'forced': f['w_open'] == 1, 'obvious': f['w_obvious'] == 'yes',
            'beyond': f.get('status') != 'SOLVER_FINISHED', 'easy': f['w_score'] < REFERENCE_SCORE}


def quality(m):
    """The measure's score, less what the designed set must have little of."""
    f = m['fig']
    q = f['w_score']
    q -= 4 * flags(m)['sym'] + 3 * flags(m)['forced'] + 1.5 * flags(m)['obvious']
    q -= 4 * (f['w_untouched'] > 15) + 2 * (f['w_haul'] > 3) + 2 * (f['w_queue'] >= 3)
    q -= max(0.0, 5.0 - f['w_ppb'])
    # The catalogue stores about ten marks a map: maps with dead floor to mark help it get there.
    q += 0.03 * sum(r.count('*') for r in m['rows'])
    return q


def estimate_scores(maps):
    """Maps whose push graph did not fit have no count of deep losing pushes,
    so their score is too low to place them: they get the count the maps with
    a graph have for as many boxes times pushes (the median share)."""
    shares = sorted(m['fig']['w_deep'] / (m['fig']['boxes'] * m['fig']['pushes'])
                    for m in maps if m['fig'].get('graph') and m['fig']['pushes'] > 0)
    share = shares[len(shares) // 2] if shares else 0
    for m in maps:
        f = m['fig']
        if not f.get('graph'):
            deep = share * f['boxes'] * f['pushes']
            f['w_score'] = math.log2(1 + deep) + f['pushes'] / 10 + f['w_parks'] / 4
            f['estimated'] = True


def kind(m):
    rows = m['rows']
    return size_class(len(rows[0]), len(rows)), any('@' in r for r in rows)


STEPS = {'r': (1, 0), 'u': (0, -1), 'l': (-1, 0), 'd': (0, 1)}


def keeper_moved(g, dead, m):
    """Moves a keeper that starts on a dead cell to the nearest live floor
    cell it can walk to, the walk back put in front of the map's solution
    (m['sol']). False when the keeper stands on live floor or cannot move."""
    kx, ky = next((x, y) for y, r in enumerate(g) for x, ch in enumerate(r) if ch == '^')
    if (kx, ky) not in dead:
        return False
    back = {(kx, ky): ''}
    queue = [(kx, ky)]
    for x, y in queue:
        if g[y][x] == ' ' and (x, y) not in dead:
            g[ky][kx] = ' '
            g[y][x] = '^'
            m['sol'] = back[(x, y)] + m['sol']
            return True
        for letter, (dx, dy) in STEPS.items():
            n = (x + dx, y + dy)
            if n not in back and g[n[1]][n[0]] in ' *':
                # Walking from n to (x, y) goes the opposite way.
                back[n] = {'r': 'l', 'l': 'r', 'u': 'd', 'd': 'u'}[letter] + back[(x, y)]
                queue.append(n)
    return False


def main():
    args = sys.argv[1:]
    keep, drop, leave, join = set(), set(), set(), []
    if '--join' in args:
        i = args.index('--join')
        join = args[i + 1].split(',')
        del args[i:i + 2]
    kept_parking = {}
    if '--kept-parking' in args:
        # Why a kept map's long haul is its puzzle, by its number in MAPS.
        i = args.index('--kept-parking')
        kept_parking = read_parking(args[i + 1])
        del args[i:i + 2]
    for opt, dest in (('--keep', keep), ('--drop', drop), ('--leave', leave)):
        if opt in args:
            i = args.index(opt)
            dest.update(n if opt == '--leave' else int(n) for n in args[i + 1].split(','))
            del args[i:i + 2]
    build, maps_in, sols_in, series_glob, cand_glob, maps_out, sols_out, series_out, notes_out = args
    old, header = read_maps(maps_in)
    old_sols = read_solutions(sols_in)

    pool = []  # every map that could take a designed number
    for n in DESIGNED:
        pool.append({'rows': old[n][0], 'sol': old_sols.get(n, ''), 'source': 'kept', 'old': n,
                     'parking': kept_parking.get(n, '')})
    series, standalone = [], []
    for path in sorted(glob.glob(series_glob)):
        if path.endswith('.sol.txt'):
            continue
        if os.path.basename(path).startswith(STANDALONE_PREFIX):
            maps, _ = read_maps(path)
            parking = read_parking(path)
            sols = read_solutions(path[:-4] + '.sol.txt') if os.path.exists(path[:-4] + '.sol.txt') else {}
            for k in sorted(maps):
                m = {'rows': maps[k][0], 'sol': sols.get(k, ''), 'source': 'standalone', 'number': k,
                     'file': os.path.basename(path)[:-4], 'parking': parking.get(k, ''),
                     'note': ' '.join(x[1:].strip() for x in maps[k][1])}
                standalone.append(m)
                pool.append(m)
            continue
        maps, head = read_maps(path)
        parking = read_parking(path)
        sols = read_solutions(path[:-4] + '.sol.txt') if os.path.exists(path[:-4] + '.sol.txt') else {}
        name = os.path.basename(path)[:-4]
        idea = next((h[1:].strip() for h in head if h.strip('# ')), name)
        idea = re.sub(r'^Series [\w-]+:\s*', '', idea)
        idea = idea[:1].upper() + idea[1:]
        entry = {'name': name, 'idea': idea, 'maps': []}
        for k in sorted(maps):
            m = {'rows': maps[k][0], 'sol': sols.get(k, ''), 'source': 'series', 'series': name, 'index': k, 'file': name,
                 'parking': parking.get(k, ''),
                 'note': ' '.join(x[1:].strip() for x in maps[k][1])}
            entry['maps'].append(m)
            pool.append(m)
        series.append(entry)
    # A designer's file that carries on another series (FILE:SERIES, or
    # FILE:SERIES:first to open it): its maps join that series after its own
    # (or before them), in their order.
    for join_arg in join:
        name, into, *where = join_arg.split(':')
        src = next((e for e in series if e['name'] == name), None)
        dst = next((e for e in series if e['name'] == into), None)
        if src is None or dst is None or where not in ([], ['first']):
            sys.exit('--join %s: no such series' % join_arg)
        if where:
            base = min((m['index'] for m in dst['maps']), default=1) - len(src['maps']) - 1
        else:
            base = max((m['index'] for m in dst['maps']), default=0)
        for i, m in enumerate(src['maps']):
            m.update(series=into, index=base + 1 + i)
            dst['maps'].append(m)
        dst['maps'].sort(key=lambda m: m['index'])
        series.remove(src)
    cands = [c for c in read_candidates(cand_glob) if cheap_ok(c['info'])]
    seen = {'/'.join(m['rows']) for m in pool}
    for c in cands:
        key = '/'.join(c['rows'])
        if key not in seen:
            seen.add(key)
            pool.append(c)
    print('pool: %d maps (%d candidates)' % (len(pool), len(cands)), file=sys.stderr)
    for m, f in zip(pool, measure(build, [(m['rows'], m['sol']) for m in pool])):
        m['fig'] = f
    # Designers' maps left out by name (FILE:N), where the size classes have
    # no room for every one of them.
    usable = [m for m in pool if rules_ok(m) and '%s:%s' % (m.get('file'), m.get('index', m.get('number'))) not in leave]
    estimate_scores(usable)
    # Other maps than the series and the kept ones only where the measure
    # finds no fault of the set's.
    usable = [m for m in usable if m['source'] in ('series', 'standalone') or m.get('old') in keep or (
        (m['fig']['w_score'] >= MIN_GENERATED_SCORE or m['source'] == 'kept') and
        m['fig']['w_untouched'] <= 15 and m['fig']['w_haul'] <= 3
        and (m['fig']['w_queue'] < 3 or m['fig']['boxes'] >= STORE_BOXES)  # every box of a store passes its door
        and m['fig']['w_sym'] == 'no'
        and (m['fig']['w_open'] >= 2 or m.get('info', {}).get('kept') == '1' or m['fig']['boxes'] >= STORE_BOXES
             or m.get('old') == MARKED_LAST)
        and (m['fig']['fewest'] == 'yes' or m.get('info', {}).get('complete') == '1' or m['source'] == 'kept'))]
    print('usable: %d' % len(usable), file=sys.stderr)
    for s in series:
        bad = [m['index'] for m in s['maps'] if not rules_ok(m)]
        if bad:
            print('series %s: maps %s break a rule and are left out' % (s['name'], bad), file=sys.stderr)

    chosen, floors = [], [Floor(old[n][0]) for n in sorted(WRITTEN_OUT) if n != 32]
    counts = {k: 0 for k in CLASS_COUNTS}
    totals = {'at': 0, 'plain': 0, 'sym': 0, 'forced': 0, 'obvious': 0, 'beyond': 0, 'easy': 0}

    def fits(m, strict, limit=MAX_OVERLAP):
        cls, at = kind(m)
        fl = flags(m)
        if counts[cls] >= CLASS_COUNTS[cls]:
            return False
        if (at and totals['at'] >= AT_MAPS) or (not at and totals['plain'] >= len(DESIGNED) - AT_MAPS):
            return False
        if fl['beyond'] and totals['beyond'] >= MAX_BEYOND_POOL:
            return False
        if m not in musts and m['fig']['never'] > 0:
            return False
        if strict and ((fl['sym'] and totals['sym'] >= MAX_SYMMETRIC) or (fl['forced'] and totals['forced'] >= MAX_FORCED)
                       or (fl['obvious'] and totals['obvious'] >= MAX_OBVIOUS)
                       or (fl['easy'] and totals['easy'] >= MAX_EASY)):
            return False
        f = Floor(m['rows'])
        m['floor'] = f
        return all(f.overlap(g) <= limit and g.overlap(f) <= limit for g in floors)

    def take(m):
        cls, at = kind(m)
        counts[cls] += 1
        totals['at' if at else 'plain'] += 1
        for k, v in flags(m).items():
            totals[k] += v
        floors.append(m['floor'])
        chosen.append(m)

    # The last map keeps one blind cell as a stored mark: the map there now,
    # or a generated one that kept its cell, whichever the measure likes best.
    lasts = [m for m in usable if m.get('old') == MARKED_LAST or m.get('info', {}).get('kept') == '1']
    last = max(lasts, key=lambda m: m['fig']['w_score'])  # it ends the climb

    def marked_last(m):
        return m is last

    usable = [m for m in usable if m is last or (m.get('info', {}).get('kept') != '1' and m.get('old') != MARKED_LAST)]
    # The last map first (the catalogue needs its mark), then the designers'
    # maps, then the maps kept by name.
    musts = [last] + [m for m in usable if m is not last and m['source'] in ('series', 'standalone')]
    musts += [m for m in usable if m is not last and m['source'] == 'kept' and m.get('old') in keep]
    big = sum(m['fig']['boxes'] >= STORE_BOXES for m in musts)
    stores = sorted((m for m in usable if m not in musts and m['fig']['boxes'] >= STORE_BOXES), key=lambda m: -quality(m))
    never = sum(m['fig']['never'] for m in musts)
    for m in stores:
        if big >= MIN_STORES:
            break
        if m.get('old') not in drop and m['fig']['w_haul'] <= 3 and never + m['fig']['never'] <= MAX_NEVER:
            musts.append(m)
            big += 1
            never += m['fig']['never']
    for m in musts:
        if fits(m, False, HARD_OVERLAP):
            take(m)
        else:
            print('could not take %s %s (%s)' % (m.get('series', ''), m.get('old', m.get('index')), kind(m)),
                  file=sys.stderr)
    rest = [m for m in usable if m not in musts and m.get('old') not in drop]
    rest.sort(key=lambda m: -quality(m))
    # The targets' limits first, then without them; floors far from every
    # chosen one first, then as near as the designed set allows.
    for strict, limit in ((True, MAX_OVERLAP), (True, FAMILY_OVERLAP), (True, NEAR_OVERLAP), (False, MAX_OVERLAP),
                          (False, FAMILY_OVERLAP), (False, NEAR_OVERLAP)):
        for m in rest:
            if len(chosen) < len(DESIGNED) and m not in chosen and fits(m, strict, limit):
                take(m)
    if len(chosen) < len(DESIGNED):
        sys.exit('only %d maps fit the counts: %s %s' % (len(chosen), counts, totals))
    if last not in chosen:
        sys.exit('the last map does not fit')

    # The climb: by score, each series in one run in its order, the marked map last.
    early = sum(n <= EARLY_LAST for n in DESIGNED)
    order = climb_order.order([m for m in chosen if m is not last], last, early, MIN_EARLY_HARD, REFERENCE_SCORE)
    print('climb: %s' % climb_order.faults(order, early, MIN_EARLY_HARD, REFERENCE_SCORE), file=sys.stderr)
    numbers = dict(zip(DESIGNED, order))

    # Stored marks: thinned or added (only cells the pass marks) to the required count.
    designed_rows = [numbers[n]['rows'] for n in DESIGNED]
    marks = pass_marks(build, designed_rows)
    grids = [[list(r) for r in rows] for rows in designed_rows]
    stored = [sum(r.count('*') for r in rows) for rows in designed_rows]
    total = sum(stored)
    print('stored marks %d, the pass marks %d' % (total, sum(len(m) for m in marks)), file=sys.stderr)
    while total != DESIGNED_MARKS:
        def spare(j):
            return sum(grids[j][y][x] == ' ' for (x, y) in marks[j])
        k = max(range(len(grids)), key=lambda j: stored[j]) if total > DESIGNED_MARKS else \
            max(range(len(grids)), key=spare)
        g = grids[k]
        if total > DESIGNED_MARKS:
            # Off the mark of a cell the pass sets anyway, never the last one.
            cells = [(x, y) for y in range(len(g)) for x in range(len(g[0])) if g[y][x] == '*' and (x, y) in marks[k]]
            if stored[k] <= 1 or not cells:
                sys.exit('cannot thin the marks')
            x, y = cells[-1]
            g[y][x] = ' '
            stored[k] -= 1
            total -= 1
        else:
            cells = [(x, y) for (x, y) in sorted(marks[k]) if g[y][x] == ' ']
            if not cells:
                # The keeper stands on dead floor in most maps: it starts a
                # few steps away instead, on live floor of the same region,
                # and the solution walks it back first.
                k = next((j for j in range(len(grids)) if keeper_moved(grids[j], marks[j], numbers[DESIGNED[j]])), None)
                if k is None:
                    left = {}
                    for j in range(len(grids)):
                        for (x, y) in marks[j]:
                            ch = grids[j][y][x]
                            left[ch] = left.get(ch, 0) + 1
                    sys.exit('cannot add marks: %d stored, the pass cells hold %s' % (total, left))
                continue
            x, y = cells[0]
            g[y][x] = '*'
            stored[k] += 1
            total += 1
    for n, g in zip(DESIGNED, grids):
        numbers[n] = dict(numbers[n], rows=[''.join(r) for r in g])

    with open(maps_out, 'w') as f:
        f.write('\n'.join(header) + '\n')
        for n in range(1, 135):
            rows = old[n][0] if n in WRITTEN_OUT else numbers[n]['rows']
            f.write('\nmap %d\n%s\n' % (n, '\n'.join(rows)))
    with open(sols_out, 'w') as f:
        for n in range(1, 135):
            f.write('%d %s\n' % (n, old_sols[n] if n in WRITTEN_OUT else numbers[n]['sol']))
    by_series = {s['name']: [n for n in DESIGNED if numbers[n].get('series') == s['name']] for s in series}
    with open(series_out, 'w') as f:
        for s in series:
            if by_series[s['name']]:
                f.write(' '.join(str(n) for n in by_series[s['name']]) + '\n')
    # The maps whose long haul is their puzzle, for ld_report --parking.
    with open(os.path.join(os.path.dirname(series_out), 'parking.txt'), 'w') as f:
        f.write('# Designed maps whose box has to find where to wait: their out-and-back hauls are the puzzle.\n')
        for n in DESIGNED:
            if numbers[n].get('parking'):
                f.write('%d %s\n' % (n, numbers[n]['parking']))
    with open(notes_out, 'w') as f:
        for s in series:
            nums = by_series[s['name']]
            if not nums:
                continue
            f.write('- **%s** (maps %s): %s\n' % (s['name'], ', '.join(str(n) for n in nums), s['idea'].rstrip('.') + '.'))
            for n in nums:
                f.write('  - %d: %s\n' % (n, numbers[n]['note'].rstrip('.') + '.'))
    with open(notes_out, 'a') as f:
        drawn = [n for n in DESIGNED if numbers[n]['source'] == 'standalone']
        if drawn:
            f.write('- **standalone maps** drawn by the designers, each on an idea of its own:\n')
            for n in drawn:
                f.write('  - %d: %s\n' % (n, numbers[n]['note'].rstrip('.') + '.'))
    summary = {n: {'source': m['source'], 'old': m.get('old'), 'series': m.get('series'), 'index': m.get('index'),
                   'score': m['fig']['w_score'], 'haul': m['fig']['w_haul'], 'parking': m.get('parking', '')}
               for n, m in numbers.items()}
    json.dump(summary, open(notes_out + '.json', 'w'), indent=0)
    print('counts %s %s; kept from the catalogue: %s' % (
        counts, totals, sorted(m['old'] for m in chosen if m['source'] == 'kept')), file=sys.stderr)


if __name__ == '__main__':
    main()
