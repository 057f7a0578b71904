#!/usr/bin/python3
"""Draws the program's pictures into this directory:

  icon.ico      window icon (beetle): 32x32 16 colours, 32x32 256 colours,
                16x16 256 colours, 16x16 16 colours, each with its AND mask
  icon-16.png   the 16x16 icon as RGBA, for the hicolor icon theme
  icon-32.png   the 32x32 icon as RGBA, for the hicolor icon theme
  pindiagram.bmp  161x163 24-bit drawing of the 8x8 LED matrix and its pins
  board.png     1280x720 picture of the Qelmar-K7 board

Needs Debian's python3-pil, icoutils (icotool) and fonts-dejavu-core.
Run it from anywhere: ./resources/draw.py  -- the random seed is fixed, so
rerunning it with the same Pillow and fonts gives the same files.  It checks
what it wrote: the four icon images and their bit depths as icotool lists
them, the BMP's size and 24-bit depth, and the white strip at its bottom.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def ramp(gray, stops):
    """Colours an L image: stops are (t, (r, g, b)) with t from 0 to 1."""
    def channel(c):
        lut = []
        for v in range(256):
            t = v / 255
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t <= t1:
                    f = 0 if t1 == t0 else (t - t0) / (t1 - t0)
                    lut.append(round(c0[c] + (c1[c] - c0[c]) * f))
                    break
            else:
                lut.append(stops[-1][1][c])
        return gray.point(lut)
    return Image.merge("RGB", [channel(c) for c in range(3)])


def radial(size, centre, radius):
    """L image of the given size: 0 at centre, 255 at radius and beyond."""
    g = Image.radial_gradient("L").point(lambda v: min(255, round(v * 256 / 181)))
    d = max(1, round(2 * radius))
    g = g.resize((d, d), Image.BILINEAR)
    out = Image.new("L", size, 255)
    out.paste(g, (round(centre[0] - radius), round(centre[1] - radius)))
    return out


def linear(size, vertical=True):
    """L image of the given size going 0 -> 255 top to bottom (or left to right)."""
    g = Image.linear_gradient("L")
    if not vertical:
        g = g.transpose(Image.TRANSPOSE)
    return g.resize(size, Image.BILINEAR)


# ---------------------------------------------------------------- icon

# 16x16 drawn pixel by pixel so it stays readable at its size.
PAL16 = {
    "K": (0, 0, 0),
    "k": (72, 72, 72),
    "G": (140, 140, 140),
    "W": (216, 216, 216),
    "R": (226, 28, 24),
    "r": (150, 8, 8),
    "P": (255, 128, 112),
}


def beetle16():
    g = [["." for _ in range(16)] for _ in range(16)]

    def put(x, y, c, mirror=True):
        g[y][x] = c
        if mirror:
            g[y][14 - x] = c

    # body: a round shell, rows 5..15, centred on column 7
    spans = {5: (4, 10), 6: (3, 11), 7: (2, 12), 8: (2, 12), 9: (2, 12), 10: (2, 12),
             11: (2, 12), 12: (2, 12), 13: (3, 11), 14: (4, 10), 15: (5, 9)}
    for y, (a, b) in spans.items():
        for x in range(a, b + 1):
            g[y][x] = "R"
    # head with two pale patches and a grey sheen
    for x in range(5, 10):
        g[2][x] = "K"
    for x in range(4, 11):
        g[3][x] = "K"
        g[4][x] = "K"
    put(5, 3, "W")
    put(6, 2, "k")
    put(7, 2, "G", mirror=False)
    # antennae
    put(4, 1, "K")
    put(3, 0, "K")
    # legs: front, middle, back
    for x, y in ((3, 5), (2, 4), (1, 3), (1, 9), (0, 10), (2, 13), (1, 14), (1, 15)):
        put(x, y, "K")
    # centre line
    for y in range(5, 16):
        g[y][7] = "K"
    # spots
    for x, y in ((4, 7), (5, 7), (4, 8), (5, 8), (3, 10), (4, 10), (3, 11), (4, 11),
                 (5, 13), (5, 12), (6, 12)):
        put(x, y, "K")
    # light from the upper left, shade on the lower right
    for x, y in ((4, 5), (5, 5), (3, 6), (4, 6), (2, 8)):
        g[y][x] = "P"
    for x, y in ((12, 9), (12, 10), (12, 11), (12, 12), (11, 13), (10, 14), (9, 15),
                 (8, 15), (11, 12), (10, 13), (9, 14), (6, 15)):
        if g[y][x] == "R":
            g[y][x] = "r"
    # grey sheen on the upper right of the shell
    g[6][10] = "W"
    g[7][11] = "G"

    im = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    for y in range(16):
        for x in range(16):
            c = g[y][x]
            if c != ".":
                im.putpixel((x, y), PAL16[c] + (255,))
    return im


def beetle32():
    """32x32, drawn 16 times bigger and reduced."""
    S = 16
    n = 32 * S
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    black = (0, 0, 0, 255)

    def P(x, y):
        return (round(x * S), round(y * S))

    def ell(draw, cx, cy, rx, ry, fill):
        draw.ellipse([round((cx - rx) * S), round((cy - ry) * S),
                      round((cx + rx) * S), round((cy + ry) * S)], fill=fill)

    def limb(pts, w):
        d.line([P(x, y) for x, y in pts], fill=black, width=round(w * S), joint="curve")
        for x, y in pts:
            ell(d, x, y, w / 2, w / 2, black)

    for sgn in (-1, 1):
        def X(x):
            return 16 + sgn * (x - 16)
        limb([(X(14.0), 4.6), (X(12.4), 2.4), (X(10.4), 1.2)], 1.1)
        ell(d, X(10.1), 1.2, 1.0, 1.0, black)
        limb([(X(10.5), 13.5), (X(6.2), 11.8), (X(4.0), 8.0)], 1.4)
        limb([(X(8.0), 18.5), (X(3.6), 18.4), (X(1.3), 21.0)], 1.4)
        limb([(X(10.0), 24.5), (X(6.2), 26.6), (X(5.0), 30.6)], 1.4)

    # head
    ell(d, 16, 7.0, 5.4, 4.4, black)
    ell(d, 12.9, 7.4, 1.3, 1.2, (224, 224, 224, 255))
    ell(d, 19.1, 7.4, 1.3, 1.2, (224, 224, 224, 255))
    d.arc([round(12.0 * S), round(3.6 * S), round(20.0 * S), round(9.0 * S)], 235, 305,
          fill=(130, 130, 130, 255), width=round(0.8 * S))

    # shell: dark rim, red shaded from the upper left
    cx, cy, rx, ry = 16, 20.0, 11.0, 10.7
    ell(d, cx, cy, rx + 0.7, ry + 0.7, (20, 0, 0, 255))
    mask = Image.new("L", (n, n), 0)
    ell(ImageDraw.Draw(mask), cx, cy, rx, ry, 255)
    shade = ramp(radial((n, n), (11.5 * S, 13.5 * S), 19 * S),
                 [(0, (255, 140, 120)), (0.28, (236, 36, 28)), (0.65, (204, 14, 12)),
                  (1.0, (120, 0, 0))])
    im.paste(shade, (0, 0), mask)
    # centre line and the little shield under the head
    d.line([P(16, 10.0), P(16, 31.0)], fill=black, width=round(2.0 * S))
    d.polygon([P(13.2, 9.6), P(18.8, 9.6), P(16, 13.4)], fill=black)
    for sgn in (-1, 1):
        def X(x):
            return 16 + sgn * (x - 16)
        ell(d, X(11.4), 15.4, 2.1, 2.0, black)
        ell(d, X(8.2), 21.6, 2.0, 2.1, black)
        ell(d, X(12.4), 26.4, 1.9, 1.8, black)
        ell(d, X(13.2), 20.6, 1.1, 1.1, black)
    # grey sheen along the upper left of the shell
    d.arc([round(6.4 * S), round(10.9 * S), round(25.6 * S), round(29.1 * S)], 196, 226,
          fill=(232, 232, 232, 255), width=round(0.9 * S))

    return im.resize((32, 32), Image.BOX)


def binarise(im):
    """Every pixel either fully opaque or fully transparent."""
    out = Image.new("RGBA", im.size, (0, 0, 0, 0))
    src, dst = im.load(), out.load()
    for y in range(im.height):
        for x in range(im.width):
            r, g, b, a = src[x, y]
            if a >= 128:
                dst[x, y] = (r, g, b, 255)
    return out


# 16 colours for the 32x32 4-bit image: greys for the head and sheen, a run of reds
PAL4 = [(0, 0, 0), (34, 30, 30), (70, 70, 70), (128, 128, 128), (190, 190, 190),
        (236, 236, 236), (96, 0, 0), (130, 4, 4), (165, 8, 8), (196, 14, 12), (220, 24, 20),
        (238, 40, 32), (250, 70, 58), (255, 110, 95), (255, 155, 140), (255, 200, 190)]


def quantise(im, colours, palette=None):
    alpha = im.getchannel("A")
    rgb = Image.new("RGB", im.size, (0, 0, 0))
    rgb.paste(im, (0, 0), alpha)
    if palette:
        pim = Image.new("P", (1, 1))
        pim.putpalette([v for c in palette for v in c] * (256 // len(palette)))
        q = rgb.quantize(palette=pim, dither=Image.Dither.NONE)
    else:
        q = rgb.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.NONE)
    out = q.convert("RGBA")
    # the transparent pixels take the darkest colour of the palette
    used = [c for _, c in q.convert("RGB").getcolors(1 << 16)]
    dark = min(used, key=sum) + (0,)
    src = out.load()
    a = alpha.load()
    for y in range(im.height):
        for x in range(im.width):
            src[x, y] = src[x, y][:3] + (255,) if a[x, y] else dark
    assert len(used) <= colours
    return out


def make_icon():
    big = binarise(beetle32())
    small = binarise(beetle16())
    images = [(quantise(big, 16, PAL4), 4), (quantise(big, 256), 8),
              (quantise(small, 256), 8), (quantise(small, 16), 4)]
    ico = os.path.join(HERE, "icon.ico")
    with tempfile.TemporaryDirectory() as tmp:
        args = ["icotool", "-c", "-o", ico]
        for i, (im, bits) in enumerate(images):
            path = os.path.join(tmp, "%d.png" % i)
            im.save(path)
            args += ["-b", str(bits), path]
        subprocess.run(args, check=True)
    images[1][0].save(os.path.join(HERE, "icon-32.png"))
    images[2][0].save(os.path.join(HERE, "icon-16.png"))

    listing = subprocess.run(["icotool", "-l", ico], check=True, capture_output=True,
                             text=True).stdout.split("\n")
    got = []
    for line in filter(None, listing):
        f = dict(w.lstrip("-").split("=") for w in line.split() if "=" in w)
        got.append((int(f["width"]), int(f["height"]), int(f["bit-depth"])))
    want = [(32, 32, 4), (32, 32, 8), (16, 16, 8), (16, 16, 4)]
    if got != want:
        sys.exit("icon.ico holds %s, not %s" % (got, want))


# ---------------------------------------------------------------- pin diagram

SQUARE = (22, 14, 158, 140)   # left, top, right, bottom pixel of the blue edge


def make_pindiagram():
    W, H, K = 161, 163, 4
    x0, y0, x1, y1 = SQUARE
    big = Image.new("RGB", (W * K, H * K), "white")
    d = ImageDraw.Draw(big)
    d.rectangle([x0 * K, y0 * K, (x1 + 1) * K - 1, (y1 + 1) * K - 1], fill=(0, 0, 255))
    d.rectangle([(x0 + 1) * K, (y0 + 1) * K, x1 * K - 1, y1 * K - 1], fill=(128, 255, 255))
    cols = [round(x0 + 9 + i * (x1 - x0 - 18) / 7) for i in range(8)]
    rows = [round(y0 + 9 + j * (y1 - y0 - 16) / 7) for j in range(8)]
    r = 6
    for cy in rows:
        for cx in cols:
            d.ellipse([(cx - r) * K, (cy - r) * K, (cx + r + 1) * K - 1, (cy + r + 1) * K - 1],
                      fill=(0, 255, 0), outline=(0, 70, 0), width=K)
    im = big.resize((W, H), Image.BOX)

    d = ImageDraw.Draw(im)
    f = font("DejaVuSans.ttf", 10)
    for i, cx in enumerate(cols):
        d.text((cx + 0.5, y0 - 3), "L%d" % (7 - i), font=f, fill="black", anchor="ms")
    for j, cy in enumerate(rows):
        base = round(rows[0] + 4 + j * (y1 + 1 - rows[0] - 4) / 7)
        d.text((x0 - 3, base), "H%d" % (7 - j), font=f, fill="black", anchor="rs")

    # a button covers the bottom of the picture in the window
    for y in range(H - 20, H):
        for x in range(W):
            assert im.getpixel((x, y)) == (255, 255, 255), (x, y)
    path = os.path.join(HERE, "pindiagram.bmp")
    im.save(path)
    with open(path, "rb") as fp:
        head = fp.read(54)
    w, h, planes, bits = struct.unpack("<iiHH", head[18:30])
    assert head[:2] == b"BM" and (w, h, bits) == (W, H, 24), (w, h, bits)


# ---------------------------------------------------------------- board

K = 2            # the board is drawn twice as big and reduced
BW, BH = 1280, 720
SILK = (238, 240, 232)


def S(v):
    return round(v * K)


def box(x0, y0, x1, y1):
    return [S(x0), S(y0), S(x1), S(y1)]


class Board:
    def __init__(self):
        self.im = Image.new("RGB", (BW * K, BH * K))
        self.d = ImageDraw.Draw(self.im)
        self.rnd = random.Random(51)

    # -- helpers
    def shadow(self, shape, b, off=(5, 7), blur=5, alpha=140, radius=0):
        pad = blur * 3 + max(abs(off[0]), abs(off[1])) + 2
        rx0, ry0 = S(b[0] - pad), S(b[1] - pad)
        rx1, ry1 = S(b[2] + pad), S(b[3] + pad)
        m = Image.new("L", (rx1 - rx0, ry1 - ry0), 0)
        md = ImageDraw.Draw(m)
        local = [S(b[0] + off[0]) - rx0, S(b[1] + off[1]) - ry0,
                 S(b[2] + off[0]) - rx0, S(b[3] + off[1]) - ry0]
        if shape == "ellipse":
            md.ellipse(local, fill=alpha)
        else:
            md.rounded_rectangle(local, radius=S(radius), fill=alpha)
        m = m.filter(ImageFilter.GaussianBlur(S(blur)))
        self.im.paste((0, 0, 0), (rx0, ry0, rx1, ry1), m)

    def fill(self, shape, b, colours, vertical=True, radius=0, outline=None, width=1):
        """Fills a shape with a two-colour gradient."""
        x0, y0, x1, y1 = box(*b)
        size = (x1 - x0 + 1, y1 - y0 + 1)
        g = linear(size, vertical)
        if isinstance(colours[0][1], int):      # plain colours, evenly spread
            colours = [(i / (len(colours) - 1), c) for i, c in enumerate(colours)]
        tex = ramp(g, colours)
        m = Image.new("L", size, 0)
        md = ImageDraw.Draw(m)
        if shape == "ellipse":
            md.ellipse([0, 0, size[0] - 1, size[1] - 1], fill=255)
        else:
            md.rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius=S(radius), fill=255)
        self.im.paste(tex, (x0, y0), m)
        if outline:
            if shape == "ellipse":
                self.d.ellipse([x0, y0, x1, y1], outline=outline, width=S(width))
            else:
                self.d.rounded_rectangle([x0, y0, x1, y1], radius=S(radius),
                                         outline=outline, width=S(width))

    def text(self, xy, s, size, fill=SILK, anchor="la", bold=True):
        f = font("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf", S(size))
        self.d.text((S(xy[0]), S(xy[1])), s, font=f, fill=fill, anchor=anchor)

    def silk_rect(self, b, width=2, radius=0):
        self.d.rounded_rectangle(box(*b), radius=S(radius), outline=SILK, width=S(width))

    # -- the scene
    def table(self):
        g = radial((BW * K, BH * K), (BW * K * 0.45, BH * K * 0.42), BW * K * 0.75)
        self.im.paste(ramp(g, [(0, (70, 60, 52)), (0.7, (40, 34, 30)), (1, (22, 19, 17))]))
        # faint wood grain
        grain = Image.new("L", self.im.size, 255)
        gd = ImageDraw.Draw(grain)
        for _ in range(70):
            y = self.rnd.uniform(-20, BH + 20)
            amp = self.rnd.uniform(2, 9)
            per = self.rnd.uniform(300, 900)
            ph = self.rnd.uniform(0, 6.3)
            v = self.rnd.randint(222, 246)
            w = self.rnd.choice((1, 2, 3))
            pts = [(S(x), S(y + amp * math.sin(x / per * 6.283 + ph)))
                   for x in range(-10, BW + 20, 20)]
            gd.line(pts, fill=v, width=S(w))
        grain = grain.filter(ImageFilter.GaussianBlur(S(1.5)))
        self.im = ImageChops.multiply(self.im, Image.merge("RGB", [grain] * 3))
        self.d = ImageDraw.Draw(self.im)

    def pcb(self):
        self.b = b = (80, 50, 1200, 670)
        self.shadow("rect", b, off=(12, 16), blur=14, alpha=190, radius=26)
        x0, y0, x1, y1 = box(*b)
        size = (x1 - x0 + 1, y1 - y0 + 1)
        g = radial(size, (size[0] * 0.25, size[1] * 0.15), size[0] * 1.05)
        self.green = ramp(g, [(0, (34, 138, 74)), (0.5, (22, 112, 58)), (1, (12, 80, 40))])
        m = Image.new("L", size, 0)
        ImageDraw.Draw(m).rounded_rectangle([0, 0, size[0] - 1, size[1] - 1],
                                            radius=S(26), fill=255)
        self.pcb_origin = (x0, y0)
        self.pcb_mask = m
        self.im.paste(self.green, (x0, y0), m)
        self.d.rounded_rectangle([x0, y0, x1, y1], radius=S(26), outline=(120, 170, 110),
                                 width=S(2))
        self.d.rounded_rectangle([x0 + S(2), y0 + S(2), x1 - S(2), y1 - S(2)], radius=S(24),
                                 outline=(16, 70, 36), width=S(1))

    def traces(self):
        """Copper under the solder mask: a lighter green."""
        m = Image.new("L", self.im.size, 0)
        md = ImageDraw.Draw(m)
        w = S(3)

        def run(*pts):
            md.line([(S(x), S(y)) for x, y in pts], fill=255, width=w, joint="curve")

        # chip bottom row -> P1 and P3 headers
        for i in range(8):
            x = 280 + i * 24
            run((x, 445), (x, 500), (180 + i * 24, 540 + i * 0), (180 + i * 24, 612))
        for i in range(8):
            x = 472 + i * 24
            run((x, 445), (x, 490 - i * 3), (400 + i * 24, 560 - i * 3), (400 + i * 24, 612))
        # chip top row -> P2 and P0, around the socket's right end
        for i in range(8):
            x = 280 + (19 - i) * 24
            yy = 262 - i * 6
            run((x, 300), (x, yy), (800 + i * 6, yy), (800 + i * 6, 520 + i * 4),
                (620 + i * 24, 575 + i * 0), (620 + i * 24, 612))
        # resistors -> P0
        for i in range(8):
            x = 850 + i * 40
            run((x, 560), (x, 575), (892 + i * 24, 590), (892 + i * 24, 612))
        # power from the USB socket
        md.line([(S(150), S(200)), (S(220), S(200)), (S(220), S(255)), (S(520), S(255))],
                fill=255, width=S(6), joint="curve")
        md.line([(S(150), S(225)), (S(190), S(225)), (S(190), S(300)), (S(112), S(380)),
                 (S(112), S(540))], fill=255, width=S(6), joint="curve")
        # crystal to the chip
        run((575, 210), (575, 240), (520 + 24 * 0, 240))
        run((645, 210), (645, 280), (736, 280), (736, 300))
        run((720, 300), (720, 287), (690, 260))
        # reset
        run((145, 335), (200, 335), (235, 300), (256, 300))
        m = m.filter(ImageFilter.GaussianBlur(S(0.6)))
        bright = ImageEnhance.Brightness(self.im).enhance(1.22)
        self.im.paste(bright, (0, 0), ImageChops.multiply(m, self._pcb_mask_full()))
        self.d = ImageDraw.Draw(self.im)
        # vias
        for x, y in ((520, 255), (112, 540), (256, 300), (690, 260), (520, 240),
                     (800, 262), (848, 262), (830, 520), (205, 560)):
            self.via(x, y)

    def _pcb_mask_full(self):
        m = Image.new("L", self.im.size, 0)
        m.paste(self.pcb_mask, self.pcb_origin)
        return m

    def via(self, x, y, r=5):
        self.d.ellipse(box(x - r, y - r, x + r, y + r), fill=(180, 170, 120))
        self.d.ellipse(box(x - r * 0.45, y - r * 0.45, x + r * 0.45, y + r * 0.45),
                       fill=(30, 30, 28))

    def pad(self, x, y, r=7):
        self.fill("ellipse", (x - r, y - r, x + r, y + r), [(220, 220, 210), (150, 150, 140)])

    def mounting_holes(self):
        for x, y in ((112, 82), (1168, 82), (112, 638), (1168, 638)):
            self.d.ellipse(box(x - 20, y - 20, x + 20, y + 20), outline=SILK, width=S(2))
            self.fill("ellipse", (x - 15, y - 15, x + 15, y + 15),
                      [(235, 232, 215), (160, 155, 135)])
            self.fill("ellipse", (x - 9, y - 9, x + 9, y + 9), [(12, 10, 9), (40, 35, 31)])

    def labels(self):
        self.text((140, 72), "Qelmar-K7", 60)
        self.text((144, 142), "8051 MCU DEVELOPMENT BOARD", 18)

    def header(self, x0, y, n, label=None, numbers=True, vertical=False, names=None):
        """A single-row pin header, pitch 24: pin centres at x0 + 24*i."""
        if vertical:
            b = (x0 - 12, y - 12, x0 + 12, y + 24 * (n - 1) + 12)
        else:
            b = (x0 - 12, y - 12, x0 + 24 * (n - 1) + 12, y + 12)
        self.silk_rect((b[0] - 4, b[1] - 4, b[2] + 4, b[3] + 4), width=1.5)
        self.shadow("rect", b, off=(3, 5), blur=3, alpha=150)
        self.fill("rect", b, [(52, 52, 54), (22, 22, 24)], vertical=not vertical, radius=2)
        for i in range(n):
            cx, cy = (x0, y + 24 * i) if vertical else (x0 + 24 * i, y)
            if i:
                if vertical:
                    self.d.line(box(b[0], cy - 12, b[2], cy - 12), fill=(12, 12, 12), width=S(1))
                else:
                    self.d.line(box(cx - 12, b[1], cx - 12, b[3]), fill=(12, 12, 12), width=S(1))
            self.fill("rect", (cx - 4.5, cy - 4.5, cx + 4.5, cy + 4.5),
                      [(250, 224, 130), (176, 132, 40)])
            self.fill("rect", (cx - 2, cy - 2, cx + 2, cy + 2), [(255, 246, 190), (214, 170, 70)])
            if numbers and not vertical:
                self.text((cx, y + 30), str(i), 12, anchor="mm", bold=False)
            if names:
                self.text((x0 + 22, cy), names[i], 15, anchor="lm")
        if label:
            self.text((x0 - 16, y - 20), label, 18, anchor="ld")

    def zif_socket(self):
        # body
        b = (235, 283, 778, 462)
        self.silk_rect((226, 274, 804, 486), width=2)
        self.text((226, 268), "U1  MCU  ZIF40", 14, anchor="ld")
        self.shadow("rect", b, off=(6, 9), blur=6, alpha=170, radius=6)
        self.fill("rect", b, [(58, 58, 62), (28, 28, 31)], radius=6)
        self.d.rounded_rectangle(box(*b), radius=S(6), outline=(74, 74, 80), width=S(1))
        # raised cam block at the left end
        self.fill("rect", (237, 285, 266, 460), [(78, 78, 84), (40, 40, 44)], vertical=False,
                  radius=4)
        # contact holes
        for row in (300, 445):
            for i in range(20):
                x = 280 + i * 24
                self.d.rectangle(box(x - 5, row - 5, x + 5, row + 5), fill=(12, 12, 14))
                self.d.rectangle(box(x - 2.5, row - 2.5, x + 2.5, row + 2.5), fill=(150, 140, 110))
        # lever: a steel rod along the lower side, hinged at the cam block
        self.shadow("rect", (250, 466, 780, 474), off=(4, 6), blur=3, alpha=150)
        self.fill("rect", (250, 466, 780, 474), [(240, 240, 244), (120, 120, 128)], radius=4)
        self.fill("ellipse", (240, 459, 268, 481), [(210, 210, 216), (110, 110, 118)])
        self.shadow("rect", (772, 452, 798, 486), off=(4, 6), blur=3, alpha=160, radius=8)
        self.fill("rect", (772, 452, 798, 486), [(70, 70, 74), (20, 20, 22)], vertical=False,
                  radius=8)
        # the chip
        for row, y0, y1 in ((300, 295, 314), (445, 431, 450)):
            for i in range(20):
                x = 280 + i * 24
                self.fill("rect", (x - 4.5, y0, x + 4.5, y1), [(235, 235, 232), (150, 150, 146)],
                          vertical=False)
        cb = (266, 311, 752, 434)
        self.shadow("rect", cb, off=(4, 6), blur=4, alpha=170, radius=3)
        self.fill("rect", cb, [(52, 52, 56), (30, 30, 33)], radius=3)
        self.d.rounded_rectangle(box(*cb), radius=S(3), outline=(66, 66, 70), width=S(1))
        self.d.pieslice(box(252, 356, 282, 388), 270, 90, fill=(20, 20, 22))
        self.d.ellipse(box(282, 410, 292, 420), fill=(22, 22, 24))
        grey = (150, 150, 152)
        self.text((509, 352), "80C51", 34, fill=grey, anchor="mm")
        self.text((509, 388), "40-PIN  8-BIT MCU  12MHz", 15, fill=grey, anchor="mm", bold=False)
        self.text((509, 412), "K7 0519", 13, fill=grey, anchor="mm", bold=False)

    def crystal(self):
        b = (548, 196, 672, 232)
        self.silk_rect((540, 188, 680, 240), radius=18, width=1.5)
        self.shadow("rect", b, off=(4, 6), blur=4, alpha=160, radius=18)
        self.fill("rect", b, [(250, 250, 250), (200, 200, 204), (150, 150, 156)], radius=18)
        self.fill("rect", (556, 202, 664, 226), [(210, 210, 214), (245, 245, 247)], radius=12)
        self.text((610, 214), "11.0592", 13, fill=(90, 90, 96), anchor="mm")
        self.text((610, 182), "Y1  11.0592MHz", 13, anchor="md")
        for x, y, name in ((705, 200, "C1"), (705, 238, "C2")):
            self.ceramic(x, y, name)

    def ceramic(self, x, y, name, r=10):
        self.shadow("ellipse", (x - r, y - r, x + r, y + r), off=(3, 4), blur=3, alpha=150)
        self.fill("ellipse", (x - r, y - r, x + r, y + r), [(236, 176, 70), (176, 110, 24)])
        self.d.ellipse(box(x - r * 0.55, y - r * 0.7, x - r * 0.05, y - r * 0.25),
                       fill=(250, 214, 140))
        self.text((x + r + 5, y), name, 12, anchor="lm")

    def electrolytic(self, x, y, r, name, value):
        self.d.ellipse(box(x - r - 5, y - r - 5, x + r + 5, y + r + 5), outline=SILK, width=S(2))
        self.text((x - r - 8, y - r - 2), "+", 16, anchor="rm")
        self.shadow("ellipse", (x - r, y - r, x + r, y + r), off=(6, 9), blur=6, alpha=180)
        self.fill("ellipse", (x - r, y - r, x + r, y + r), [(40, 46, 120), (14, 16, 50)])
        self.d.pieslice(box(x - r, y - r, x + r, y + r), -40, 40, fill=(170, 176, 210))
        ri = r * 0.8
        self.fill("ellipse", (x - ri, y - ri, x + ri, y + ri),
                  [(246, 246, 250), (190, 190, 198), (130, 130, 140)])
        for a in (45, 135):
            dx, dy = math.cos(math.radians(a)) * ri * 0.75, math.sin(math.radians(a)) * ri * 0.75
            self.d.line(box(x - dx, y - dy, x + dx, y + dy), fill=(110, 110, 120), width=S(2))
        self.text((x, y + r + 16), name + " " + value, 12, anchor="mm")

    def resistor(self, x, y0, y1, bands, name=None):
        """Upright on the board: pads at y0 and y1, body between them."""
        self.pad(x, y0, 6)
        self.pad(x, y1, 6)
        self.d.line(box(x, y0, x, y1), fill=(200, 200, 196), width=S(3))
        bt, bb = y0 + 12, y1 - 12
        self.shadow("rect", (x - 8, bt, x + 8, bb), off=(3, 5), blur=3, alpha=150, radius=7)
        self.fill("rect", (x - 8, bt, x + 8, bb),
                  [(160, 140, 100), (236, 218, 176), (190, 168, 124), (130, 110, 76)],
                  vertical=False, radius=7)
        h = bb - bt
        for i, c in enumerate(bands):
            yy = bt + h * (0.22 + 0.17 * i) if i < 3 else bt + h * 0.84
            self.d.rectangle(box(x - 7.5, yy - 2.2, x + 7.5, yy + 2.2), fill=c)
        if name:
            self.text((x, y1 + 12), name, 11, anchor="mt", bold=False)

    def resistors(self):
        orange, brown, gold, black = (236, 120, 20), (110, 56, 20), (200, 160, 60), (20, 20, 20)
        self.silk_rect((826, 486, 1144, 562), width=1.5)
        for i in range(8):
            self.resistor(850 + i * 40, 494, 554, [orange, orange, brown, gold])
            self.text((850 + i * 40 + 13, 524), "R%d" % (i + 1), 10, anchor="lm", bold=False)
        self.resistor(205, 380, 440, [brown, black, orange, gold], "R9 10K")

    def matrix(self):
        x0, y0, n = 820, 120, 340
        self.silk_rect((x0 - 8, y0 - 8, x0 + n + 8, y0 + n + 8), width=2)
        self.text((x0 - 8, y0 - 14), "LED1  8x8 DOT MATRIX", 14, anchor="ld")
        self.shadow("rect", (x0, y0, x0 + n, y0 + n), off=(9, 13), blur=9, alpha=200, radius=4)
        self.fill("rect", (x0, y0, x0 + n, y0 + n), [(64, 60, 60), (34, 32, 32)], radius=4)
        self.d.rounded_rectangle(box(x0, y0, x0 + n, y0 + n), radius=S(4),
                                 outline=(86, 82, 82), width=S(2))
        heart = [".##..##.", "########", "########", "########", ".######.",
                 "..####..", "...##...", "........"]
        glow = Image.new("L", self.im.size, 0)
        gd = ImageDraw.Draw(glow)
        pitch, r = 40, 15
        for j in range(8):
            for i in range(8):
                cx, cy = x0 + 30 + i * pitch, y0 + 30 + j * pitch
                lit = heart[j][i] == "#"
                self.d.ellipse(box(cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2),
                               fill=(22, 20, 20))
                if lit:
                    self.fill("ellipse", (cx - r, cy - r, cx + r, cy + r),
                              [(255, 190, 170), (255, 70, 50), (220, 20, 16)])
                    gd.ellipse(box(cx - r - 4, cy - r - 4, cx + r + 4, cy + r + 4), fill=150)
                else:
                    self.fill("ellipse", (cx - r, cy - r, cx + r, cy + r),
                              [(150, 40, 36), (110, 22, 20), (80, 12, 12)])
                self.d.ellipse(box(cx - r * 0.62, cy - r * 0.7, cx - r * 0.1, cy - r * 0.3),
                               fill=(255, 226, 216) if lit else (186, 110, 104))
        glow = glow.filter(ImageFilter.GaussianBlur(S(9)))
        self.im = ImageChops.screen(self.im, Image.merge(
            "RGB", [glow, glow.point(lambda v: v * 60 // 255), glow.point(lambda v: v * 40 // 255)]))
        self.d = ImageDraw.Draw(self.im)

    def usb(self):
        b = (52, 168, 150, 256)
        self.text((160, 170), "USB", 16, anchor="lt")
        self.text((160, 192), "5V IN", 12, anchor="lt", bold=False)
        self.shadow("rect", b, off=(6, 9), blur=6, alpha=180, radius=3)
        self.fill("rect", b, [(236, 236, 240), (196, 196, 202), (140, 140, 148)], radius=3)
        self.d.rounded_rectangle(box(*b), radius=S(3), outline=(110, 110, 116), width=S(1))
        for yy in (180, 244):
            self.fill("rect", (64, yy - 4, 140, yy + 4), [(150, 150, 156), (230, 230, 234)], radius=3)
        self.fill("rect", (70, 196, 134, 228), [(210, 210, 216), (160, 160, 168)], radius=4)
        self.d.rounded_rectangle(box(70, 196, 134, 228), radius=S(4), outline=(120, 120, 126),
                                 width=S(1))
        # power LED next to it
        self.fill("rect", (168, 224, 186, 236), [(255, 120, 100), (200, 30, 20)], radius=2)
        self.text((192, 230), "PWR", 12, anchor="lm")

    def reset(self):
        x, y = 145, 335
        self.silk_rect((x - 42, y - 42, x + 42, y + 42), width=1.5)
        for dx in (-30, 30):
            for dy in (-22, 22):
                self.fill("rect", (x + dx - 6, y + dy - 4, x + dx + 6, y + dy + 4),
                          [(220, 220, 224), (150, 150, 156)])
        b = (x - 31, y - 31, x + 31, y + 31)
        self.shadow("rect", b, off=(5, 8), blur=5, alpha=170, radius=3)
        self.fill("rect", b, [(230, 230, 234), (150, 150, 158)], radius=3)
        for dx in (-22, 22):
            for dy in (-22, 22):
                self.d.ellipse(box(x + dx - 3, y + dy - 3, x + dx + 3, y + dy + 3),
                               fill=(120, 120, 126))
        self.shadow("ellipse", (x - 20, y - 20, x + 20, y + 20), off=(2, 3), blur=2, alpha=150)
        self.fill("ellipse", (x - 20, y - 20, x + 20, y + 20), [(90, 90, 96), (20, 20, 22)])
        self.fill("ellipse", (x - 15, y - 15, x + 15, y + 15), [(30, 30, 32), (60, 60, 64)])
        self.text((x, y + 52), "RST", 16, anchor="mm")

    def draw(self):
        self.table()
        self.pcb()
        self.traces()
        self.mounting_holes()
        self.labels()
        self.usb()
        self.reset()
        self.header(112, 540, 2, vertical=True, numbers=False, names=["VCC", "GND"])
        self.electrolytic(470, 212, 28, "C3", "470uF")
        self.electrolytic(145, 458, 20, "C4", "10uF")
        self.crystal()
        self.zif_socket()
        self.resistors()
        self.matrix()
        for x, name in ((180, "P1"), (400, "P3"), (620, "P2"), (892, "P0")):
            self.header(x, 612, 8, label=name)
        # the light falls off towards the corners, as in a photograph
        v = radial(self.im.size, (self.im.width * 0.48, self.im.height * 0.45),
                   self.im.width * 0.62)
        v = v.point(lambda t: 255 - round(70 * (t / 255) ** 2))
        self.im = ImageChops.multiply(self.im, Image.merge("RGB", [v] * 3))
        out = self.im.resize((BW, BH), Image.LANCZOS)
        out.save(os.path.join(HERE, "board.png"), optimize=True)


def main():
    make_icon()
    make_pindiagram()
    Board().draw()


if __name__ == "__main__":
    main()
