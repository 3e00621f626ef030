#!/usr/bin/env python3
"""Writes the game's drawn art: flat vector pictures (assets/Art/**.svg) and the art manifest
(assets/Art/art.json) that names each sprite's file, size, pivot and nine-slice border.

One style throughout: flat fills, a dark outline of the fill's own hue, round joins, one soft
highlight. Every picture is made from a few parameters per kind (colours, silhouette, props),
so a new hero form, zombie kind or pet is one line in the tables below.

    python3 tools/gen_art.py          # rewrite the files
    python3 tools/gen_art.py --check  # exit 1 when the committed files differ
"""
import colorsys
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUT = {}      # relative path -> text
ENTRIES = []  # manifest entries in order


# ---------------------------------------------------------------- helpers

def shade(hex_colour, factor):
    """The colour made darker (factor < 1) or lighter (factor > 1) in lightness."""
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, min(1.0, l * factor if factor < 1 else l + (1 - l) * (factor - 1)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def n(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def el(tag, fill=None, stroke=None, sw=None, **attrs):
    parts = ["<" + tag]
    for k, v in attrs.items():
        parts.append(' %s="%s"' % (k.rstrip("_").replace("_", "-"), n(v) if isinstance(v, float) else v))
    if fill is not None and len(fill) == 9:  # #rrggbbaa: the picture reader takes the alpha apart
        parts.append(' fill="%s" fill-opacity="%s"' % (fill[:7], n(int(fill[7:], 16) / 255.0 + 0.0)))
    elif fill is not None:
        parts.append(' fill="%s"' % fill)
    if stroke is not None:
        if len(stroke) == 9:
            parts.append(' stroke-opacity="%s"' % n(int(stroke[7:], 16) / 255.0 + 0.0))
            stroke = stroke[:7]
        parts.append(' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, n(sw)))
    parts.append("/>")
    return "".join(parts)


def circle(cx, cy, r, fill, outline=None, sw=4):
    return el("circle", fill, outline, sw, cx=float(cx), cy=float(cy), r=float(r))


def ellipse(cx, cy, rx, ry, fill, outline=None, sw=4):
    return el("ellipse", fill, outline, sw, cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))


def rect(x, y, w, h, rr, fill, outline=None, sw=4):
    return el("rect", fill, outline, sw, x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rr))


def path(d, fill, outline=None, sw=4):
    return el("path", fill, outline, sw, d=d)


def poly(points, fill, outline=None, sw=4):
    return el("polygon", fill, outline, sw, points=" ".join("%s,%s" % (n(x), n(y)) for x, y in points))


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(body)))


def add(names, group, file_name, size, body, pivot=(0.5, 0.5), border=None):
    rel = "Art/%s/%s.svg" % (group, file_name)
    OUT[rel] = svg(size[0], size[1], body)
    for name in names:
        entry = {"name": name, "file": rel, "size": list(size), "pivot": list(pivot)}
        if border:
            entry["border"] = list(border)
        ENTRIES.append(entry)


def eyes(cx, cy, spread, r, angry=False):
    out = []
    for side in (-1, 1):
        x = cx + side * spread
        out.append(circle(x, cy, r, "#ffffff", "#2a2a2a", r * 0.25))
        out.append(circle(x + r * 0.2, cy + r * 0.1, r * 0.5, "#2a2a2a"))
        if angry:
            out.append(path("M%s %s L%s %s" % (n(x - r), n(cy - r * 1.5 - side * r * 0.3), n(x + r), n(cy - r * 1.5 + side * r * 0.3)),
                            "none", "#2a2a2a", r * 0.35))
    return out


# ---------------------------------------------------------------- the hero's forms

HERO = [  # petal colour, petal count, gun colour, crown
    ("player01", "#7ccf4f", 0, "#4f8f3a", None),
    ("player02", "#f2b8d0", 5, "#4f8f3a", None),
    ("player03", "#ff8fb1", 8, "#3f7f5a", None),
    ("player04", "#ffc93c", 12, "#c77d2a", None),
    ("player05", "#b07cd8", 10, "#5b4b8a", "thorns"),
    ("player06", "#9a6b3f", 6, "#6b4a2a", "leaves"),
    ("player07", "#5fbf8f", 14, "#2f6f6f", "crown"),
]


def hero(petal, petals, gun, crown):
    W, H = 220, 300
    green = "#5aa83c"
    body = [ellipse(110, 286, 70, 12, "#00000033")]
    # Pot and stem.
    body.append(path("M62 230 L158 230 L146 292 L74 292 Z", "#c8643b", shade("#c8643b", 0.55), 5))
    body.append(rect(54, 220, 112, 22, 8, "#d9764a", shade("#c8643b", 0.55), 5))
    body.append(path("M110 222 C104 190 116 170 110 140", "none", shade(green, 0.55), 18))
    body.append(path("M110 222 C104 190 116 170 110 140", "none", green, 10))
    body.append(path("M108 200 C80 196 66 178 70 168 C88 166 104 180 108 200 Z", green, shade(green, 0.55), 4))
    # The gun: a pod tube pointing up and to the right, held by a leaf.
    body.append(path("M124 186 L176 118", "none", shade(gun, 0.5), 30))
    body.append(path("M124 186 L176 118", "none", gun, 22))
    body.append(ellipse(178, 116, 15, 15, shade(gun, 0.7), shade(gun, 0.45), 4))
    body.append(circle(178, 116, 7, "#1f2a1a"))
    body.append(path("M112 196 C130 200 144 190 148 176 C132 172 118 180 112 196 Z", shade(green, 1.15), shade(green, 0.55), 4))
    # Head: petals round a face.
    cx, cy, r = 100, 92, 52
    for i in range(petals):
        import math
        a = 2 * math.pi * i / petals
        px, py = cx + math.cos(a) * (r + 8), cy + math.sin(a) * (r + 8)
        body.append(el("ellipse", petal, shade(petal, 0.55), 4, cx=float(px), cy=float(py), rx=22.0, ry=13.0,
                       transform="rotate(%s %s %s)" % (n(math.degrees(a)), n(px), n(py))))
    face = "#a6e07a" if petals else green
    body.append(circle(cx, cy, r, face, shade(face, 0.5), 5))
    body.append(ellipse(cx - 18, cy - 26, 16, 9, "#ffffff55"))
    body += eyes(cx, cy - 6, 18, 11)
    body.append(path("M%s %s Q%s %s %s %s" % (cx - 18, cy + 18, cx, cy + 34, cx + 18, cy + 18), "none", "#2a2a2a", 5))
    body.append(circle(cx - 32, cy + 14, 7, "#ff8f8f88"))
    body.append(circle(cx + 32, cy + 14, 7, "#ff8f8f88"))
    if crown == "thorns":
        for x in (70, 100, 130):
            body.append(poly([(x - 10, 46), (x, 16), (x + 10, 46)], "#6b3f8a", "#3a2050", 4))
    elif crown == "leaves":
        body.append(path("M100 44 C80 20 60 24 56 30 C70 44 86 48 100 44 Z", "#4f9a35", "#2c5a1e", 4))
        body.append(path("M100 44 C120 18 142 22 146 28 C132 44 114 48 100 44 Z", "#4f9a35", "#2c5a1e", 4))
    elif crown == "crown":
        body.append(poly([(66, 48), (70, 18), (86, 34), (100, 10), (114, 34), (130, 18), (134, 48)], "#ffd34a", "#9a7a10", 4))
    return (W, H), body


# ---------------------------------------------------------------- zombies

# Kind: skin, clothes, silhouette (thin, wide, round, tall, hunched), prop.
ZOMBIES = [
    (1, "Shambler", "#9cc28a", "#6b7fa8", "thin", None),
    (2, "Mossback", "#8fb07a", "#5a7a3a", "hunched", "moss"),
    (3, "Clodhopper", "#b0b88a", "#8a6a4a", "wide", "boots"),
    (4, "Gravel Gus", "#a8aaa0", "#707070", "wide", "rocks"),
    (5, "Rotter", "#a6b86a", "#7a5a8a", "round", None),
    (6, "Sprinter", "#9fd0a0", "#c04a4a", "thin", "band"),
    (7, "Lanky Lou", "#b8c89a", "#4a6a8a", "tall", None),
    (8, "Crate Carrier", "#a0c090", "#8a7a5a", "thin", "crate"),
    (9, "Barrel Belly", "#98b87a", "#9a6a3a", "round", "barrel"),
    (10, "Scarecrow", "#d8c07a", "#6a8a3a", "thin", "hat"),
    (11, "Digger", "#a0a878", "#8a5a3a", "hunched", "helmet"),
    (12, "Moldy Max", "#b0c06a", "#6a6a9a", "round", "spots"),
    (21, "Gravelord", "#8a9a8a", "#4a4a5a", "wide", "crown"),
    (22, "Rot King", "#9ab05a", "#6a3a6a", "round", "crown"),
    (23, "Mire Hulk", "#6a9a7a", "#3a5a4a", "wide", "moss"),
    (24, "Thorn Tyrant", "#a08a9a", "#5a3a3a", "tall", "thorns"),
    (25, "Compost Colossus", "#8a7a5a", "#5a4a2a", "round", "crown"),
    (31, "Potion Carrier", "#a0c8b0", "#7a4aa0", "thin", "potion"),
    (32, "Pet Snatcher", "#b0a0c0", "#3a3a5a", "hunched", "sack"),
]


def zombie(skin, clothes, shape, prop):
    W, H = 180, 240
    dark = shade(skin, 0.45)
    cdark = shade(clothes, 0.5)
    body = []
    bw = {"thin": 56, "wide": 84, "round": 90, "tall": 52, "hunched": 70}[shape]
    top = {"thin": 108, "wide": 110, "round": 112, "tall": 86, "hunched": 122}[shape]
    head_r = {"thin": 34, "wide": 36, "round": 34, "tall": 30, "hunched": 34}[shape]
    hx = 90 + (14 if shape == "hunched" else 0)
    hy = top - head_r + 8
    # Legs.
    for side in (-1, 1):
        body.append(rect(90 + side * bw * 0.28 - 11, 196, 22, 40, 8, shade(clothes, 0.75), cdark, 4))
        body.append(ellipse(90 + side * bw * 0.28 + side * 4, 234, 18 if prop == "boots" else 14, 7, "#4a3a2a", "#2a1a10", 3))
    # Body.
    if shape == "round":
        body.append(ellipse(90, 160, bw * 0.55, 50, clothes, cdark, 5))
    else:
        body.append(path("M%s %s L%s %s L%s 206 L%s 206 Z" % (n(90 - bw / 2 + 6), top, n(90 + bw / 2 - 6), top,
                                                           n(90 + bw / 2), n(90 - bw / 2)), clothes, cdark, 5))
    body.append(path("M%s %s L%s %s" % (n(90 - bw / 4), top + 30, n(90 - bw / 4 + 10), top + 44), "none", cdark, 4))
    # Arms stretched forward.
    for side, dy in ((-1, 0), (1, 8)):
        x0 = 90 + side * bw * 0.42
        body.append(path("M%s %s L%s %s" % (n(x0), top + 14 + dy, n(x0 + side * 30), top + 2 + dy), "none", dark, 20))
        body.append(path("M%s %s L%s %s" % (n(x0), top + 14 + dy, n(x0 + side * 30), top + 2 + dy), "none", skin, 13))
    # Head.
    body.append(circle(hx, hy, head_r, skin, dark, 5))
    body.append(ellipse(hx - 10, hy - 16, 12, 6, "#ffffff44"))
    body += eyes(hx, hy - 4, 12, 8, angry=prop in ("crown", "thorns"))
    body.append(path("M%s %s L%s %s L%s %s L%s %s" % (hx - 14, hy + 16, hx - 5, hy + 12, hx + 4, hy + 17, hx + 14, hy + 12),
                     "none", "#2a2a2a", 4))
    if prop == "moss":
        for dx in (-24, -4, 16):
            body.append(circle(90 + dx, top + 6, 14, "#4f8a2f", "#2c5a1e", 3))
    elif prop == "rocks":
        body.append(poly([(60, 150), (76, 138), (88, 152), (72, 164)], "#8a8a80", "#4a4a44", 3))
        body.append(poly([(100, 170), (118, 160), (124, 180), (106, 186)], "#8a8a80", "#4a4a44", 3))
    elif prop == "band":
        body.append(rect(hx - head_r, hy - 20, head_r * 2, 10, 4, "#e04a4a", "#7a1a1a", 3))
    elif prop == "crate":
        body.append(rect(52, 126, 76, 60, 4, "#c8945a", "#6a4a2a", 5))
        body.append(path("M52 126 L128 186 M128 126 L52 186", "none", "#6a4a2a", 4))
    elif prop == "barrel":
        body.append(rect(54, 130, 72, 70, 18, "#b07a3a", "#5a3a1a", 5))
        body.append(path("M54 150 L126 150 M54 180 L126 180", "none", "#5a3a1a", 5))
    elif prop == "hat":
        body.append(poly([(hx - 46, hy - 22), (hx + 46, hy - 22), (hx + 18, hy - 40), (hx - 18, hy - 40)], "#b08a3a", "#5a4a1a", 4))
        body.append(poly([(hx - 18, hy - 40), (hx + 18, hy - 40), (hx + 8, hy - 66), (hx - 8, hy - 66)], "#b08a3a", "#5a4a1a", 4))
    elif prop == "helmet":
        body.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % (hx - head_r - 4, hy - 6, head_r + 4, head_r + 4, hx + head_r + 4, hy - 6),
                         "#e0b030", "#7a5a10", 4))
        body.append(circle(hx, hy - head_r + 4, 6, "#fff6c0", "#7a5a10", 2))
    elif prop == "spots":
        for dx, dy, r in ((-14, -10, 7), (12, 4, 5), (-4, 18, 4), (-30, 150, 9), (20, 170, 8)):
            body.append(circle((hx + dx) if dy < 100 else 90 + dx, (hy + dy) if dy < 100 else dy, r, "#6a8a2a"))
    elif prop == "crown":
        body.append(poly([(hx - 30, hy - 26), (hx - 30, hy - 58), (hx - 14, hy - 42), (hx, hy - 64), (hx + 14, hy - 42),
                          (hx + 30, hy - 58), (hx + 30, hy - 26)], "#ffd34a", "#8a6a10", 4))
    elif prop == "thorns":
        for dx in (-26, 0, 26):
            body.append(poly([(hx + dx - 9, hy - head_r + 10), (hx + dx, hy - head_r - 22), (hx + dx + 9, hy - head_r + 10)],
                             "#7a4a5a", "#3a1a2a", 4))
    elif prop == "potion":
        body.append(rect(56, 116, 26, 14, 3, "#c8a070", "#5a3a1a", 3))
        body.append(circle(69, 148, 22, "#ff4a6a", "#7a1a2a", 4))
        body.append(ellipse(62, 140, 6, 4, "#ffffff88"))
    elif prop == "sack":
        body.append(path("M120 120 C150 110 170 140 160 180 C150 200 118 200 112 180 C106 150 110 130 120 120 Z",
                         "#c8b07a", "#6a5a3a", 4))
        body.append(path("M118 124 L130 112", "none", "#6a5a3a", 5))
    return (W, H), body


# ---------------------------------------------------------------- pets

def boss_badge():
    """The ordinary boss on the mission strip: a zombie's head under a crown."""
    skin = "#8fb87a"
    body = [circle(40, 48, 27, skin, shade(skin, 0.45), 4)] + eyes(40, 46, 10, 6, angry=True)
    body.append(path("M31 63 Q40 57 49 63", "none", "#2a2a2a", 3))
    body.append(poly([(22, 26), (27, 8), (34, 18), (40, 4), (46, 18), (53, 8), (58, 26)], "#ffd34a", "#8a6400", 3))
    return (80, 80), body


def pet(index):
    import math
    W, H = 120, 120
    hue = (index * 0.137) % 1.0
    r, g, b = colorsys.hls_to_rgb(hue, 0.62, 0.55)
    colour = "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))
    dark = shade(colour, 0.45)
    kind = index % 5
    body = [ellipse(60, 112, 34, 6, "#00000033")]
    if kind == 0:    # a round seed with a sprout
        body.append(path("M60 40 C56 26 64 16 60 8", "none", "#3a7a2a", 6))
        body.append(path("M60 20 C70 10 82 12 84 16 C76 24 66 24 60 20 Z", "#6ac04a", "#2c5a1e", 3))
        body.append(ellipse(60, 76, 40, 36, colour, dark, 4))
    elif kind == 1:  # a pup with leaf ears
        for side in (-1, 1):
            body.append(el("ellipse", "#6ac04a", "#2c5a1e", 3, cx=float(60 + side * 30), cy=34.0, rx=12.0, ry=22.0,
                           transform="rotate(%d %d 34)" % (side * 30, 60 + side * 30)))
        body.append(rect(22, 38, 76, 70, 30, colour, dark, 4))
    elif kind == 2:  # a bramble ball with spikes
        for i in range(10):
            a = 2 * math.pi * i / 10
            body.append(poly([(60 + math.cos(a - 0.25) * 34, 70 + math.sin(a - 0.25) * 34),
                              (60 + math.cos(a) * 50, 70 + math.sin(a) * 50),
                              (60 + math.cos(a + 0.25) * 34, 70 + math.sin(a + 0.25) * 34)], dark))
        body.append(circle(60, 70, 36, colour, dark, 4))
    elif kind == 3:  # a bud with petals
        for i in range(6):
            a = 2 * math.pi * i / 6
            body.append(circle(60 + math.cos(a) * 30, 68 + math.sin(a) * 30, 16, shade(colour, 1.3), dark, 3))
        body.append(circle(60, 68, 30, colour, dark, 4))
    else:            # a mushroom
        body.append(rect(42, 60, 36, 48, 14, "#f4ead0", "#8a7a5a", 4))
        body.append(path("M14 66 C14 24 106 24 106 66 Z", colour, dark, 4))
        body.append(circle(40, 46, 7, "#ffffffaa"))
        body.append(circle(74, 40, 5, "#ffffffaa"))
    fy = 84 if kind == 4 else 74
    body += eyes(60, fy - 4, 12, 7)
    body.append(path("M52 %d Q60 %d 68 %d" % (fy + 10, fy + 17, fy + 10), "none", "#2a2a2a", 3))
    return (W, H), body


# ---------------------------------------------------------------- drops and currencies

def bean(colour):
    dark = shade(colour, 0.45)
    return (64, 64), [ellipse(32, 32, 24, 20, colour, dark, 4), ellipse(24, 24, 8, 5, "#ffffff88"),
                      path("M20 40 Q32 46 44 40", "none", dark, 3)]


def flame(colour, w, h):
    dark = shade(colour, 0.5)
    return (w, h), [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        n(w / 2), n(h - 4), n(4), n(h * 0.7), n(w * 0.3), n(h * 0.3), n(w / 2), n(4),
        n(w * 0.7), n(h * 0.3), n(w - 4), n(h * 0.7), n(w / 2), n(h - 4)), colour, dark, 4),
        ellipse(w / 2, h * 0.66, w * 0.18, h * 0.16, shade(colour, 1.5))]


def coin(squeeze=1.0):
    rx = max(4.0, 54 * squeeze)
    body = [ellipse(64, 64, rx, 54, "#f5c542", "#9a6a10", 6)]
    if squeeze > 0.4:
        body.append(ellipse(64, 64, rx * 0.7, 38, "#ffd86a", "#c08a20", 4))
        body.append(path("M%s 46 L%s 82" % (n(64), n(64)), "none", "#c08a20", 8 * squeeze))
    body.append(ellipse(64 - rx * 0.35, 40, rx * 0.22, 8, "#ffffff88"))
    return (128, 128), body


def diamond():
    return (128, 128), [poly([(64, 10), (116, 50), (64, 118), (12, 50)], "#5ad0f0", "#1a6a8a", 6),
                        poly([(64, 10), (88, 50), (64, 118), (40, 50)], "#8ae4f8"),
                        path("M12 50 L116 50", "none", "#1a6a8a", 4), poly([(40, 26), (56, 20), (46, 42)], "#ffffffaa")]


def star(colour="#ffd34a"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 56 if i % 2 == 0 else 24
        pts.append((64 + math.cos(a) * r, 68 + math.sin(a) * r))
    return (128, 128), [poly(pts, colour, shade(colour, 0.5), 6), circle(50, 48, 7, "#ffffffaa")]


def gift(colour, ribbon):
    return (110, 100), [rect(14, 40, 82, 54, 6, colour, shade(colour, 0.5), 5),
                        rect(8, 28, 94, 20, 6, shade(colour, 1.15), shade(colour, 0.5), 5),
                        rect(48, 28, 14, 66, 2, ribbon, shade(ribbon, 0.5), 3),
                        path("M55 28 C40 6 24 14 34 26 Z M55 28 C70 6 86 14 76 26 Z", ribbon, shade(ribbon, 0.5), 4)]


def cage():
    body = [rect(14, 30, 82, 64, 8, "#00000022"), path("M20 34 Q55 0 90 34", "none", "#6a6a7a", 6)]
    for x in range(22, 94, 14):
        body.append(path("M%d 32 L%d 92" % (x, x), "none", "#6a6a7a", 5))
    body += [rect(12, 88, 86, 10, 4, "#8a8a9a", "#3a3a4a", 4), rect(12, 26, 86, 10, 4, "#8a8a9a", "#3a3a4a", 4),
             circle(55, 14, 7, "none", "#3a3a4a", 4)]
    return (110, 100), body


def shadow(w, h):
    return (w, h), [ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, "#00000055"), ellipse(w / 2, h / 2, w / 3, h / 3, "#00000033")]


# ---------------------------------------------------------------- backgrounds

BACKGROUNDS = [  # sky, far hills, near ground, path
    ("#8fd3f4", "#7cc46a", "#5aa84a", "#c8a46a"),
    ("#f4c88f", "#c8a45a", "#a88a4a", "#d8b88a"),
    ("#6a7ab0", "#4a6a5a", "#3a5a4a", "#8a7a6a"),
    ("#b0e0d0", "#7ab0a0", "#5a9a7a", "#c0b090"),
    ("#e0a0a0", "#a07a6a", "#8a6a5a", "#c09a7a"),
    ("#a0a0d0", "#7a7ab0", "#5a5a9a", "#b0a0c0"),
    ("#3a3a5a", "#3a5a3a", "#2a4a2a", "#6a5a4a"),
    ("#f0e0a0", "#b0c06a", "#8aa04a", "#d0b070"),
]


def background(sky, hills, ground, road):
    W, H = 1080, 1920
    body = [rect(0, 0, W, H, 0, sky),
            circle(880, 220, 90, "#fff6c088"),
            path("M0 620 Q270 480 540 600 T1080 560 L1080 1920 L0 1920 Z", hills, shade(hills, 0.7), 6),
            path("M0 820 Q300 720 620 800 T1080 780 L1080 1920 L0 1920 Z", ground, shade(ground, 0.7), 6),
            path("M440 800 L640 800 L900 1920 L180 1920 Z", road, shade(road, 0.7), 6)]
    for i, (x, y) in enumerate(((120, 980), (960, 1100), (80, 1500), (1000, 1640), (300, 1800))):
        body.append(circle(x, y, 46 + (i % 2) * 14, shade(ground, 1.2), shade(ground, 0.65), 5))
    for x, y in ((560, 1000), (420, 1300), (700, 1600)):
        body.append(ellipse(x, y, 30, 12, shade(road, 0.85)))
    return (W, H), body


# ---------------------------------------------------------------- UI frames and icons

def ui_button():
    # Light grey so the image's own colour tints it; corners of 28 px keep their shape.
    return (120, 120), [rect(4, 10, 112, 106, 28, "#8a8a8a"), rect(4, 4, 112, 104, 28, "#ffffff", "#6a6a6a", 5),
                        rect(16, 14, 88, 28, 14, "#ffffff88")]


def ui_close():
    return (120, 120), [circle(60, 64, 54, "#8a8a8a"), circle(60, 58, 52, "#e85a4a", "#7a1a10", 6),
                        path("M40 38 L80 78 M80 38 L40 78", "none", "#ffffff", 14)]


def ui_panel():
    return (160, 160), [rect(4, 8, 152, 148, 36, "#00000040"), rect(4, 4, 152, 148, 36, "#ffffff", "#5a5a5a", 6),
                        rect(18, 18, 124, 120, 24, "#f0f0f0"), rect(22, 20, 116, 24, 12, "#ffffff")]


SKILLS = {  # icon art for the skill atlas: a symbol on a coloured disc
    "skill_damage": ("#e0503a", "sword"), "skill_fillbullet": ("#5aa83c", "bean"),
    "skill_critchance": ("#f0a030", "target"), "skill_critdamage": ("#c03a3a", "burst"),
    "skill_petspeed": ("#4a9ae0", "paw"), "skill_coins": ("#f5c542", "coin"),
    "skill_addtime": ("#7a6ad0", "clock"), "skill_rewardcoin": ("#e0b030", "coin"),
    "skill_thorns": ("#8a5a9a", "burst"), "skill_fillinterval": ("#3ab0a0", "bean"),
    "skill_missile": ("#d0603a", "target"), "skill_speedup": ("#3a8ad0", "arrow"),
    "skill_twins": ("#5ac07a", "twins"),
}


def skill_icon(colour, symbol):
    dark = shade(colour, 0.45)
    body = [circle(64, 64, 56, colour, dark, 6), ellipse(46, 36, 18, 9, "#ffffff55")]
    w = "#ffffff"
    if symbol == "sword":
        body += [path("M40 88 L84 44", "none", w, 12), path("M36 70 L58 92", "none", w, 8)]
    elif symbol == "bean":
        body += [ellipse(64, 66, 26, 20, w, dark, 4)]
    elif symbol == "target":
        body += [circle(64, 64, 30, "none", w, 7), circle(64, 64, 10, w)]
    elif symbol == "burst":
        body += [poly([(64, 24), (74, 52), (104, 54), (80, 72), (88, 102), (64, 84), (40, 102), (48, 72), (24, 54), (54, 52)], w)]
    elif symbol == "paw":
        body += [ellipse(64, 76, 20, 16, w)] + [circle(x, y, 8, w) for x, y in ((42, 56), (56, 44), (72, 44), (86, 56))]
    elif symbol == "coin":
        body += [circle(64, 64, 28, "#ffe08a", dark, 5), path("M64 48 L64 80", "none", dark, 6)]
    elif symbol == "clock":
        body += [circle(64, 64, 30, w, dark, 5), path("M64 64 L64 44 M64 64 L78 72", "none", dark, 6)]
    elif symbol == "arrow":
        body += [poly([(64, 26), (96, 62), (76, 62), (76, 100), (52, 100), (52, 62), (32, 62)], w)]
    elif symbol == "twins":
        body += [ellipse(50, 66, 18, 15, w, dark, 4), ellipse(80, 66, 18, 15, w, dark, 4)]
    return (128, 128), body


# ---------------------------------------------------------------- effects and overlays

def burst(w, h, colour, points=8, inner=0.45):
    import math
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return (w, h), [poly(pts, colour, shade(colour, 0.6), 3), circle(cx, cy, r * inner * 0.8, shade(colour, 1.5))]


def rings(w, h, colour, count=3):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    body = [circle(cx, cy, r * 0.9, colour + "2e")]
    for i in range(count):
        body.append(circle(cx, cy, r * (1 - i * 0.28), "none", colour + "%02x" % (220 - i * 60), max(3.0, r * 0.08)))
    return (w, h), body


def glow(w, h, colour, layers=4):
    cx, cy = w / 2, h / 2
    return (w, h), [ellipse(cx, cy, (w / 2 - 2) * (1 - i * 0.2), (h / 2 - 2) * (1 - i * 0.2), colour + "33") for i in range(layers)]


def splat(w, h, colour):
    import math
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    body = [circle(cx, cy, r * 0.55, colour, shade(colour, 0.55), 3)]
    for i in range(7):
        a = 2 * math.pi * i / 7 + 0.3
        body.append(circle(cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, r * (0.16 + 0.06 * (i % 2)), colour,
                           shade(colour, 0.55), 3))
    return (w, h), body


def puff(w, h, colour):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    return (w, h), [circle(cx - r * 0.4, cy + r * 0.15, r * 0.45, colour, shade(colour, 0.7), 3),
                    circle(cx + r * 0.4, cy + r * 0.2, r * 0.4, colour, shade(colour, 0.7), 3),
                    circle(cx, cy - r * 0.2, r * 0.55, shade(colour, 1.1), shade(colour, 0.7), 3)]


def vignette(w, h, colour, edge):
    """A full-screen frame of colour fading inward, the middle left clear."""
    body = []
    for i in range(4):
        d = edge * i / 4 + edge / 8
        body.append(rect(d, d, w - 2 * d, h - 2 * d, edge / 2, "none", colour + "%02x" % (130 - i * 28), edge / 4 + 2))
    return (w, h), body


def veil(w, h, colour):
    return (w, h), [rect(0, 0, w, h, 0, colour)]


def missile(w, h):
    return (w, h), [path("M4 %s L%s %s" % (n(h / 2), n(w * 0.3), n(h / 2)), "none", "#ffb03a", h * 0.35),
                    rect(w * 0.25, h * 0.2, w * 0.55, h * 0.6, h * 0.3, "#c0403a", "#5a1a10", 3),
                    poly([(w * 0.78, h * 0.2), (w - 3, h / 2), (w * 0.78, h * 0.8)], "#e0e0e0", "#5a5a5a", 3)]


def clock(w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 8
    return (w, h), [circle(cx, cy, r, "#ffffff", "#3a6ad0", 10), path("M%s %s L%s %s M%s %s L%s %s" % (
        n(cx), n(cy), n(cx), n(cy - r * 0.65), n(cx), n(cy), n(cx + r * 0.45), n(cy + r * 0.2)), "none", "#2a2a2a", 8),
        circle(cx, cy, 8, "#2a2a2a")]


def flower(w, h, petal):
    import math
    cx, cy = w / 2, h * 0.38
    body = [path("M%s %s L%s %s" % (n(cx), n(cy), n(cx), n(h - 4)), "none", "#3a7a2a", 10)]
    for i in range(6):
        a = 2 * math.pi * i / 6
        body.append(circle(cx + math.cos(a) * w * 0.22, cy + math.sin(a) * w * 0.22, w * 0.16, petal, shade(petal, 0.55), 3))
    body.append(circle(cx, cy, w * 0.16, "#ffd34a", "#9a7a10", 3))
    return (w, h), body


def hand(w, h):
    return (w, h), [path("M%s %s L%s %s" % (n(w * 0.42), n(h * 0.1), n(w * 0.42), n(h * 0.55)), "none", "#7a4a2a", w * 0.2),
                    path("M%s %s L%s %s" % (n(w * 0.42), n(h * 0.1), n(w * 0.42), n(h * 0.55)), "none", "#ffd8b0", w * 0.13),
                    rect(w * 0.22, h * 0.45, w * 0.56, h * 0.48, w * 0.18, "#ffd8b0", "#7a4a2a", 4)]


def person(skin, hat, beard):
    W, H = 200, 200
    body = [rect(50, 120, 100, 80, 30, "#6a8ac0" if not beard else "#5a8a3a", "#2a3a5a", 5),
            circle(100, 88, 48, skin, shade(skin, 0.5), 5)]
    body += eyes(100, 84, 16, 9)
    body.append(path("M86 108 Q100 118 114 108", "none", "#2a2a2a", 4))
    if beard:
        body.append(path("M64 100 Q100 150 136 100 Q120 128 100 128 Q80 128 64 100 Z", "#e8e8e8", "#8a8a8a", 3))
    if hat:
        body.append(ellipse(100, 48, 70, 14, hat, shade(hat, 0.5), 4))
        body.append(rect(66, 14, 68, 36, 10, hat, shade(hat, 0.5), 4))
    else:
        body.append(path("M100 40 C90 14 70 16 66 22 C78 36 90 42 100 40 Z", "#6ac04a", "#2c5a1e", 4))
    return (W, H), body


# ---------------------------------------------------------------- meta-screen pictures

PET_SKILLS = {  # pet skill type: disc colour, symbol (the skill icons' symbols)
    "CoinCostSubPlus": ("#c0a030", "coin"), "CoinRewardPlus": ("#e0b030", "coin"),
    "CriticalChancePlus": ("#f0a030", "target"), "CriticalDamagePlus": ("#c03a3a", "burst"),
    "DamageOverTime": ("#8a5a9a", "burst"), "DiamondRewardPlus": ("#3a9ad0", "bean"),
    "GlobalDamagePlus": ("#e0503a", "sword"), "PetAttackSpeedPlus": ("#4a9ae0", "paw"),
    "PetDamagePlus": ("#d06a3a", "paw"), "PlayerDamagePlus": ("#5aa83c", "sword"),
    "SkillCDSubPlus": ("#7a6ad0", "clock"), "SkillDurationPlus": ("#3ab0a0", "clock"),
}


def pet_skill_icon(colour, symbol, level, locked):
    size, body = skill_icon("#9a9a9a" if locked else colour, symbol)
    scaled = ['<g transform="scale(0.625)">'] + body
    for i in range(level):  # one pip per level
        scaled.append(circle(40 + (i - (level - 1) / 2) * 26, 112, 9, "#ffd34a", "#8a6a10", 3))
    if locked:
        scaled += [rect(70, 70, 44, 36, 6, "#5a5a6a", "#2a2a3a", 4), path("M80 72 L80 60 A12 12 0 0 1 104 60 L104 72", "none", "#2a2a3a", 6)]
    scaled.append("</g>")
    return (80, 80), scaled


def chest(metal):
    colours = {"iron": ("#8a8a9a", "#5a5a6a"), "silver": ("#d0d8e0", "#8a98a8"), "gold": ("#f5c542", "#b08a20")}
    band, dark = colours[metal]
    return (200, 180), [rect(20, 70, 160, 96, 10, "#b0703a", "#5a3010", 6), path("M20 80 Q100 0 180 80 Z", "#c8844a", "#5a3010", 6),
                        rect(20, 70, 160, 16, 4, band, dark, 4), rect(86, 60, 28, 40, 6, band, dark, 4), circle(100, 84, 5, "#2a2a2a")]


def chest_border(metal):
    band = {"iron": "#8a8a9a", "silver": "#d0d8e0", "gold": "#f5c542"}[metal]
    return (240, 240), [rect(6, 6, 228, 228, 40, "none", shade(band, 0.6), 16), rect(6, 6, 228, 228, 40, "none", band, 8)]


def metal_coin(metal):
    face = {"iron": "#a0a0b0", "silver": "#e0e8f0", "gold": "#f5c542"}[metal]
    return (96, 96), [circle(48, 48, 42, face, shade(face, 0.5), 6), circle(48, 48, 28, shade(face, 1.15), shade(face, 0.6), 4),
                      ellipse(36, 32, 10, 6, "#ffffff88")]


def emotion(kind):
    body = [path("M12 12 L108 12 Q116 12 116 20 L116 84 Q116 92 108 92 L48 92 L28 112 L32 92 L20 92 Q12 92 12 84 L12 20 Q12 12 20 12 Z",
                 "#ffffff", "#5a5a5a", 4)]
    if kind == "Happy":
        body += [circle(64, 52, 28, "#ffd34a", "#9a7a10", 4), path("M50 58 Q64 72 78 58", "none", "#2a2a2a", 4),
                 circle(54, 46, 4, "#2a2a2a"), circle(74, 46, 4, "#2a2a2a")]
    elif kind == "Like":
        body += [path("M64 80 L36 52 A14 14 0 0 1 64 34 A14 14 0 0 1 92 52 Z", "#ff5a7a", "#8a1a3a", 4)]
    elif kind == "Strive":
        body += [path("M40 70 L58 34 L64 54 L84 30", "none", "#ff8a3a", 8), circle(86, 28, 6, "#ff8a3a")]
    else:  # Strong
        body += [path("M36 76 Q36 40 60 40 L70 30 Q84 30 82 46 Q96 50 92 72 Q80 84 36 76 Z", "#f0c8a0", "#7a4a2a", 4)]
    return (128, 120), body


def pet_card(colour):
    return (170, 200), [rect(6, 8, 158, 188, 22, "#00000033"), rect(6, 4, 158, 188, 22, colour, shade(colour, 0.5), 6),
                        rect(20, 18, 130, 130, 16, shade(colour, 1.35)), rect(20, 158, 130, 24, 10, shade(colour, 0.75))]


def stage_badge(stage):
    colour = ["#a0a0a0", "#6ac04a", "#4a9ae0", "#b07cd8"][stage]
    size, body = star(colour)
    return (120, 120), ['<g transform="scale(0.9375)">'] + body + ["</g>"]


def tab_icon(kind):
    import math
    if kind == "pet":
        return (128, 128), [ellipse(64, 80, 28, 22, "#ffffff", "#3a3a3a", 5)] + \
            [circle(x, y, 11, "#ffffff", "#3a3a3a", 4) for x, y in ((34, 50), (52, 32), (76, 32), (94, 50))]
    if kind == "hero":
        return (128, 128), [path("M64 20 C50 4 30 8 28 14 C40 26 54 28 64 20 Z", "#8ae05a", "#2c5a1e", 4),
                            circle(64, 70, 42, "#a6e07a", "#2c5a1e", 5)] + eyes(64, 66, 15, 9) + \
            [path("M50 86 Q64 98 78 86", "none", "#2a2a2a", 5)]
    if kind == "quest":
        return (128, 128), [rect(26, 18, 76, 94, 10, "#f4ead0", "#6a5a3a", 5),
                            path("M40 44 L88 44 M40 64 L88 64 M40 84 L72 84", "none", "#6a5a3a", 6),
                            path("M78 92 L88 102 L108 76", "none", "#3a9a3a", 9)]
    body = [circle(64, 64, 52, "#ffffff", "#3a3a3a", 5)]
    colours = ["#e0503a", "#ffd34a", "#5aa83c", "#3a9ad0", "#b07cd8", "#ff8a3a"]
    for i, colour in enumerate(colours):
        a0, a1 = 2 * math.pi * i / 6, 2 * math.pi * (i + 1) / 6
        body.append(path("M64 64 L%s %s A46 46 0 0 1 %s %s Z" % (n(64 + math.cos(a0) * 46), n(64 + math.sin(a0) * 46),
                                                              n(64 + math.cos(a1) * 46), n(64 + math.sin(a1) * 46)), colour))
    body += [circle(64, 64, 10, "#ffffff", "#3a3a3a", 4), poly([(56, 4), (72, 4), (64, 22)], "#e0503a", "#5a1a10", 3)]
    return (128, 128), body


# ---------------------------------------------------------------- the whole set

def build():
    with open(os.path.join(ROOT, "Jsons", "EnemyInfo.json")) as f:
        enemy_rows = {row["id"]: row for row in json.load(f)["data"]}
    for name, petal, petals, gun, crown in HERO:
        size, body = hero(petal, petals, gun, crown)
        add([name], "Hero", name, size, body, pivot=(0.5, 0.0))
    for zid, kind, skin, clothes, shape, prop in ZOMBIES:
        size, body = zombie(skin, clothes, shape, prop)
        row = enemy_rows.get(zid, {})
        names = [kind, "enemy%02d" % zid] + ([row["progressSpriteName"]] if row.get("progressSpriteName") else [])
        add(names, "Zombie", "enemy%02d" % zid, size, body, pivot=(0.5, 0.0))
    add(["smallBoss"], "Zombie", "boss_badge", *boss_badge())
    for i in range(1, 31):
        size, body = pet(i)
        add(["pet%02d" % i, "Pet%02d" % i], "Pet", "pet%02d" % i, size, body, pivot=(0.5, 0.0))
    size, body = pet(0)
    add(["protagonist_1"], "Pet", "protagonist_1", size, body, pivot=(0.5, 0.0))

    add(["bean_green"], "Drop", "bean_green", *bean("#6ac04a"))
    add(["bean_red"], "Drop", "bean_red", *bean("#e0403a"))
    add(["flame_green"], "Drop", "flame_green", *flame("#8ae05a", 48, 96))
    add(["flame_red"], "Drop", "flame_red", *flame("#ff6a3a", 56, 112))
    add(["coin", "Coin"], "Drop", "coin", *coin())
    for i in range(6):
        add(["coin_%d" % i], "Drop", "coin_%d" % i, *coin(abs(1.0 - i / 3.0) * 0.85 + 0.15))
    add(["Diamond"], "Drop", "diamond", *diamond())
    add(["Star"], "Drop", "star", *star())
    add(["box", "boxIcon0"], "Drop", "box_coin", *gift("#e0503a", "#ffd34a"))
    add(["boxIcon1"], "Drop", "box_star", *gift("#7a6ad0", "#ffd34a"))
    add(["boxIcon2"], "Drop", "box_diamond", *gift("#3a9ad0", "#ffffff"))
    add(["boxIcon3"], "Drop", "box_potion", *gift("#c03a5a", "#6ac04a"))
    add(["cage"], "Drop", "cage", *cage())
    add(["Shadow", "PetShadow"], "Drop", "shadow", *shadow(90, 30))

    for i, colours in enumerate(BACKGROUNDS):
        add(["bg%02d" % (i + 1)], "Background", "bg%02d" % (i + 1), *background(*colours))

    effects = [
        (["hitEffect"], "hit", burst(110, 110, "#fff08a")),
        (["touchEffect"], "touch", rings(90, 90, "#ffffff")),
        (["playerZuiEff"], "mouth_puff", puff(60, 60, "#c8f0a0")),
        (["bulletBomb"], "bean_splat", splat(120, 120, "#8ae05a")),
        (["redBulletBomb"], "red_bean_splat", splat(160, 160, "#ff5a3a")),
        (["changeDisplay"], "form_change", burst(220, 220, "#fff6a0", points=12, inner=0.6)),
        (["redBeanGlow", "boxRedEffect"], "red_glow", glow(96, 96, "#ff3a2a")),
        (["turnRedEffect", "DyingOverlay"], "red_vignette", vignette(1080, 1920, "#e0201a", 220)),
        (["SpeedupGlow"], "speed_vignette", vignette(1080, 1920, "#4ab0ff", 160)),
        (["SpeedupTrail"], "speed_lines", ((1080, 400), [rect(40 + i * 130, 20 + (i % 3) * 90, 70, 200, 10, "#ffffff66") for i in range(8)])),
        (["FillIntervalEffect"], "fill_band", ((1080, 300), [rect(0, 60, 1080, 180, 90, "#6ae05a40"), rect(0, 110, 1080, 80, 40, "#c8ff9a60")])),
        (["RebornOverlay"], "reborn_light", glow(1080, 1920, "#fff6c0", layers=5)),
        (["BgCurtain"], "curtain", veil(64, 64, "#000000")),
        (["EnemyDie"], "dust", puff(150, 150, "#c8c0b0")),
        (["BossDie"], "boss_dust", puff(300, 300, "#b0a090")),
        (["FlowerFlame"], "flower_flame", flame("#ff9a3a", 60, 60)),
        (["FlowerBomb"], "flower_bomb", burst(160, 160, "#ff8ab0", points=10)),
        (["BloodMissile"], "missile", missile(80, 40)),
        (["MissileHit"], "missile_hit", burst(240, 240, "#ffb03a", points=9, inner=0.5)),
        (["BossStopClock"], "stop_clock", clock(200, 200)),
        (["DamageFlower"], "damage_flower", flower(180, 240, "#ff6a8a")),
        (["PetSpeedUpAura"], "pet_aura", rings(90, 90, "#4ab0ff")),
        (["guideClick"], "guide_hand", hand(140, 160)),
        (["gardener"], "gardener", person("#f0c8a0", "#b08a3a", True)),
        (["sprout"], "sprout", person("#a6e07a", None, False)),
    ]
    for names, file_name, (size, body) in effects:
        add(names, "Effect", file_name, size, body)
    with open(os.path.join(ROOT, "Jsons", "PetInfo.json")) as f:
        pet_rows = json.load(f)["data"]
    shots = {}
    for row in pet_rows:
        for key, maker in (("bulletPrefabName", lambda c: bean(c)), ("hitEffectName", lambda c: burst(80, 80, c))):
            name = row.get(key, "").split("/")[-1]
            if name and name not in shots:
                hue = (len(shots) * 0.29) % 1.0
                r, g, b = colorsys.hls_to_rgb(hue, 0.6, 0.7)
                shots[name] = maker("#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255)))
    for name, (size, body) in shots.items():
        add([name], "PetShot", name, size, body)

    for skill in sorted(set(r["skillType%d" % k] for r in pet_rows for k in (1, 2, 3) if r.get("skillType%d" % k))):
        colour, symbol = PET_SKILLS.get(skill, ("#8a8a8a", "burst"))
        add(["petskill_" + skill], "PetSkill", "petskill_" + skill, *pet_skill_icon(colour, symbol, 0, False))
        for level in (1, 2, 3):
            name = "petskill_%s_%d" % (skill, level)
            add([name], "PetSkill", name, *pet_skill_icon(colour, symbol, level, False))
            add([name + "_lock"], "PetSkill", name + "_lock", *pet_skill_icon(colour, symbol, level, True))
    for metal in ("iron", "silver", "gold"):
        add(["box_" + metal], "Store", "box_" + metal, *chest(metal))
        add(["box_%s_border" % metal], "Store", "box_%s_border" % metal, *chest_border(metal))
        add(["box_%s_coin" % metal], "Store", "box_%s_coin" % metal, *metal_coin(metal))
    for name, colour in (("CoinHighlight", "#ffd34a"), ("DiamondHighlight", "#5ad0f0"), ("StarHighlight", "#ffe68a")):
        add([name], "Effect", name, *glow(128, 128, colour))
    for kind in ("Happy", "Like", "Strive", "Strong"):
        add(["emotion_" + kind], "Effect", "emotion_" + kind, *emotion(kind))
    add(["pet_card"], "UI", "pet_card", *pet_card("#7ab0e0"))
    add(["pet_card1"], "UI", "pet_card1", *pet_card("#e0b04a"))
    for stage in range(4):
        add(["pet_stage_%d" % stage], "UI", "pet_stage_%d" % stage, *stage_badge(stage))

    for kind in ("pet", "hero", "quest", "wheel"):
        add(["tab_" + kind], "UI", "tab_" + kind, *tab_icon(kind))

    add(["ui_button"], "UI", "button", *ui_button(), border=(30, 30, 30, 30))
    add(["ui_close"], "UI", "close", *ui_close())
    add(["ui_panel"], "UI", "panel", *ui_panel(), border=(40, 40, 40, 40))
    for name, (colour, symbol) in SKILLS.items():
        add([name], "Skill", name, *skill_icon(colour, symbol))

    OUT["Art/art.json"] = "{ \"art\": [\n" + ",\n".join("  " + json.dumps(e) for e in ENTRIES) + "\n] }\n"


def main():
    build()
    check = "--check" in sys.argv[1:]
    stale = []
    art_dir = os.path.join(ROOT, "Art")
    on_disk = set()
    for folder, _, files in os.walk(art_dir):
        for f in files:
            on_disk.add(os.path.relpath(os.path.join(folder, f), ROOT).replace(os.sep, "/"))
    for rel, text in OUT.items():
        target = os.path.join(ROOT, rel)
        old = open(target).read() if os.path.exists(target) else None
        if old != text:
            stale.append(rel)
            if not check:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w") as f:
                    f.write(text)
    extra = sorted(on_disk - set(OUT))
    for rel in extra:
        stale.append(rel + " (no longer drawn)")
        if not check:
            os.remove(os.path.join(ROOT, rel))
    if check and stale:
        print("the art differs from tools/gen_art.py's output; run it: " + ", ".join(stale[:10]))
        return 1
    print("%d art files, %d names%s" % (len(OUT) - 1, len(ENTRIES), "" if check else " written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
