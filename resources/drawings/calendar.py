#!/usr/bin/env python3
"""Draws the calendar's event pictures as 16 x 16 PNG files into ../icons.

The month sheet and the day plan name these files in the icons folder of the
data folder; the program copies them there when they are missing. Run this
script again after changing a drawing.
"""
import os
import struct
import zlib

from symbols import SIZE, TARGET, box, disc, line, ring

DARK = (48, 48, 48)


def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def png(name, layers):
    """layers: (shape, colour) pairs, later ones on top; the rest is transparent."""
    raw = b''
    for y in range(SIZE):
        raw += b'\x00'
        for x in range(SIZE):
            pixel = (0, 0, 0, 0)
            for shape, c in layers:
                if shape(x, y):
                    pixel = colour(c) + (255,)
            raw += bytes(pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(os.path.join(TARGET, name), 'wb') as out:
        out.write(data)


def tub(fill):
    # A cage seen from the side: walls and floor, with bedding.
    return [(box(1, 6, 2, 14), '#5A5A5A'), (box(13, 6, 14, 14), '#5A5A5A'), (box(1, 13, 14, 14), '#5A5A5A'),
            (box(3, 10, 12, 12), fill)]


PICTURES = {
    'cal_becken_now.png': tub('#E0B000') + [(box(7, 1, 8, 6), '#C83232'), (box(7, 8, 8, 8), '#C83232')],
    'cal_becken.png': tub('#3BA55C'),
    'cal_wurf.png': [(disc(5, 10, 3), '#F08A24'), (disc(11, 10, 3), '#F08A24'), (disc(8, 5, 3), '#F08A24')],
    'cal_res.png': [(box(2, 2, 13, 13), '#C83232'), (box(5, 5, 10, 10), '#FFFFFF')],
    'cal_ab.png': [(line(2, 8, 13, 8, 2.4), '#3C7DD9'), (line(9, 4, 13, 8, 2.4), '#3C7DD9'),
                   (line(9, 12, 13, 8, 2.4), '#3C7DD9')],
    'cal_erhalten.png': [(line(3, 8, 14, 8, 2.4), '#3BA55C'), (line(3, 8, 7, 4, 2.4), '#3BA55C'),
                         (line(3, 8, 7, 12, 2.4), '#3BA55C')],
    'cal_tod.png': [(box(7, 1, 8, 14), '#303030'), (box(3, 4, 12, 5), '#303030')],
    'notruf_pic.png': [(disc(8, 8, 7), '#C83232'), (box(7, 3, 8, 13), '#FFFFFF'), (box(3, 7, 12, 8), '#FFFFFF')],
    'urlaub_pic.png': [(disc(8, 8, 7), '#3C7DD9'), (disc(8, 8, 3), '#F5D442')],
    'weder_noch.png': [(ring(8, 8, 6.5, 1.6), '#808080')],
}

if __name__ == '__main__':
    for name, layers in PICTURES.items():
        png(name, layers)
