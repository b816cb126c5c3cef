"""Reading the candidate maps that ld_generate prints, and their symmetry forms."""
import glob
import math


def parse_files(pattern):
    cands = []
    for path in sorted(glob.glob(pattern)):
        with open(path) as f:
            lines = f.read().split('\n')
        i = 0
        while i < len(lines):
            line = lines[i]
            if not line.startswith('cand '):
                i += 1
                continue
            info = {}
            for part in line.split()[1:]:
                k, v = part.split('=', 1)
                info[k] = v
            rows = []
            i += 1
            while i < len(lines) and not lines[i].startswith('sol '):
                rows.append(lines[i])
                i += 1
            if i >= len(lines):
                break
            c = {
                'w': int(info['w']), 'h': int(info['h']), 'boxes': int(info['boxes']),
                'depth': int(info['depth']), 'states': int(info['states']),
                'solves': info['game'] == 'solves', 'at': int(info['at']),
                'switches': int(info['switches']), 'marks': int(info['marks']),
                'floor': int(info['floor']), 'complete': not info['pull'].endswith('+'),
                'rows': rows, 'sol': lines[i][4:], 'seed': info['seed'],
            }
            c['pushes'] = sum(1 for ch in c['sol'] if ch.isupper())
            c['moves'] = len(c['sol'])
            cands.append(c)
            i += 1
    return cands


def symmetries(rows):
    h, w = len(rows), len(rows[0])
    out = []
    for s in range(8):
        tw, th = (h, w) if s & 4 else (w, h)
        res = []
        for y in range(th):
            line = []
            for x in range(tw):
                sx, sy = (y, x) if s & 4 else (x, y)
                if s & 1:
                    sx = w - 1 - sx
                if s & 2:
                    sy = h - 1 - sy
                line.append(rows[sy][sx])
            res.append(''.join(line))
        out.append(res)
    return out


def shape_key(rows, walls_only=False):
    def norm(ch):
        if walls_only:
            return '+' if ch == '+' else ('-' if ch == '-' else ' ')
        return ' ' if ch == '*' else ch
    best = None
    for sym in symmetries(rows):
        key = '/'.join(''.join(norm(ch) for ch in r) for r in sym)
        if best is None or key < best:
            best = key
    return best


def category(w, h):
    return ('n' if w < 10 else 'W') + ('l' if h < 8 else 'H')


def quality(c):
    dead_share = c['marks'] / max(1, c['floor'])
    return (c['depth'] + 1.5 * c['switches'] + 3 * math.log10(max(1, c['states']))
            - 20 * max(0.0, dead_share - 0.35))
