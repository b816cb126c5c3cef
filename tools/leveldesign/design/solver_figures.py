#!/usr/bin/env python3
"""Rewrites the figures of docs/solver-figures.md from `voskel-cli solve --all`.

usage: voskel-cli solve --all | solver_figures.py docs/solver-figures.md

The outcome line and the table of every map are remade; the rest of the page
(the speed tables of the benchmark) stays as it is.
"""
import re
import sys


def main():
    path = sys.argv[1]
    rows, total = [], None
    for line in sys.stdin:
        m = re.match(r'map (\d+) status (\S+) states (\d+) pushes (\d+) seconds ([\d.]+)', line)
        if m:
            n, status, states, pushes, seconds = m.groups()
            shown = pushes if status == 'SOLVER_FINISHED' else '-'
            rows.append((int(n), status, states, shown, seconds))
        m = re.match(r'total seconds ([\d.]+)', line)
        if m:
            total = m.group(1)
    if len(rows) != 134 or total is None:
        sys.exit('expected the output of voskel-cli solve --all for all 134 maps')
    count = lambda s: sum(1 for r in rows if r[1] == s)
    outcome = ('Outcomes: %d solved (`SOLVER_FINISHED`), %d without a solution (`SOLVER_NO_SOLUTION`), '
               '%d beyond the pool (`SOLVER_GAVE_UP`); %s s for all 134 maps.'
               % (count('SOLVER_FINISHED'), count('SOLVER_NO_SOLUTION'), count('SOLVER_GAVE_UP'), total))
    text = open(path).read()
    text = re.sub(r'^Outcomes: .*$', outcome, text, count=1, flags=re.M)
    head, sep, _ = text.partition('| Map | Status | States | Pushes | Seconds |')
    if not sep:
        sys.exit('no table of every map in ' + path)
    table = [sep, '|----:|:-------|-------:|-------:|--------:|']
    table += ['| %d | %s | %s | %s | %s |' % r for r in rows]
    open(path, 'w').write(head + '\n'.join(table) + '\n')


if __name__ == '__main__':
    main()
