#!/usr/bin/env python3
"""Prints catalogue maps side by side: show_maps.py MAPS N [N...] (or A-B ranges)."""
import sys

import select_maps as S


def main():
    _, maps = S.read_catalogue(sys.argv[1])
    nums = []
    for arg in sys.argv[2:]:
        if '-' in arg:
            a, b = map(int, arg.split('-'))
            nums.extend(n for n in range(a, b + 1) if n in maps)
        else:
            nums.append(int(arg))
    line_width = 0
    group = []
    for n in nums + [None]:
        w = len(maps[n][0]) + 3 if n else 0
        if n is None or line_width + w > 100:
            hmax = max(len(maps[g]) for g in group)
            print(''.join(('map %d' % g).ljust(len(maps[g][0]) + 3) for g in group))
            for y in range(hmax):
                print(''.join((maps[g][y] if y < len(maps[g]) else '').ljust(len(maps[g][0]) + 3) for g in group))
            print()
            group, line_width = [], 0
        if n:
            group.append(n)
            line_width += w


if __name__ == '__main__':
    main()
