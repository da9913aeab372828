"""Preset boards: every cell's colour, special kind and cover.

The battle places no random tiles at set-up, so a preset board fills the whole grid. It
starts without a ready-made run of three (unless its plan asks for one) and always offers
the player several swaps that make a run. The run test follows the board's own scan: slime
(DIRTY) and FIXED tiles split runs, chained tiles take part, colourless MATCHED_5 tiles run
with each other.
"""

from .design import BOARD_COLUMNS, BOARD_ROWS
from .rng import Rng

COLOURS = ("BLUE", "PURPLE", "ORANGE", "GREEN", "RED")
MIN_VALID_SWAPS = 3


class Cell:
    __slots__ = ("colour", "special", "cover")

    def __init__(self, colour, special="NONE", cover="NONE"):
        self.colour = colour
        self.special = special
        self.cover = cover


def _line_runs(cells):
    """Runs of three or more in one line of cells, by the board's scan rules."""
    runs = []
    store = []
    pending = None
    for pos, cell in cells:
        if cell.cover in ("DIRTY", "FIXED"):
            if len(store) >= 3:
                runs.append(store)
            store, pending = [], None
            continue
        if store and cell.colour == pending:
            store.append(pos)
            continue
        if len(store) >= 3:
            runs.append(store)
        store, pending = [pos], cell.colour
    if len(store) >= 3:
        runs.append(store)
    return runs


def find_runs(grid, columns=BOARD_COLUMNS, rows=BOARD_ROWS):
    """All runs of a grid given as {(x, y): Cell}; a run is a list of cells."""
    runs = []
    for x in range(columns):
        runs += _line_runs([((x, y), grid[(x, y)]) for y in range(rows)])
    for y in range(rows):
        runs += _line_runs([((x, y), grid[(x, y)]) for x in range(columns)])
    return runs


def _runs_through(grid, cells, columns, rows):
    """Whether a run passes through one of the cells (only their row and column can hold
    a run that a swap of these cells made)."""
    for cx in {c[0] for c in cells}:
        for run in _line_runs([((cx, y), grid[(cx, y)]) for y in range(rows)]):
            if cells.intersection(run):
                return True
    for cy in {c[1] for c in cells}:
        for run in _line_runs([((x, cy), grid[(x, cy)]) for x in range(columns)]):
            if cells.intersection(run):
                return True
    return False


def valid_swaps(grid, columns=BOARD_COLUMNS, rows=BOARD_ROWS):
    """Swaps of two open neighbours that make a run or fire special tiles."""
    swaps = []
    for x in range(columns):
        for y in range(rows):
            for tx, ty in ((x + 1, y), (x, y + 1)):
                if tx >= columns or ty >= rows:
                    continue
                a, b = grid[(x, y)], grid[(tx, ty)]
                if a.cover != "NONE" or b.cover != "NONE":
                    continue
                if "MATCHED_5" in (a.special, b.special) or (a.special != "NONE" and b.special != "NONE"):
                    swaps.append(((x, y), (tx, ty)))
                    continue
                grid[(x, y)], grid[(tx, ty)] = b, a
                if _runs_through(grid, {(x, y), (tx, ty)}, columns, rows):
                    swaps.append(((x, y), (tx, ty)))
                grid[(x, y)], grid[(tx, ty)] = a, b
    return swaps


def _fill_colours(rng):
    grid = {}
    for y in range(BOARD_ROWS):
        for x in range(BOARD_COLUMNS):
            banned = set()
            if x >= 2 and grid[(x - 1, y)].colour == grid[(x - 2, y)].colour:
                banned.add(grid[(x - 1, y)].colour)
            if y >= 2 and grid[(x, y - 1)].colour == grid[(x, y - 2)].colour:
                banned.add(grid[(x, y - 1)].colour)
            grid[(x, y)] = Cell(rng.pick([c for c in COLOURS if c not in banned]))
    return grid


def make_board(mission: int, plan):
    """A deterministic board for a mission's board plan: a list of (x, y, Cell) in scan order."""
    attempt = 0
    while True:
        rng = Rng(90000 + mission * 131 + attempt)
        grid = _fill_colours(rng)
        cells = rng.shuffled(sorted(grid))
        for special in plan["specials"]:
            cell = grid[cells.pop()]
            cell.special = special
            if special == "MATCHED_5":
                cell.colour = "NONE"
        for cover, count in (("FIXED", plan["fixed"]), ("CHAINED", plan["chained"]),
                             ("DIRTY", plan["dirty"])):
            for _ in range(count):
                cell = grid[cells.pop()]
                cell.cover = cover
                if cover == "FIXED":
                    cell.colour = "NONE"
        runs_ok = plan["allow_runs"] or not find_runs(grid)
        if runs_ok and len(valid_swaps(grid)) >= MIN_VALID_SWAPS:
            return [(x, y, grid[(x, y)]) for x in range(BOARD_COLUMNS) for y in range(BOARD_ROWS)]
        attempt += 1
