"""Writes a PNG file of every colour type, depth, size and interlacing, each with the pixels that it must
give (blue, green, red, alpha) in a .bgra file beside it."""

import itertools
import random
import struct
import sys
import zlib
from pathlib import Path

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
DEPTHS = {0: (1, 2, 4, 8, 16), 2: (8, 16), 3: (1, 2, 4, 8), 4: (8, 16), 6: (8, 16)}
ADAM7 = "16462646 77777777 56565656 77777777 36463646 77777777 56565656 77777777".split()


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def pack(pixels, depth):
    bits = "".join(format(sample, f"0{depth}b") for pixel in pixels for sample in pixel)
    return bytes(int(bits[i : i + 8].ljust(8, "0"), 2) for i in range(0, len(bits), 8))


def filtered(rows, step):
    for row, above in zip(rows, [bytes(len(rows[0]))] + rows):
        kind = random.randrange(5)
        yield kind
        for value, a, b, c in zip(row, bytes(step) + row, above, bytes(step) + above):
            paeth = min((a, b, c), key=lambda guess: abs(a + b - c - guess))
            yield (value - (0, a, b, (a + b) // 2, paeth)[kind]) % 256


def passes(image, interlaced):
    if not interlaced:
        return [image]
    picked = (
        [[pixel for x, pixel in enumerate(row) if ADAM7[y % 8][x % 8] == number] for y, row in enumerate(image)]
        for number in "1234567"
    )
    return [list(filter(None, rows)) for rows in picked if any(rows)]


def write(path, kind, depth, size, interlaced, keyed):
    top = 2**depth - 1
    image = [[[random.randint(0, top) for _ in range(CHANNELS[kind])] for _ in range(size[0])] for _ in range(size[1])]
    palette = [random.randbytes(3) for _ in range(top + 1 if kind == 3 else 0)]
    alphas = random.randbytes(len(palette) // 2 if keyed else 0)

    def expected(pixel):
        if kind == 3:
            return [*palette[pixel[0]][::-1], alphas[pixel[0]] if pixel[0] < len(alphas) else 255]
        values = [round(sample * 255 / top) for sample in pixel]
        alpha = values.pop() if kind & 4 else 0 if keyed and pixel == image[0][0] else 255
        return (values * 3)[2::-1] + [alpha]

    step = max(CHANNELS[kind] * depth // 8, 1)
    data = zlib.compress(
        b"".join(bytes(filtered([pack(row, depth) for row in rows], step)) for rows in passes(image, interlaced))
    )
    chunks = [(b"IHDR", struct.pack(">IIBBBBB", *size, depth, kind, 0, 0, interlaced)), (b"tEXt", b"Title\0x")]
    if palette:
        chunks.append((b"PLTE", b"".join(palette)))
    if keyed:
        chunks.append((b"tRNS", alphas if palette else pack([image[0][0]], 16)))
    chunks += [(b"IDAT", data[:5]), (b"IDAT", data[5:]), (b"IEND", b"")]
    path.with_suffix(".png").write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(chunk(*each) for each in chunks))
    path.with_suffix(".bgra").write_bytes(bytes(value for row in image for pixel in row for value in expected(pixel)))


random.seed(1)
for kind, size, interlaced, keyed in itertools.product(CHANNELS, ((1, 1), (3, 2), (19, 11)), (0, 1), (0, 1)):
    for depth in () if keyed and kind & 4 else DEPTHS[kind]:
        name = f"type{kind}-depth{depth}-width{size[0]}-interlaced{interlaced}-keyed{keyed}"
        write(Path(sys.argv[1]) / name, kind, depth, size, interlaced, keyed)
