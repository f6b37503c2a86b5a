"""Reads an X window dump (xwd -root) of a 24/32-bit TrueColor screen into RGB rows."""
import struct
import sys
import zlib


def layout(data, path):
    """The dump's width, height, byte order, bytes per pixel and per line, and where pixels start."""
    if len(data) < 100:
        raise ValueError("%s: too short for an X11 window dump" % path)
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise ValueError("%s: not an X11 window dump" % path)
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("%s: %d bits per pixel, expected 24 or 32" % (path, bits_per_pixel))
    start = header_size + ncolors * 12
    if len(data) < start + height * bytes_per_line:
        raise ValueError("%s: the pixels are cut short" % path)
    return width, height, byte_order, bits_per_pixel // 8, bytes_per_line, start


def region(data, box, path):
    """The raw bytes of the box (x, y, w, h) clipped to the dump, with the dump's size in front,
    so that two dumps compare equal exactly when their sizes and those pixels are alike."""
    width, height, _, size, bytes_per_line, start = layout(data, path)
    x, y, w, h = box
    right, bottom = min(x + w, width), min(y + h, height)
    rows = (data[start + row * bytes_per_line + x * size:start + row * bytes_per_line + right * size]
            for row in range(y, bottom))
    return struct.pack(">II", width, height) + b"".join(rows)


def read_xwd(path):
    data = open(path, "rb").read()
    width, height, byte_order, size, bytes_per_line, start = layout(data, path)
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        row = []
        for x in range(width):
            px = line[x * size:x * size + 3]
            # Least significant byte first: blue, green, red.
            row.append((px[2], px[1], px[0]) if byte_order == 0 else
                       tuple(line[x * size + size - 3:x * size + size]))
        rows.append(row)
    return rows


def write_png(rows, path):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png(read_xwd(sys.argv[1]), sys.argv[2])
