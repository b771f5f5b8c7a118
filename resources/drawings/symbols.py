#!/usr/bin/env python3
"""Draws the program's small symbols as 16 x 16 XPM pictures, and the pictures of
the order book's tabs and of the import's steps as 32 x 32 (40 x 40) ones, into ../icons.

The legend of symbols, the list markers, the priority marks and the order book
look these pictures up in the icons folder of the data folder or in the
program's resources; the program copies them into the folder when they are
missing there. Run this script again after changing a drawing.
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


def polygon(*points):
    # Whether the pixel's centre lies inside, by counting crossed edges.
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        crossings = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                crossings = not crossings
        return crossings
    return inside


def both(first, second):
    return lambda x, y: first(x, y) and second(x, y)


def arrow(direction):
    # A right arrow, mirrored for the left one.
    def inside(x, y):
        if direction < 0:
            x = SIZE - 1 - x
        shaft = 3 <= x <= 9 and 6 <= y <= 9
        head = 9 <= x <= 14 and abs(y + 0.5 - 8) <= (14.5 - x)
        return shaft or head
    return inside


def draw(name, layers, size=SIZE):
    """layers: (shape, colour) pairs, later ones on top; the rest is transparent."""
    colours = ['None']
    for _, colour in layers:
        if colour not in colours:
            colours.append(colour)
    keys = ' .XoO+@#$%&*=-;:'
    rows = []
    for y in range(size):
        row = ''
        for x in range(size):
            key = keys[0]
            for shape, colour in layers:
                if shape(x, y):
                    key = keys[colours.index(colour)]
            row += key
        rows.append(row)
    symbol = name.replace('.xpm', '').replace('-', '_')
    lines = ['/* XPM */', 'static const char *%s[] = {' % symbol,
             '"%d %d %d 1",' % (size, size, len(colours))]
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
    # The order book's filter tree: all animals, sows, boars; ready and too young
    'auswahl_alle.xpm': [(disc(8, 5, 3.2), '#707070'), (disc(4.5, 11, 3.2), '#909090'),
                         (disc(11.5, 11, 3.2), '#B0B0B0')],
    'auswahl_sau.xpm': [(ring(8, 6, 4.6, 1.7), '#E0409A'), (line(8, 10.5, 8, 15.5, 1.8), '#E0409A'),
                        (line(5, 13, 11, 13, 1.8), '#E0409A')],
    'auswahl_bock.xpm': [(ring(6.5, 9.5, 4.6, 1.7), '#3C7DD9'), (line(9.5, 6.5, 14, 2, 1.8), '#3C7DD9'),
                         (line(9.5, 2, 14.5, 2, 1.8), '#3C7DD9'), (line(14, 1.5, 14, 6.5, 1.8), '#3C7DD9')],
    'abgf_pic.xpm': [(line(4, 1.5, 4, 15, 1.6), DARK), (polygon((4.5, 2), (14, 5.5), (4.5, 9)), '#2E9E3E')],
    'zujung_pic.xpm': [(polygon((3, 2), (13, 2), (8, 8)), '#F08A24'), (polygon((8, 8), (13, 14), (3, 14)), '#F08A24'),
                       (box(2, 1, 13, 1), DARK), (box(2, 14, 13, 14), DARK)],
    # Priorities 0 (none) to 4
    'prior_0.xpm': [(ring(8, 8, 5, 1.2), '#A0A0A0')],
    'prior_1.xpm': [(box(3, 11, 12, 13), '#3BA55C')],
    'prior_2.xpm': [(box(3, 11, 12, 13), '#E0B000'), (box(3, 7, 12, 9), '#E0B000')],
    'prior_3.xpm': [(box(3, 11, 12, 13), '#F08A24'), (box(3, 7, 12, 9), '#F08A24'), (box(3, 3, 12, 5), '#F08A24')],
    'prior_4.xpm': [(box(3, 2, 12, 13), '#C83232'), (box(7, 4, 8, 9), '#FFFFFF'), (box(7, 11, 8, 12), '#FFFFFF')],
    # The import's step list: done, under way, still to come
    'solution_pic_mini.xpm': [(disc(8, 8, 7), '#2E9E3E'), (line(4, 8, 7, 11, 2), '#FFFFFF'),
                              (line(7, 11, 12, 5, 2), '#FFFFFF')],
    'hourglass_mini.xpm': [(box(3, 1, 12, 2), DARK), (box(3, 13, 12, 14), DARK),
                           (polygon((4, 3), (12, 3), (8, 8)), '#E0B000'), (polygon((8, 8), (12, 13), (4, 13)), '#F5D442')],
    'waiting_mini.xpm': [(ring(8, 8, 6.5, 1.4), '#A0A0A0'), (line(8, 4, 8, 8.5, 1.4), '#A0A0A0'),
                         (line(8, 8.5, 11, 10, 1.4), '#A0A0A0')],
}

# The tabs of the order book, 32 x 32
TABS = {
    # Animals for sale: a price tag
    'abt_pic.xpm': [(polygon((3, 16), (11, 6), (29, 6), (29, 26), (11, 26)), '#F08A24'),
                    (disc(11.5, 16, 2.6), 'None'), (line(16, 12, 25, 12, 2), '#FFFFFF'),
                    (line(16, 16, 25, 16, 2), '#FFFFFF'), (line(16, 20, 22, 20, 2), '#FFFFFF')],
    # Requests: a speech bubble with a question mark
    'anf_pic.xpm': [(box(3, 4, 28, 21), '#3C7DD9'), (polygon((7, 21), (15, 21), (7, 29)), '#3C7DD9'),
                    (both(ring(16, 10, 4.5, 2), lambda x, y: y < 11 or x > 16), '#FFFFFF'),
                    (line(17, 14, 16, 16, 2.2), '#FFFFFF'), (disc(16, 19, 1.5), '#FFFFFF')],
    # Reservations: a calendar leaf with the day marked
    'reservi_pic.xpm': [(box(4, 6, 27, 28), DARK), (box(5, 12, 26, 27), '#FFFFFF'), (box(5, 7, 26, 11), '#C83232'),
                        (box(9, 3, 10, 8), DARK), (box(21, 3, 22, 8), DARK), (box(8, 15, 11, 18), '#B0B0B0'),
                        (box(14, 15, 17, 18), '#B0B0B0'), (box(20, 15, 23, 18), '#C83232'),
                        (box(8, 21, 11, 24), '#B0B0B0'), (box(14, 21, 17, 24), '#B0B0B0')],
    # Buyers: a person
    'abby_pic.xpm': [(disc(16, 10, 6), '#4A6FA5'),
                     (lambda x, y: ((x + 0.5 - 16) / 11) ** 2 + ((y + 0.5 - 30) / 12) ** 2 <= 1 and y <= 28,
                      '#4A6FA5')],
    # Hand-overs: a crate and an arrow leaving it
    'abab_pic.xpm': [(box(2, 15, 16, 28), '#9A5A00'), (box(4, 17, 14, 26), '#C89050'),
                     (line(10, 10, 24, 10, 3), '#2E9E3E'), (polygon((23, 4), (30, 10), (23, 16)), '#2E9E3E')],
    # Information: an "i" in a circle
    'quest_pic.xpm': [(disc(16, 16, 13.5), '#3C7DD9'), (disc(16, 9, 2.4), '#FFFFFF'), (box(14, 13, 17, 24), '#FFFFFF'),
                      (box(12, 23, 19, 24), '#FFFFFF')],
}

# The import manager's step buttons and import mark: done and under way at 32 x 32,
# still to come at 40 x 40
STEPS = {
    'solution_pic.xpm': ([(disc(16, 16, 14), '#2E9E3E'), (line(9, 16, 14, 21, 3.5), '#FFFFFF'),
                          (line(14, 21, 23, 10, 3.5), '#FFFFFF')], 32),
    'hourglass_pic.xpm': ([(box(7, 2, 24, 4), DARK), (box(7, 27, 24, 29), DARK),
                           (polygon((8, 5), (23, 5), (15.5, 16)), '#E0B000'),
                           (polygon((15.5, 16), (23, 27), (8, 27)), '#F5D442')], 32),
    'waiting_pic.xpm': ([(ring(20, 20, 15, 2.5), '#A0A0A0'), (line(20, 10, 20, 20.5, 2.5), '#A0A0A0'),
                         (line(20, 20.5, 27, 24, 2.5), '#A0A0A0')], 40),
    'import_pic.xpm': ([(box(4, 18, 27, 29), '#9A5A00'), (box(6, 20, 25, 27), '#C89050'),
                        (line(15.5, 2, 15.5, 14, 4), '#3C7DD9'), (polygon((8, 11), (23, 11), (15.5, 19)), '#3C7DD9')], 32),
}

if __name__ == '__main__':
    for name, layers in SYMBOLS.items():
        draw(name, layers)
    for name, layers in TABS.items():
        draw(name, layers, 32)
    for name, (layers, size) in STEPS.items():
        draw(name, layers, size)
