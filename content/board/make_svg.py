#!/usr/bin/env python3
# Writes board_chips.svg and board_cells.svg: every chip colour has its own shape as well as its own hue.
import math
T = 64  # tile size
def poly(n, r, cx, cy, rot=-90, star=None):
    pts = []
    k = n * (2 if star else 1)
    for i in range(k):
        a = math.radians(rot + 360.0 * i / k)
        rr = r if (not star or i % 2 == 0) else r * star
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return " ".join(pts)

def tile(col, row, body):
    return '<g transform="translate(%d,%d)">%s</g>' % (col * T, row * T, body)

def gem(shape, fill, dark):
    # A shape with a dark outline, a lighter inner face and a white glint: colour and silhouette both tell it.
    s = 'stroke="%s" stroke-width="3" stroke-linejoin="round"' % dark
    c = 32
    if shape == "circle": core = '<circle cx="32" cy="32" r="22" fill="%s" %s/>' % (fill, s)
    elif shape == "square": core = '<rect x="11" y="11" width="42" height="42" rx="5" fill="%s" %s/>' % (fill, s)
    elif shape == "ring": core = '<circle cx="32" cy="32" r="19" fill="none" stroke="%s" stroke-width="11"/><circle cx="32" cy="32" r="25" fill="none" stroke="%s" stroke-width="2"/><circle cx="32" cy="32" r="13" fill="none" stroke="%s" stroke-width="2"/>' % (fill, dark, dark)
    elif shape == "heart": core = '<path d="M32 53 C8 36 10 14 23 13 C29 13 32 18 32 21 C32 18 35 13 41 13 C54 14 56 36 32 53 Z" fill="%s" %s/>' % (fill, s)
    elif shape == "drop": core = '<path d="M32 8 C42 24 50 32 50 40 A18 18 0 0 1 14 40 C14 32 22 24 32 8 Z" fill="%s" %s/>' % (fill, s)
    elif shape == "crescent": core = '<path d="M40 10 A23 23 0 1 0 40 54 A18 18 0 1 1 40 10 Z" fill="%s" %s/>' % (fill, s)
    elif shape == "cross": core = '<path d="M24 9 H40 V24 H55 V40 H40 V55 H24 V40 H9 V24 H24 Z" fill="%s" %s/>' % (fill, s)
    elif shape == "shield": core = '<path d="M32 9 L52 16 C52 36 44 48 32 55 C20 48 12 36 12 16 Z" fill="%s" %s/>' % (fill, s)
    elif shape == "trapezoid": core = '<polygon points="18,14 46,14 56,50 8,50" fill="%s" %s/>' % (fill, s)
    else:
        n, rot, star = shape
        core = '<polygon points="%s" fill="%s" %s/>' % (poly(n, 24, c, c, rot, star), fill, s)
    glint = '<ellipse cx="25" cy="22" rx="6" ry="3.5" fill="#ffffff" fill-opacity="0.7" transform="rotate(-30 25 22)"/>'
    return core + glint

colours = [  # (shape, fill, outline)
    ("circle", "#e53935", "#7f1010"), ("square", "#1e88e5", "#0d3c7a"), ((3, -90, None), "#43a047", "#1b4d1e"),
    ((4, -90, None), "#fdd835", "#8a6d00"), ((5, -90, None), "#8e24aa", "#4a0f5c"), ((6, 0, None), "#fb8c00", "#8a4300"),
    ((5, -90, 0.45), "#ffffff", "#5a5a70"), ("heart", "#ec407a", "#7d1440"), ("drop", "#00acc1", "#00525c"),
    ("crescent", "#c0ca33", "#5c6100"), ("cross", "#6d4c41", "#2e1d18"), ("ring", "#3949ab", "#151f5c"),
    ((8, 22.5, None), "#d81b60", "#6a0a2f"), ("shield", "#26a69a", "#0d4d46"), ("trapezoid", "#ff7043", "#8a2a10"),
    ((4, -90, 0.45), "#7cb342", "#33520f"),
]
chips = []
for i, (shape, fill, dark) in enumerate(colours):
    chips.append(tile(i % 8, i // 8, gem(shape, fill, dark)))
# Row 2: negative, letter, the six segmental halves.
negative = '<circle cx="32" cy="32" r="23" fill="#263238" stroke="#000" stroke-width="3"/><path d="M20 32 H44" stroke="#ef5350" stroke-width="7" stroke-linecap="round"/><circle cx="32" cy="32" r="17" fill="none" stroke="#ef5350" stroke-width="2" stroke-dasharray="4 3"/>'
letter = '<rect x="10" y="10" width="44" height="44" rx="9" fill="#f5e6c8" stroke="#8d6e3f" stroke-width="3"/><rect x="15" y="15" width="34" height="34" rx="6" fill="none" stroke="#c9a874" stroke-width="1.5"/>'
def segment(kind, half):
    colour = {"hor": ("#90caf9", "#1565c0"), "diag": ("#a5d6a7", "#2e7d32"), "uni": ("#ffe082", "#ff8f00")}[kind]
    base = '<polygon points="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (poly(6, 24, 32, 32, -90), colour[0], colour[1])
    ang = {"hor": 0, "diag": 60, "uni": 0}[kind]
    d = 1 if half == 1 else -1
    arrow = '<g transform="rotate(%d 32 32)"><path d="M%d 32 L%d 22 L%d 42 Z" fill="%s"/><rect x="%d" y="28" width="14" height="8" fill="%s"/></g>' % (
        ang, 32 + 16 * d, 32 + 2 * d, 32 + 2 * d, colour[1], 32 - 12 if d > 0 else 32 - 2, colour[1])
    if kind == "uni":
        arrow += '<circle cx="32" cy="32" r="5" fill="%s"/>' % colour[1]
    return base + arrow
row2 = [negative, letter, segment("hor", 1), segment("hor", 2), segment("diag", 1), segment("diag", 2), segment("uni", 1), segment("uni", 2)]
for i, b in enumerate(row2): chips.append(tile(i, 2, b))
# Row 3: artefact, selection ring, explosion puff, four bonus overlays, bonus set glow.
magic = '<polygon points="%s" fill="#7e57c2" stroke="#311b92" stroke-width="3"/><polygon points="%s" fill="#b39ddb"/><circle cx="32" cy="32" r="5" fill="#fff"/>' % (poly(4, 25, 32, 32, -90, None), poly(4, 14, 32, 32, -90, 0.5))
select = '<circle cx="32" cy="32" r="28" fill="none" stroke="#fff59d" stroke-width="4"/><circle cx="32" cy="32" r="30.5" fill="none" stroke="#f9a825" stroke-width="1.5"/>'
puff = '<polygon points="%s" fill="#fff3b0" fill-opacity="0.9"/><circle cx="32" cy="32" r="9" fill="#ffffff"/>' % poly(8, 28, 32, 32, 0, 0.45)
hexb = '<polygon points="%s" fill="none" stroke="#ffffff" stroke-width="4"/><polygon points="%s" fill="none" stroke="#ff6f00" stroke-width="2"/>' % (poly(6, 26, 32, 32, -90), poly(6, 26, 32, 32, -90))
oneline = '<rect x="4" y="28" width="56" height="8" rx="4" fill="#ffffff" stroke="#ff6f00" stroke-width="2"/>'
xlines = '<g stroke="#ff6f00" stroke-width="2" fill="#ffffff"><rect x="4" y="28" width="56" height="8" rx="4" transform="rotate(60 32 32)"/><rect x="4" y="28" width="56" height="8" rx="4" transform="rotate(-60 32 32)"/></g>'
threelines = '<g stroke="#ff6f00" stroke-width="2" fill="#ffffff"><rect x="4" y="28" width="56" height="8" rx="4"/><rect x="4" y="28" width="56" height="8" rx="4" transform="rotate(60 32 32)"/><rect x="4" y="28" width="56" height="8" rx="4" transform="rotate(-60 32 32)"/></g>'
glow = '<circle cx="32" cy="32" r="28" fill="#fff8e1" fill-opacity="0.6"/><polygon points="%s" fill="#ffffff"/>' % poly(4, 30, 32, 32, -90, 0.2)
row3 = [magic, select, puff, hexb, oneline, xlines, threelines, glow]
for i, b in enumerate(row3): chips.append(tile(i, 3, b))
open("board_chips.svg", "w").write('<!-- The board\'s chips, 64 x 64 tiles: colours 1-16 (each its own shape), negative, letter, segmental halves, artefact, selection, explosion, bonus overlays. -->\n<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256" viewBox="0 0 512 256">\n' + "\n".join(chips) + "\n</svg>\n")

# Cells: hexagons point-up 48.5 wide, 56 high (inside a 64 tile).
def hexcell(fill, stroke, extra=""):
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>%s' % (poly(6, 27.5, 32, 32, -90), fill, stroke, extra)
marble = hexcell("#d7d2c8", "#a59e90", '<path d="M16 26 Q26 30 30 44 M36 16 Q40 30 50 34" stroke="#bdb6a8" stroke-width="1.5" fill="none"/>')
gold = hexcell("#f2c94c", "#b8860b", '<polygon points="%s" fill="none" stroke="#fff2b3" stroke-width="1.5"/>' % poly(6, 21, 32, 32, -90))
silver = hexcell("#cfd8dc", "#78909c", '<polygon points="%s" fill="none" stroke="#ffffff" stroke-width="1.5"/>' % poly(6, 21, 32, 32, -90))
stone = hexcell("#6d6a66", "#3e3b38", '<path d="M18 22 L28 30 L24 42 M36 20 L42 34 L50 38" stroke="#4a4744" stroke-width="2" fill="none"/>')
pocket = '<circle cx="32" cy="32" r="18" fill="#311b92" fill-opacity="0.55" stroke="#b39ddb" stroke-width="3"/><circle cx="32" cy="32" r="9" fill="#7e57c2" fill-opacity="0.6"/>'
emitter = '<polygon points="%s" fill="none" stroke="#1565c0" stroke-width="4" stroke-dasharray="6 4"/>' % poly(6, 26, 32, 32, -90)
snowflake = '<g stroke="#e1f5fe" stroke-width="3" stroke-linecap="round">' + "".join('<path d="M32 32 L%.1f %.1f"/>' % (32 + 14 * math.cos(math.radians(a)), 32 + 14 * math.sin(math.radians(a))) for a in range(0, 360, 60)) + '</g>'
dirt = '<g fill="#4e342e" fill-opacity="0.85"><circle cx="24" cy="28" r="9"/><circle cx="38" cy="36" r="11"/><circle cx="30" cy="44" r="6"/><circle cx="42" cy="22" r="5"/></g>'
def freeze(level):
    a = [0.35, 0.55, 0.8][level - 1]
    cracks = "".join('<path d="M32 32 L%.1f %.1f" stroke="#ffffff" stroke-width="1.5"/>' % (32 + 22 * math.cos(math.radians(a0)), 32 + 22 * math.sin(math.radians(a0))) for a0 in range(15, 360, 360 // (2 + 2 * level)))
    return '<polygon points="%s" fill="#b3e5fc" fill-opacity="%.2f" stroke="#e1f5fe" stroke-width="3"/>%s' % (poly(6, 26, 32, 32, -90), a, cracks)
chain = '<g fill="none" stroke="#9e9e9e" stroke-width="5"><ellipse cx="20" cy="20" rx="9" ry="6" transform="rotate(45 20 20)"/><ellipse cx="32" cy="32" rx="9" ry="6" transform="rotate(45 32 32)"/><ellipse cx="44" cy="44" rx="9" ry="6" transform="rotate(45 44 44)"/></g><g fill="none" stroke="#424242" stroke-width="1.5"><ellipse cx="20" cy="20" rx="9" ry="6" transform="rotate(45 20 20)"/><ellipse cx="32" cy="32" rx="9" ry="6" transform="rotate(45 32 32)"/><ellipse cx="44" cy="44" rx="9" ry="6" transform="rotate(45 44 44)"/></g>'
chain_lr = '<g fill="none" stroke="#9e9e9e" stroke-width="5"><ellipse cx="14" cy="32" rx="9" ry="6"/><ellipse cx="32" cy="32" rx="9" ry="6"/><ellipse cx="50" cy="32" rx="9" ry="6"/></g><g fill="none" stroke="#424242" stroke-width="1.5"><ellipse cx="14" cy="32" rx="9" ry="6"/><ellipse cx="32" cy="32" rx="9" ry="6"/><ellipse cx="50" cy="32" rx="9" ry="6"/></g>'
links = '<g fill="none" stroke="#bdbdbd" stroke-width="4"><path d="M12 20 q6 -8 12 0"/><path d="M40 44 q6 8 12 0"/><path d="M44 14 q8 2 6 10"/><path d="M14 46 q-2 -8 6 -10"/></g>'
fire = '<path d="M32 8 C40 20 50 26 46 42 C44 52 36 56 32 56 C26 56 18 52 18 42 C16 32 26 28 24 16 C30 22 30 28 32 30 C34 22 32 16 32 8 Z" fill="#ff7043" fill-opacity="0.9"/><path d="M32 28 C38 36 40 42 36 50 C34 53 30 53 28 50 C24 44 28 38 32 28 Z" fill="#ffee58"/>'
smoke = '<g fill="#9e9e9e" fill-opacity="0.6"><circle cx="26" cy="36" r="10"/><circle cx="38" cy="28" r="12"/><circle cx="30" cy="20" r="8"/></g>'
steam = '<g fill="#eceff1" fill-opacity="0.75"><circle cx="22" cy="40" r="9"/><circle cx="34" cy="30" r="12"/><circle cx="44" cy="42" r="8"/><circle cx="30" cy="16" r="7"/></g>'
shards = '<g fill="#e1f5fe" stroke="#81d4fa" stroke-width="1">' + "".join('<polygon points="%s"/>' % poly(3, 6, 32 + 18 * math.cos(math.radians(a)), 32 + 18 * math.sin(math.radians(a)), a) for a in range(0, 360, 45)) + '</g>'
blaze = '<polygon points="%s" fill="#ff5722" fill-opacity="0.85"/><polygon points="%s" fill="#ffeb3b"/>' % (poly(10, 29, 32, 32, -90, 0.55), poly(10, 16, 32, 32, -72, 0.5))
cells = [marble, gold, silver, stone, pocket, emitter, snowflake, dirt, freeze(1), freeze(2), freeze(3), chain, chain_lr, links, fire, smoke, steam, shards, blaze]
body = "\n".join(tile(i % 8, i // 8, b) for i, b in enumerate(cells))
open("board_cells.svg", "w").write('<!-- The board\'s cells and decorations, 64 x 64 tiles: substrates, pocket, gate, snowflake, dirt; ice 1-3, chains, chain links, fire, smoke; steam, ice shards, blaze. -->\n<svg xmlns="http://www.w3.org/2000/svg" width="512" height="192" viewBox="0 0 512 192">\n' + body + "\n</svg>\n")
