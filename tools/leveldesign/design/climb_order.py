"""The climb: the order of the designed maps in the catalogue.

A player should meet a series' idea and its twists in one run, so each series
stands together, in its own order, where its median score puts it; every
other map stands where its own score puts it. Runs and maps then move a few
places where that spares a lull (a map 1.5 or more below the median of its
six scored neighbours, as ld_report judges it), a drop (the next map taking
8 or more pushes fewer) beyond the catalogue's three, or a shortfall of hard
maps early in the climb; moves that go against the score order cost, so the
climb stays as close to it as those figures allow.
"""

import itertools

DROP_PUSHES = 8
MAX_DROPS = 3
MAX_LULL = 1.5
LULL_NEIGHBOURS = 3
REACH = 8           # how many places a map may move in one step
RUN_REACH = 30      # and a series' run
SPLIT_REACH = 6     # how far ahead of its run a series' first map may stand
STAIR_REACH = 30    # how far a map may come from to stand as a step down after a run
MAX_MOVES = 300
SPLIT_COST = 100    # a series in two runs: worse than any reordering, better than a fault


def score(m):
    return m['fig']['w_score']


def median(values):
    v = sorted(values)
    h = len(v) // 2
    return v[h] if len(v) % 2 else (v[h - 1] + v[h]) / 2


def lulls(seq):
    """The maps of seq that are lulls. Only maps with a whole push graph have
    a whole score: the others are neither judged nor counted as neighbours."""
    scored = [m for m in seq if m['fig'].get('graph')]
    out = []
    for i, m in enumerate(scored):
        around = [score(x) for x in scored[max(0, i - LULL_NEIGHBOURS):i] + scored[i + 1:i + 1 + LULL_NEIGHBOURS]]
        if around and score(m) <= median(around) - MAX_LULL:
            out.append(m)
    return out


def drops(seq):
    return sum(b['fig']['pushes'] <= a['fig']['pushes'] - DROP_PUSHES for a, b in zip(seq, seq[1:]))


def runs(maps):
    """One run per series (its maps in series order), one per other map."""
    by_series, out = {}, []
    for m in maps:
        if m.get('series'):
            if m['series'] not in by_series:
                by_series[m['series']] = []
                out.append(by_series[m['series']])
            by_series[m['series']].append(m)
        else:
            out.append([m])
    for r in out:
        r.sort(key=lambda m: m.get('index', 0))
    return out


def key(run):
    return (median([score(m) for m in run]), run[0]['fig']['states'])


def order(maps, last, early, early_hard, reference):
    """maps in climbing order, last at the end. early: how many designed maps
    the first stretch of the climb holds; early_hard: how many of them must
    score at least reference. A series' first maps are its plain cases and
    often far easier than its twists: where its run would make one a lull, it
    may stand a few places ahead of the run instead (each such split costs,
    so it happens only to spare a fault)."""
    units = sorted(runs(maps), key=key)

    def flat(us):
        return [m for u in us for m in u] + [last]

    def cost(us):
        seq = flat(us)
        hard = sum(score(m) >= reference for m in seq[:early])
        faults = len(lulls(seq)) + max(0, drops(seq) - MAX_DROPS) + max(0, early_hard - hard)
        disorder = sum(max(0.0, key(a)[0] - key(b)[0]) for a, b in zip(us, us[1:]))
        where = {}
        for i, u in enumerate(us):
            if u[0].get('series'):
                where.setdefault(u[0]['series'], []).append(i)
        splits = sum(len(w) - 1 for w in where.values())
        # A series' first map stays close to the rest of its run.
        faults += sum(w[-1] - w[0] > SPLIT_REACH for w in where.values())
        return faults * 1000 + splits * SPLIT_COST + disorder

    def trials(us):
        for i, u in enumerate(us):
            reach = REACH if len(u) == 1 else RUN_REACH
            for j in range(max(0, i - reach), min(len(us), i + reach + 1)):
                if j != i:
                    t = us[:i] + us[i + 1:]
                    t.insert(j, u)
                    yield t
            if len(u) > 1 and u[0].get('series'):
                # The run's first map on its own, a few places ahead of the rest.
                for j in range(max(0, i - SPLIT_REACH), i):
                    yield us[:j] + [u[:1]] + us[j:i] + [u[1:]] + us[i + 1:]

    def pushes(u, end):
        return u[end]['fig']['pushes']

    def stairs(us):
        # Where one run ends many pushes above where the next begins, one or
        # two single maps from near by can stand between them as steps down.
        for k in range(len(us) - 1):
            hi, lo = pushes(us[k], -1), pushes(us[k + 1], 0)
            if hi - lo < DROP_PUSHES:
                continue
            near = [i for i in range(max(0, k - STAIR_REACH), min(len(us), k + STAIR_REACH + 2))
                    if i not in (k, k + 1) and len(us[i]) == 1 and lo < pushes(us[i], 0) < hi]
            for i in near:
                if hi - pushes(us[i], 0) < DROP_PUSHES and pushes(us[i], 0) - lo < DROP_PUSHES:
                    yield place(us, [i], k)
            for i in near:
                for j in near:
                    a, b = pushes(us[i], 0), pushes(us[j], 0)
                    if hi - a < DROP_PUSHES and 0 < a - b < DROP_PUSHES and b - lo < DROP_PUSHES:
                        yield place(us, [i, j], k)

    def place(us, picked, k):
        # The units picked, in that order, right after unit k.
        moved = [us[i] for i in picked]
        rest = [u for i, u in enumerate(us) if i not in picked]
        at = rest.index(us[k]) + 1
        return rest[:at] + moved + rest[at:]

    now = cost(units)
    for _ in range(MAX_MOVES):
        if now < 1000:
            break
        best = None
        for trial in itertools.chain(trials(units), stairs(units)):
            c = cost(trial)
            if c < now - 1e-9 and (best is None or c < best[0]):
                best = (c, trial)
        if best is None:
            break
        now, units = best
    return flat(units)


def faults(seq, early, early_hard, reference):
    """What the order still misses, for the assembler's log."""
    hard = sum(score(m) >= reference for m in seq[:early])
    return {'lulls': len(lulls(seq)), 'drops': drops(seq), 'early hard': hard}
