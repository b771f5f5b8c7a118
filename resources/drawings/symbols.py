#!/usr/bin/env python3
"""Draws the program's small symbols as 16 x 16 XPM pictures into ../icons.

The legend of symbols, the list markers and the priority marks look these
pictures up in the icons folder of the data folder; the program copies them
there when they are missing. Run this script again after changing a drawing.
"""
import math
import os

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, '..', 'icons')


def disc(cx, cy, r):
    return lambda x, y: (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, w):
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= w / 2
    return inside


def arrow(direction):
    # A right arrow, mirrored for the left one.
    def inside(x, y):
        if direction < 0:
            x = SIZE - 1 - x
        shaft = 3 <= x <= 9 and 6 <= y <= 9
        head = 9 <= x <= 14 and abs(y + 0.5 - 8) <= (14.5 - x)
        return shaft or head
    return inside


def draw(name, layers):
    """layers: (shape, colour) pairs, later ones on top; the rest is transparent."""
    colours = ['None']
    for _, colour in layers:
        if colour not in colours:
            colours.append(colour)
    keys = ' .XoO+@#$%&*=-;:'
    rows = []
    for y in range(SIZE):
        row = ''
        for x in range(SIZE):
            key = keys[0]
            for shape, colour in layers:
                if shape(x, y):
                    key = keys[colours.index(colour)]
            row += key
        rows.append(row)
    symbol = name.replace('.xpm', '').replace('-', '_')
    lines = ['/* XPM */', 'static const char *%s[] = {' % symbol,
             '"%d %d %d 1",' % (SIZE, SIZE, len(colours))]
    lines += ['"%s c %s",' % (keys[i], c) for i, c in enumerate(colours)]
    lines += ['"%s",' % r for r in rows[:-1]] + ['"%s"' % rows[-1], '};']
    with open(os.path.join(TARGET, name), 'w', encoding='ascii') as out:
        out.write('\n'.join(lines) + '\n')


DARK = '#303030'
SYMBOLS = {
    # Status symbols
    'zucht1_pic.xpm': [(disc(6, 8, 5), '#E0409A'), (disc(10, 8, 5), '#3C7DD9'), (disc(8, 8, 2.2), '#FFFFFF')],
    'normal1_pic.xpm': [(disc(8, 8, 6), '#3BA55C'), (disc(8, 8, 3), '#A8E0B8')],
    'gestorben_pic.xpm': [(box(7, 1, 8, 14), DARK), (box(3, 4, 12, 5), DARK)],
    'zuabgeb_pic.xpm': [(arrow(1), '#E0B000')],
    'abgegeben1_pic.xpm': [(arrow(1), '#808080'), (box(1, 3, 2, 12), '#808080')],
    'abgegebentod_pic.xpm': [(arrow(1), '#808080'), (box(2, 1, 3, 8), DARK), (box(0, 3, 5, 4), DARK)],
    # Litter symbols
    'kinder_punkt.xpm': [(disc(8, 8, 4), '#F08A24')],
    'kinder_punkt_stamm.xpm': [(ring(8, 8, 7, 1.6), '#9A5A00'), (disc(8, 8, 4), '#F08A24')],
    'resno_pic.xpm': [(line(3, 8, 7, 12, 2.4), '#2E9E3E'), (line(7, 12, 13, 4, 2.4), '#2E9E3E')],
    'back_mini_pic.xpm': [(arrow(-1), '#3C7DD9')],
    'res_pic.xpm': [(box(2, 2, 13, 13), '#C83232'), (box(5, 5, 10, 10), '#FFFFFF')],
    'res_anf_pic.xpm': [(box(2, 2, 13, 13), '#C83232'), (line(4, 11, 11, 4, 2.2), '#FFFFFF')],
    'cash_pic.xpm': [(disc(8, 8, 6.5), '#C8A000'), (disc(8, 8, 4.5), '#F5D442')],
    'teilcash_pic.xpm': [(ring(8, 8, 6.5, 1.2), '#C8A000'),
                         (lambda x, y: x < 8 and disc(8, 8, 5.3)(x, y), '#F5D442')],
    'abgabe_mini.xpm': [(line(3, 8, 12, 8, 2.2), '#808080'), (line(9, 5, 12, 8, 2.2), '#808080'),
                        (line(9, 11, 12, 8, 2.2), '#808080')],
    # Markers of the animal lists
    'zstamm_pic.xpm': [(lambda x, y: abs(x + 0.5 - 8) + abs(y + 0.5 - 8) <= 6, '#8B5A2B')],
    'zfremd_pic.xpm': [(lambda x, y: abs(x + 0.5 - 8) + abs(y + 0.5 - 8) <= 6, '#4A6FA5')],
    # Priorities 0 (none) to 4
    'prior_0.xpm': [(ring(8, 8, 5, 1.2), '#A0A0A0')],
    'prior_1.xpm': [(box(3, 11, 12, 13), '#3BA55C')],
    'prior_2.xpm': [(box(3, 11, 12, 13), '#E0B000'), (box(3, 7, 12, 9), '#E0B000')],
    'prior_3.xpm': [(box(3, 11, 12, 13), '#F08A24'), (box(3, 7, 12, 9), '#F08A24'), (box(3, 3, 12, 5), '#F08A24')],
    'prior_4.xpm': [(box(3, 2, 12, 13), '#C83232'), (box(7, 4, 8, 9), '#FFFFFF'), (box(7, 11, 8, 12), '#FFFFFF')],
}

if __name__ == '__main__':
    for name, layers in SYMBOLS.items():
        draw(name, layers)
