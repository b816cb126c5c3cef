"""Reduces a true-colour picture to an indexed one with at most N colours
(median cut), for the 256-colour portrait."""


def median_cut(colours, limit):
    """colours: dict (r, g, b) -> pixel count. Returns a list of at most limit
    representative colours."""
    boxes = [list(colours.items())]
    while len(boxes) < limit:
        # split the box whose widest channel spans the most
        best, best_i, best_ch = -1, None, 0
        for i, b in enumerate(boxes):
            if len(b) < 2:
                continue
            for ch in range(3):
                lo = min(c[0][ch] for c in b)
                hi = max(c[0][ch] for c in b)
                if hi - lo > best:
                    best, best_i, best_ch = hi - lo, i, ch
        if best_i is None or best <= 0:
            break
        b = sorted(boxes.pop(best_i), key=lambda c: c[0][best_ch])
        total = sum(n for _, n in b)
        run, cut = 0, 1
        for k, (_, n) in enumerate(b):
            run += n
            if run * 2 >= total:
                cut = max(1, min(len(b) - 1, k + 1))
                break
        boxes += [b[:cut], b[cut:]]
    result = []
    for b in boxes:
        total = sum(n for _, n in b)
        result.append(tuple(int(round(sum(c[ch] * n for c, n in b) / total)) for ch in range(3)))
    return result


def to_indexed(rows, limit=256):
    """rows of (r, g, b, a) (alpha ignored). Returns (palette, index rows)."""
    counts = {}
    for row in rows:
        for r, g, b, _ in row:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    palette = list(counts) if len(counts) <= limit else median_cut(counts, limit)
    lookup = {}

    def nearest(c):
        if c not in lookup:
            lookup[c] = min(range(len(palette)),
                            key=lambda i: sum((palette[i][k] - c[k]) ** 2 for k in range(3)))
        return lookup[c]

    indexed = [[nearest((r, g, b)) for r, g, b, _ in row] for row in rows]
    # Median cut can leave twins and boxes nobody maps to; keep each colour once.
    used = sorted({i for row in indexed for i in row})
    final, renumber = [], {}
    for i in used:
        if palette[i] not in final:
            final.append(palette[i])
        renumber[i] = final.index(palette[i])
    return final, [[renumber[i] for i in row] for row in indexed]
