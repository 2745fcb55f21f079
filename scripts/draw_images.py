#!/usr/bin/env python3
"""Draws the module's pictures into resources/images. Run it after a change and commit what it writes.

A shape is a function that tells whether a point lies in it; pixel (0, 0) is the square from (0, 0) to
(1, 1). Each pixel is sampled many times, which gives the edges their smoothness.
"""

import math
import struct
import zlib
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "images"
SAMPLES = 8  # along each side of a pixel

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
HOUSE_BLUE = (35, 168, 245)
DARK_BLUE = (20, 125, 190)
DARK_GREY = (110, 110, 110)
GREY = (153, 153, 153)
LIGHT_GREY = (204, 204, 204)
GREEN = (0, 184, 0)
AMBER = (255, 180, 0)
RED = (240, 50, 50)


def box(left, top, right, bottom, radius=0):
    def inside(x, y):
        dx = max(left + radius - x, x - right + radius, 0)
        dy = max(top + radius - y, y - bottom + radius, 0)
        return math.hypot(dx, dy) <= radius

    return inside


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def stroke(width, *points):
    """A line through the points, with round ends."""

    def near(x, y, start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        along = min(max(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - start[0] - along * dx, y - start[1] - along * dy) <= width / 2

    return lambda x, y: any(near(x, y, *segment) for segment in zip(points, points[1:]))


def polygon(*points):
    """A convex polygon."""
    edges = list(zip(points, points[1:] + points[:1]))
    return lambda x, y: len({(bx - ax) * (y - ay) > (by - ay) * (x - ax) for (ax, ay), (bx, by) in edges}) == 1


def arc(cx, cy, radius, start, end):
    """The points of an arc, in degrees clockwise from three o'clock."""
    angles = (math.radians(start + (end - start) * i / 12) for i in range(13))
    return [(cx + radius * math.cos(angle), cy + radius * math.sin(angle)) for angle in angles]


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def without(shape, *holes):
    return lambda x, y: shape(x, y) and not any(hole(x, y) for hole in holes)


def draw(width, height, *layers, samples=SAMPLES):
    """Rows of RGBA pixels. A layer is (shape, colour, opacity), and replaces the layers before it."""
    offsets = [(i + 0.5) / samples for i in range(samples)]

    def sample(x, y):
        return next((layer[1:] for layer in reversed(layers) if layer[0](x, y)), (BLACK, 0))

    def pixel(x, y):
        hits = [sample(x + dx, y + dy) for dy in offsets for dx in offsets]
        cover = sum(opacity for _, opacity in hits)
        if not cover:
            return (0, 0, 0, 0)
        colour = (round(sum(colour[i] * opacity for colour, opacity in hits) / cover) for i in range(3))
        return (*colour, round(255 * cover / len(hits)))

    return [[pixel(x, y) for x in range(width)] for y in range(height)]


def icon(shape, colour):
    return draw(16, 16, (shape, colour, 1))


def mirrored(image):
    return [row[::-1] for row in image]


def transposed(image):
    return [list(column) for column in zip(*image)]


def side_by_side(images):
    return [sum(rows, []) for rows in zip(*images)]


def scroll_bar():
    def bar(length, opacity):
        return draw(10, length, (box(1, 1, 9, length - 1, 4), BLACK, opacity))

    yield "scrollbar_bkg", bar(62, 0.1)
    yield "scrollbar_horz_bkg", transposed(bar(34, 0.1))
    for state, opacity in ("normal", 0.2), ("highlight", 0.5), ("down", 0.5):
        yield f"scrollbar_bar_{state}", bar(42, opacity)
        yield f"scrollbar_horzbar_{state}", transposed(bar(34, opacity))

    triangle = polygon((5, 2), (8.5, 6), (1.5, 6))
    button = (box(0, 0, 10, 9, 2), BLACK, 0.35), (box(1, 1, 9, 8, 1), WHITE, 0.7)
    for state, layers in (
        ("normal", [(triangle, BLACK, 0.4)]),
        ("highlight", [*button, (triangle, (64, 64, 64), 1)]),
        ("down", [*button, (triangle, (104, 104, 104), 1)]),
    ):
        up = draw(10, 9, *layers)
        yield f"scrollbar_arrowup_{state}", up
        yield f"scrollbar_arrowdown_{state}", up[::-1]
        yield f"scrollbar_arrowleft_{state}", transposed(up)
        yield f"scrollbar_arrowright_{state}", mirrored(transposed(up))


def calendar():
    days = (box(x, y, x + 2, y + 2) for x in (4, 7, 10) for y in (7, 10))
    sheet = without(box(1, 2, 15, 15, 1.5), box(2, 5, 14, 14))
    page = union(sheet, box(4, 0.5, 6, 3), box(10, 0.5, 12, 3), *days)
    states = DARK_GREY, HOUSE_BLUE, HOUSE_BLUE, DARK_BLUE, LIGHT_GREY  # normal, focused, hot, pressed, disabled
    yield "xpdateedit", side_by_side([icon(page, colour) for colour in states])

    def chevron(x):
        return stroke(1.6, (x + 4, 4), (x, 8), (x + 4, 12))

    for unit, arrow in ("month", chevron(5.5)), ("year", union(chevron(3.5), chevron(7.5))):
        normal = draw(16, 16, (arrow, WHITE, 0.85))
        hover = draw(16, 16, (box(0, 0, 16, 16, 3), WHITE, 0.25), (arrow, WHITE, 1))
        for suffix, image in ("", normal), ("_hover", hover):
            yield f"calendar_prev_{unit}{suffix}", image
            yield f"calendar_next_{unit}{suffix}", mirrored(image)


def dialogs():
    cross = union(stroke(1.5, (1, 1), (10, 10)), stroke(1.5, (10, 1), (1, 10)))
    yield "close", draw(11, 11, (cross, GREY, 1))
    yield "close_hover", draw(11, 11, (cross, HOUSE_BLUE, 1))

    lens = without(disc(6.5, 6.5, 5.5), disc(6.5, 6.5, 4))
    yield "search", icon(union(lens, stroke(2, (10.5, 10.5), (14, 14))), GREY)
    yield "ellipsis", icon(union(*(disc(x, 8, 1.4) for x in (3, 8, 13))), DARK_GREY)

    border, face = (box(0, 0, 474, 333), LIGHT_GREY, 1), (box(1, 1, 473, 332), WHITE, 1)
    yield "query_background", draw(474, 333, border, face, samples=1)


def credentials():
    shoulders = without(box(2, 9, 14, 21, 5), box(0, 15, 16, 22))
    yield "user", icon(union(disc(8, 4.5, 3.5), shoulders), GREY)

    shackle = stroke(1.6, (5, 7), *arc(8, 4.8, 3, 180, 360), (11, 7))
    body = without(box(2, 7, 14, 15, 1.5), disc(8, 10.2, 1.4), box(7.3, 10, 8.7, 13))
    yield "lock", icon(union(shackle, body), GREY)

    blade = union(stroke(2, (9, 7), (2, 14)), stroke(1.6, (2.8, 13.2), (4.4, 14.8)), stroke(1.6, (5.2, 10.8), (6.8, 12.4)))
    yield "key", icon(without(union(disc(11, 5, 4), blade), disc(11.6, 4.4, 1.5)), GREY)


def match_states():
    tick = stroke(1.8, (4.5, 8.3), (7, 10.8), (11.5, 5.5))
    question = union(stroke(1.6, *arc(8, 6, 2.3, 180, 410), (8, 8.8), (8, 9.4)), disc(8, 12, 1.1))
    pencil = union(polygon((10, 3.6), (12.4, 6), (7.6, 10.8), (5.2, 8.4)), polygon((4.7, 9.1), (6.9, 11.3), (4, 12)))
    for name, colour, sign in ("recommended", GREEN, tick), ("unconfirmed", AMBER, question), ("manual", RED, pencil):
        yield f"match_{name}", draw(16, 16, (disc(8, 8, 7.5), colour, 1), (sign, WHITE, 1))


def encode(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    opaque = all(pixel[3] == 255 for row in image for pixel in row)
    channels, colour_type = (3, 2) if opaque else (4, 6)
    header = struct.pack(">IIBBBBB", len(image[0]), len(image), 8, colour_type, 0, 0, 0)
    rows = b"".join(b"\0" + bytes(value for pixel in row for value in pixel[:channels]) for row in image)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for group in scroll_bar, calendar, dialogs, credentials, match_states:
        for name, image in group():
            (FOLDER / f"{name}.png").write_bytes(encode(image))


if __name__ == "__main__":
    main()
