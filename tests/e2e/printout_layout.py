"""The printout of a puzzle as the printer tests expect it, built here from
its parts (not taken from the program), and sample puzzles."""


# The printout's layout, built here from its parts, not taken from the program.
def grid_printout(cells, trailer):
    thick = (0, 3, 6, 9)

    def line(left, fill, thin, heavy, right):
        parts = [left]
        for c in range(1, 10):
            parts.append(fill * 6)
            parts.append(right if c == 9 else heavy if c in thick else thin)
        return " " * 9 + "".join(parts)

    top = line("╔", "═", "╦", "╦", "╗")
    spacer = line("║", " ", "│", "║", "║")
    thin_sep = line("╠", "─", "┼", "╬", "╣")
    thick_sep = line("╠", "═", "╬", "╬", "╣")
    bottom = line("╚", "═", "╩", "╩", "╝")

    lines = [top]
    for r in range(9):
        row = cells[9 * r:9 * r + 9]
        cell = " " * 9 + "║"
        for c, ch in enumerate(row, start=1):
            cell += "   " + (" " if ch == "." else ch) + "  " + ("║" if c in thick else "│")
        cell += "   "
        lines += [spacer, cell, spacer]
        lines.append(bottom if r == 8 else thick_sep if r in (2, 5) else thin_sep)
    lines.append(trailer(cells.count(".")))
    return "".join(l + "\n" for l in lines)


def english_trailer(n):
    return " " * 18 + "This SUDOKU puzzle contains " + str(n) + " empty fields."


def german_trailer(n):
    return " " * 19 + "Dieses SUDOKU-Rätsel enthält " + str(n) + " leere Felder."


DIGITS = "".join(str((r * 3 + r // 3 + c) % 9 + 1) for r in range(9) for c in range(9))
LETTERS = "".join(chr(ord("A") + int(d) - 1) for d in DIGITS)


def with_free_fields(cells, positions):
    return "".join("." if i in positions else ch for i, ch in enumerate(cells))
