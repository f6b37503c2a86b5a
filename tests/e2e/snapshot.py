"""Reads the game's PNG files (--snap and --snap-dialog, 8-bit RGB; vmtool's exports, 8-bit
RGBA) into rows of bytes, three or four a pixel as the file has them."""
import struct
import zlib


def read_png(path):
    return _decode(path)[0]


def read_rgba(path):
    """Rows of (red, green, blue, alpha) pixels; alpha 255 throughout for an RGB file."""
    rows, n = _decode(path)
    return [[tuple(r[x:x + n]) + ((255,) if n == 3 else ()) for x in range(0, len(r), n)]
            for r in rows]


def _decode(path):
    data = open(path, "rb").read()
    pos, idat, width, height, n = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR":
            width, height, _, colour_type = struct.unpack(">IIBB", data[pos + 8:pos + 18])
            n = 4 if colour_type == 6 else 3
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * n, [], bytearray(width * n)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b, c = prev[i], prev[i - n] if i >= n else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows, n


def white(rows, top, left, right):
    """White pixels in a 32-row text line from top, columns left to right (excluded)."""
    return sum(1 for y in range(top, top + 32) for x in range(left, right)
               if rows[y][x * 3:x * 3 + 3] == b"\xff\xff\xff")
