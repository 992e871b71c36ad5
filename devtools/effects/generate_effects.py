#!/usr/bin/env python3
"""Generates the 30 reveal effects of the shared test content.

Each effect is a 10 x 10 grid; grid[row][col] is the step (1..100) at which
that cell of an explanation picture is uncovered. Effects 1, 5 and 21 are
fixed (see catalogue.py). The other effects first draw a figure stroke by
stroke and then fill the rest of the grid in a tidy order, or sweep the grid
in a geometric order.

Writes quizzes/shared/reveal_effects.toml and docs/EFFECTS.md.

    python3 devtools/effects/generate_effects.py          # write both files
    python3 devtools/effects/generate_effects.py --check  # fail if they are stale
"""

import math
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import catalogue  # noqa: E402

N = 10
ROOT = pathlib.Path(__file__).resolve().parents[2]
EFFECTS_TOML = ROOT / "quizzes" / "shared" / "reveal_effects.toml"
EFFECTS_DOC = ROOT / "docs" / "EFFECTS.md"

NOTES = [
    "Ефекти за постепенно показване на картината към обяснението: "
    "картината се разделя на 10 на 10 клетки и се открива на 100 стъпки.",
    "Във всеки ефект ред i (от 0 до 99) се отнася за клетката в ред цялата част "
    "от i/10 и колона остатъка от i при деление на 10; числото в него е стъпката, "
    "на която клетката се показва, а ред 100 е името на ефекта.",
]

ALL_CELLS = [(r, c) for r in range(N) for c in range(N)]


class Drawing:
    """Collects cells in drawing order; repeated cells keep their first step."""

    def __init__(self):
        self.order = []
        self.seen = set()
        self.figure = set()

    def add(self, cells):
        for r, c in cells:
            if not (0 <= r < N and 0 <= c < N):
                raise ValueError(f"cell outside the grid: {(r, c)}")
            if (r, c) not in self.seen:
                self.seen.add((r, c))
                self.order.append((r, c))
        return self

    def end_figure(self):
        self.figure = set(self.order)
        return self

    def rest(self, key=None):
        remaining = [cell for cell in ALL_CELLS if cell not in self.seen]
        return self.add(sorted(remaining, key=key) if key else remaining)

    def grid(self):
        if len(self.order) != N * N:
            raise ValueError(f"drawing covers {len(self.order)} cells, not {N * N}")
        grid = [[0] * N for _ in range(N)]
        for step, (r, c) in enumerate(self.order, start=1):
            grid[r][c] = step
        return grid


# --- small geometry helpers -------------------------------------------------

def rot(cell, times=1):
    """Rotates a cell a quarter turn clockwise about the grid's centre."""
    r, c = cell
    for _ in range(times % 4):
        r, c = c, N - 1 - r
    return r, c


def rotated(cells, times):
    return [rot(cell, times) for cell in cells]


def mirror(cell):
    """Mirrors a cell left to right."""
    r, c = cell
    return r, N - 1 - c


def row_span(r, c0, c1):
    step = 1 if c1 >= c0 else -1
    return [(r, c) for c in range(c0, c1 + step, step)]


def col_span(c, r0, r1):
    step = 1 if r1 >= r0 else -1
    return [(r, c) for r in range(r0, r1 + step, step)]


def centre_out(r, c0, c1):
    """A row segment drawn from its middle towards both ends."""
    mid = (c0 + c1) / 2
    return sorted(row_span(r, c0, c1), key=lambda cell: (abs(cell[1] - mid), cell[1]))


def thick_row_run(rows, c0, c1):
    """A stroke several rows thick, drawn column by column from c0 to c1."""
    step = 1 if c1 >= c0 else -1
    return [(r, c) for c in range(c0, c1 + step, step) for r in rows]


def thick_col_run(cols, r0, r1):
    """A stroke several columns thick, drawn row by row from r0 to r1."""
    step = 1 if r1 >= r0 else -1
    return [(r, c) for r in range(r0, r1 + step, step) for c in cols]


def clockwise_angle(cell):
    """Angle of a cell about the grid's centre, clockwise from straight up."""
    r, c = cell
    mid = (N - 1) / 2
    return math.atan2(c - mid, mid - r) % (2 * math.pi)


def ring(k):
    """Square ring k (0 = border), clockwise from its top-left corner."""
    last = N - 1 - k
    return (row_span(k, k, last) + col_span(last, k + 1, last)
            + row_span(last, last - 1, k) + col_span(k, last - 1, k + 1))


def from_shape(rows):
    """Cells marked '#' in a picture given as strings, in reading order."""
    return [(r, c) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch == "#"]


# --- figures ------------------------------------------------------------------

def effect_triangles():
    # Four triangles between the diagonals, each of 25 cells; every triangle
    # takes the half diagonal on its left so that they are quarter turns of
    # each other. Each is filled from its outer side towards the centre.
    top = [(r, c) for r in range(N) for c in range(N)
           if (r < c and r + c < N - 1) or (r == c and r < N // 2)]
    d = Drawing()
    for turn in range(4):
        d.add(rotated(top, turn))
    return d


def effect_quarters_clockwise():
    quarter = [(r, c) for r in range(N // 2) for c in range(N // 2)]
    d = Drawing()
    for turn in range(4):
        d.add(rotated(quarter, turn))
    return d


def effect_quarters_from_centre():
    # In the top-left quarter: L-shaped shells around the cell next to the
    # centre, each traced up to its corner on the main diagonal and on to the
    # right. The other quarters are the same turned clockwise.
    h = N // 2 - 1
    quarter = []
    for k in range(N // 2):
        quarter += col_span(h - k, h, h - k) + (row_span(h - k, h - k + 1, h) if k > 0 else [])
    d = Drawing()
    for turn in range(4):
        d.add(rotated(quarter, turn))
    return d


def effect_arrows():
    left = (thick_row_run([4, 5], 0, 3)
            + [(3, 2), (2, 1), (1, 0), (6, 2), (7, 1), (8, 0)])
    d = Drawing()
    for cell in left:  # both arrows grow at once towards each other
        d.add([cell, mirror(cell)])
    return d.end_figure().rest()


def effect_crosses_rhombus():
    d = Drawing()
    for r, c in [(2, 2), (2, 7), (7, 7), (7, 2)]:
        d.add([(r - 1, c), (r, c), (r + 1, c), (r, c - 1), (r, c + 1)])
    d.end_figure()
    mid = (N - 1) / 2
    return d.rest(key=lambda cell: (abs(cell[0] - mid) + abs(cell[1] - mid),
                                    clockwise_angle(cell)))


def effect_prison_bars():
    d = Drawing()
    d.add([(4, 4), (4, 5), (5, 5), (5, 4)])
    for t in range(1, N // 2):  # the double cross grows from the middle
        d.add([(4 - t, 4), (4 - t, 5), (4, 5 + t), (5, 5 + t),
               (5 + t, 5), (5 + t, 4), (5, 4 - t), (4, 4 - t)])
    for c in (2, 7, 0, 9):
        d.add(col_span(c, 0, N - 1))
    for r in (2, 7, 0, 9):
        d.add(row_span(r, 0, N - 1))
    d.end_figure()
    mid = (N - 1) / 2
    return d.rest(key=lambda cell: (max(abs(cell[0] - mid), abs(cell[1] - mid)),
                                    clockwise_angle(cell)))


def effect_tree():
    d = Drawing()
    d.add(centre_out(9, 2, 7))                      # ground
    d.add(row_span(8, 4, 5) + row_span(7, 4, 5))    # trunk, upwards
    for r, (c0, c1) in enumerate([(4, 5), (3, 6), (2, 7), (3, 6), (1, 8), (2, 7), (0, 9)]):
        d.add(centre_out(r, c0, c1))                # crown, from the top
    return d.end_figure().rest()


def effect_sigma():
    d = Drawing()
    d.add([(2, 9), (2, 8)])                          # upper serif
    d.add(thick_row_run([0, 1], 9, 0))               # top bar, right to left
    for r, c0 in [(2, 1), (3, 2), (4, 3), (5, 3), (6, 2), (7, 1)]:
        d.add(row_span(r, c0, c0 + 2))               # the bend
    d.add(thick_row_run([8, 9], 0, 9))               # bottom bar
    d.add([(7, 8), (7, 9)])                          # lower serif
    return d.end_figure().rest()


def effect_inequality_signs():
    chevron = [(1, 0), (2, 1), (3, 2), (4, 3), (5, 2), (6, 1), (7, 0)]
    bar = row_span(9, 0, 3)
    d = Drawing()
    d.add(chevron + bar)                             # greater or equal, left
    d.add([mirror(cell) for cell in chevron + bar])  # less or equal, right
    return d.end_figure().rest()


def effect_three_six_eight():
    # Strokes two cells thick in the box of columns 2..7.
    d = Drawing()
    d.add(thick_row_run([0, 1], 2, 7))               # 3: top
    d.add(thick_col_run([6, 7], 2, 3))               #    upper right
    d.add(thick_row_run([4, 5], 7, 4))               #    short middle
    d.add(thick_col_run([6, 7], 6, 7))               #    lower right
    d.add(thick_row_run([8, 9], 7, 2))               #    bottom
    d.add(thick_col_run([2, 3], 2, 7))               # back of the 6 closes the 8
    return d.end_figure().rest()


def effect_four_squares():
    square = [(1, 1), (1, 2), (1, 3), (2, 3), (3, 3), (3, 2), (3, 1), (2, 1), (2, 2)]
    d = Drawing()
    for turn in range(4):
        d.add(rotated(square, turn))
    return d.end_figure().rest()


def effect_nested_squares():
    d = Drawing()
    for k in (0, 2, 4):
        d.add(ring(k))
    d.end_figure()
    for k in (1, 3):
        d.add(ring(k))
    return d


def effect_hanoi():
    d = Drawing()
    d.add(row_span(9, 0, 9))                         # base
    for rows, (c0, c1) in [((8, 7), (1, 8)), ((6, 5), (2, 7)), ((4, 3), (3, 6))]:
        for r in rows:                               # disks, largest first
            d.add(centre_out(r, c0, c1))
    d.add(thick_col_run([4, 5], 2, 0))               # top of the peg
    return d.end_figure().rest()


def effect_goblet():
    d = Drawing()
    d.add(centre_out(9, 1, 8) + centre_out(8, 2, 7))     # foot
    d.add(thick_col_run([4, 5], 7, 5))                   # stem
    for r, (c0, c1) in [(4, (3, 6)), (3, (2, 7)), (2, (1, 8)), (1, (1, 8)), (0, (0, 9))]:
        d.add(centre_out(r, c0, c1))                     # cup, from the bottom
    return d.end_figure().rest()


def effect_lyre():
    arm = [(0, 0), (1, 0), (2, 1), (3, 1), (4, 1), (5, 1), (6, 2), (7, 2)]
    d = Drawing()
    d.add(arm + [mirror(cell) for cell in arm])          # the two arms
    d.add(row_span(7, 3, 6) + row_span(8, 3, 6) + row_span(9, 4, 5))   # sound box
    d.add(row_span(2, 2, 7))                             # yoke
    d.add(col_span(3, 3, 6) + col_span(6, 3, 6))         # strings
    return d.end_figure().rest()


def effect_mushroom():
    spots = [(1, 3), (2, 6), (3, 1), (3, 8), (4, 4)]
    d = Drawing()
    d.add(centre_out(9, 2, 7))                            # foot of the stem
    for r in (8, 7, 6):
        d.add(centre_out(r, 3, 6))
    d.add(row_span(5, 4, 5))
    for r, (c0, c1) in [(4, (0, 9)), (3, (0, 9)), (2, (0, 9)), (1, (1, 8)), (0, (3, 6))]:
        d.add([cell for cell in centre_out(r, c0, c1) if cell not in spots])   # cap
    d.add(spots)
    return d.end_figure().rest()


def effect_battlements():
    d = Drawing()
    for c in (0, 4, 8):
        d.add(thick_row_run([0, 1], c, c + 1))           # merlons
    d.add(row_span(2, 0, 9) + row_span(3, 8, 1))         # parapet
    d.add(col_span(1, 4, 9) + col_span(8, 4, 9))         # walls
    d.add([(9, 3), (8, 3), (7, 4), (7, 5), (8, 6), (9, 6)])   # gate arch
    return d.end_figure().rest()


def effect_trident():
    d = Drawing()
    d.add(thick_col_run([4, 5], 9, 6))                   # shaft, upwards
    d.add(centre_out(5, 3, 6) + centre_out(4, 1, 8))     # head
    d.add(thick_col_run([4, 5], 3, 0))                   # middle prong
    d.add(col_span(1, 3, 0) + col_span(8, 3, 0))         # outer prongs
    return d.end_figure().rest()


def fixed(e):
    grid = catalogue.FIXED_GRIDS[e]
    d = Drawing()
    cells = sorted(ALL_CELLS, key=lambda cell: grid[cell[0]][cell[1]])
    d.add(cells[:catalogue.FIXED_FIGURE_STEPS[e]]).end_figure()
    return d.add(cells)


# --- sweeps -------------------------------------------------------------------

def diagonals(index, top_first=lambda k: True, sequence=None):
    """Sweeps the diagonals given by index(cell), in the order of sequence."""
    groups = {}
    for cell in ALL_CELLS:
        groups.setdefault(index(cell), []).append(cell)
    d = Drawing()
    for k in sequence if sequence is not None else sorted(groups):
        cells = sorted(groups[k])
        d.add(cells if top_first(k) else cells[::-1])
    return d


def towards_middle(sequence):
    def from_corner(cell):
        r, c = cell
        return min(r, N - 1 - r) + min(c, N - 1 - c)

    quarter = sorted((cell for cell in ALL_CELLS if cell[0] < N // 2 and cell[1] < N // 2))
    d = Drawing()
    for level in sequence:
        for turn in range(4):
            d.add(rotated([cell for cell in quarter if from_corner(cell) == level], turn))
    return d


def sacks():
    d = Drawing()
    for k in range(N):
        shell = col_span(k, 0, k) + (row_span(k, k - 1, 0) if k > 0 else [])
        d.add(shell if k % 2 == 0 else shell[::-1])
    return d


def side_middles():
    mid = (N - 1) / 2

    def distances(cell):
        r, c = cell
        return [r + abs(c - mid), (N - 1 - c) + abs(r - mid),
                (N - 1 - r) + abs(c - mid), c + abs(r - mid)]

    def key(cell):
        dist = distances(cell)
        side = dist.index(min(dist))
        along = [cell[1], cell[0], -cell[1], -cell[0]][side]
        return (min(dist), side, along)

    return Drawing().add(sorted(ALL_CELLS, key=key))


def alternate(a, b):
    out = []
    for x, y in zip(a, b):
        out += [x, y]
    return out


def build():
    last = 2 * (N - 1)
    makers = {
        1: lambda: fixed(1),
        2: effect_triangles,
        3: effect_quarters_clockwise,
        4: effect_quarters_from_centre,
        5: lambda: fixed(5),
        6: effect_arrows,
        7: effect_crosses_rhombus,
        8: effect_prison_bars,
        9: effect_tree,
        10: effect_sigma,
        11: effect_inequality_signs,
        12: effect_three_six_eight,
        13: effect_four_squares,
        14: effect_nested_squares,
        15: effect_hanoi,
        16: effect_goblet,
        17: effect_lyre,
        18: effect_mushroom,
        19: effect_battlements,
        20: effect_trident,
        21: lambda: diagonals(lambda cell: (N - 1 - cell[1]) + cell[0]),
        22: lambda: diagonals(lambda cell: (N - 1 - cell[1]) + cell[0],
                              top_first=lambda k: k % 2 == 0),
        23: lambda: diagonals(lambda cell: (N - 1 - cell[0]) + cell[1]),
        24: lambda: diagonals(lambda cell: (N - 1 - cell[0]) + cell[1],
                              top_first=lambda k: k % 2 == 0),
        25: lambda: diagonals(lambda cell: cell[0] + cell[1],
                              sequence=alternate(range(0, N - 1), range(last, N - 1, -1))
                              + [N - 1]),
        26: lambda: diagonals(lambda cell: cell[1] - cell[0],
                              sequence=alternate(range(N - 1, 0, -1), range(1 - N, 0))
                              + [0]),
        27: lambda: towards_middle(range(0, N - 1)),
        28: sacks,
        29: lambda: towards_middle(range(N - 2, -1, -1)),
        30: side_middles,
    }
    drawings = {e: makers[e]() for e in range(1, 31)}
    grids = {e: d.grid() for e, d in drawings.items()}
    for e, grid in catalogue.FIXED_GRIDS.items():
        if grids[e] != grid:
            raise AssertionError(f"effect {e} differs from its fixed grid")
    # Effect 21 is also the plain rule of its sweep: keep the two in step.
    if diagonals(lambda cell: (N - 1 - cell[1]) + cell[0]).grid() != catalogue.FIXED_GRIDS[21]:
        raise AssertionError("effect 21 is not the sweep its label names")
    return drawings, grids


# --- output -------------------------------------------------------------------

def toml_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render_toml(grids):
    out = [
        "# Reveal effects of the explanation pictures: 10 x 10 cells, 100 steps.",
        "# Generated by devtools/effects/generate_effects.py; edit the script, not this file.",
        "# grid[row][col] is the step (1..100) at which that cell is uncovered.",
        "",
        "[reveal]",
        'count = "30"',
        "notes = [",
    ]
    out += [f"    {toml_string(note)}," for note in NOTES]
    out.append("]")
    for e in range(1, 31):
        out += ["", f"# Effect {e}", "[[reveal.effect]]",
                f"label = {toml_string(catalogue.LABELS[e - 1])}", "grid = ["]
        for row in grids[e]:
            out.append("    [" + ", ".join(f"{v:3d}" for v in row) + "],")
        out.append("]")
    return "\n".join(out) + "\n"


FIGURES = {
    1: "An hourglass in the middle, filled from the top; then the sides.",
    2: "The four triangles between the diagonals, clockwise from the top, "
       "each from its outer side inwards.",
    3: "The four quarter squares clockwise, each from its outer corner.",
    4: "The four quarter squares clockwise, each in L-shaped shells from the centre "
       "outwards, their corners on the diagonal.",
    5: "The letter Ш (three strokes, then its base), then the rest; the top row last.",
    6: "Two horizontal arrows drawn at once, pointing at each other; then the rest.",
    7: "Four small crosses, then a rhombus growing from the middle covers the rest.",
    8: "A double cross from the middle splits the window into four squares; the bars "
       "of a prison grid follow; the windows of the grid last, from the middle.",
    9: "A tree: the ground, the trunk upwards, the crown from its top.",
    10: "A thick bold sigma, written from the upper serif: top bar, bend, bottom bar.",
    11: "The signs ≥ (left) and ≤ (right), each chevron then its bar.",
    12: "A 3 (top, upper right, short middle, lower right, bottom); the back of a 6 is "
        "added, which closes the figure into an 8.",
    13: "Four squares with sides of three cells, each spiralling in, clockwise.",
    14: "Nested squares: the border, the third ring and the middle; then the rings between.",
    15: "Towers of Hanoi: the base, the disks from the largest up, the top of the peg.",
    16: "A goblet on a stem: the foot, the stem, the cup from the bottom.",
    17: "A lyre: the two arms, the sound box, the yoke and two strings.",
    18: "A mushroom: the stem upwards, the cap from the bottom, its five spots last.",
    19: "The battlements of a tower: merlons, parapet, walls and the arch of the gate.",
    20: "A trident: the shaft upwards, the head, the middle prong, the outer prongs.",
    21: "Diagonals from the top-right corner, each diagonal from its top end.",
    22: "Diagonals from the top-right corner in a continuous zigzag.",
    23: "Diagonals from the bottom-left corner, each diagonal from its top end.",
    24: "Diagonals from the bottom-left corner in a continuous zigzag.",
    25: "Diagonals from the top-left and bottom-right corners in turn; the anti-diagonal last.",
    26: "Diagonals from the top-right and bottom-left corners in turn; the main diagonal last.",
    27: "From the four corners towards the middle, corner by corner clockwise.",
    28: "Large sack shapes (L-shaped shells) from the top-left corner, in one continuous line.",
    29: "From the middle towards the four corners.",
    30: "From the middles of the four outer sides towards the corners and the middle.",
}


def render_doc(drawings, grids):
    out = [
        "# Reveal effects",
        "",
        "An explanation picture can be uncovered in 100 steps over a grid of 10 × 10 cells.",
        "The order of the cells is one of the 30 effects below, shipped with every test in",
        "`quizzes/shared/reveal_effects.toml`. This page and that file are generated by",
        "`devtools/effects/generate_effects.py`; `devtools/effects/check_content.py` checks them.",
        "",
        "For each effect the left map marks with `#` the cells of the figure that is drawn",
        "first (for the sweeps, which draw no figure, it marks the first 50 steps); the",
        "right table gives the step at which every cell is uncovered. Row 0 is the top row,",
        "column 0 the left column.",
    ]
    for e in range(1, 31):
        d, grid = drawings[e], grids[e]
        marked = d.figure or {cell for cell in ALL_CELLS if grid[cell[0]][cell[1]] <= 50}
        out += ["", f"## Effect {e}", "", f"Label: \"{catalogue.LABELS[e - 1]}\"", "",
                FIGURES[e], "", "```"]
        out.append("     0123456789      " + " ".join(f"{c:3d}" for c in range(N)))
        for r in range(N):
            line = "".join("#" if (r, c) in marked else "." for c in range(N))
            out.append(f"  {r}  {line}   {r}  " + " ".join(f"{v:3d}" for v in grid[r]))
        out.append("```")
    return "\n".join(out) + "\n"


def main():
    drawings, grids = build()
    outputs = {EFFECTS_TOML: render_toml(grids), EFFECTS_DOC: render_doc(drawings, grids)}
    if "--check" in sys.argv[1:]:
        stale = [p for p, text in outputs.items()
                 if not p.exists() or p.read_text(encoding="utf-8") != text]
        for p in stale:
            print(f"stale: {p.relative_to(ROOT)}", file=sys.stderr)
        return 1 if stale else 0
    for path, text in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
