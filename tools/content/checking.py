"""Helpers shared by the content generators (their --check) and the tools/check_*.py checkers."""

import sys


def differs(path, data):
    """True when the file at `path` is missing, unreadable or holds other bytes than `data`."""
    try:
        with open(path, "rb") as handle:
            return handle.read() != data
    except OSError:
        return True


class Faults(list):
    """The faults a checker found, each "where: what"."""

    def add(self, where, message):
        self.append(f"{where}: {message}")


def report(faults, line_prefix, count_line, ok_line, stream=None):
    """Prints each fault after `line_prefix`, then `count_line` (formatted with the count) when
    there are faults, else `ok_line` (if any); returns the exit status (1 on any fault)."""
    stream = stream or sys.stdout
    for fault in faults:
        print(line_prefix + fault, file=stream)
    if faults:
        print(count_line.format(count=len(faults)), file=stream)
        return 1
    if ok_line is not None:
        print(ok_line, file=stream)
    return 0
