"""Reading ld_design candidates and replaying their solutions for the floor they touch."""

STEPS = {'l': (-1, 0), 'r': (1, 0), 'u': (0, -1), 'd': (0, 1)}


def parse_candidates(lines):
    """(head fields, rows, solution) of every candidate in ld_design's output."""
    out, head, rows = [], None, []
    for line in lines:
        line = line.rstrip('\n')
        if line.startswith('cand '):
            head = dict(kv.split('=', 1) for kv in line[5:].split() if '=' in kv)
            rows = []
        elif head is None or line.startswith('idea '):
            continue
        elif line.startswith('sol '):
            out.append((head, rows, line[4:]))
            head = None
        elif line:
            rows.append(line)
    return out


def floor_touched(rows, moves):
    """(cells the keeper reaches, of them the cells no box and no keeper step ever visits)."""
    boxes, keeper = set(), None
    for y, r in enumerate(rows):
        for x, c in enumerate(r):
            if c in '#@':
                boxes.add((x, y))
            if c in '^$':
                keeper = (x, y)
    reach, todo = {keeper}, [keeper]
    while todo:
        x, y = todo.pop()
        for dx, dy in STEPS.values():
            n = (x + dx, y + dy)
            if n not in reach and rows[n[1]][n[0]] not in '+-':
                reach.add(n)
                todo.append(n)
    touched = {keeper} | boxes
    for m in moves:
        dx, dy = STEPS[m.lower()]
        nxt = (keeper[0] + dx, keeper[1] + dy)
        if nxt in boxes:
            boxes.remove(nxt)
            boxes.add((nxt[0] + dx, nxt[1] + dy))
            touched.add((nxt[0] + dx, nxt[1] + dy))
        keeper = nxt
        touched.add(keeper)
    return reach, reach - touched


def untouched_share(rows, moves):
    reach, untouched = floor_touched(rows, moves)
    return len(untouched) / len(reach)
