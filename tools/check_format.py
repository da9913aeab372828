#!/usr/bin/env python3
"""Refuses C++ sources that differ from what clang-format 14 makes of them; exits 1 on drift.

Runs `clang-format --dry-run --Werror` with the repository's .clang-format over every tracked
.cpp/.hpp/.h file, so a commit that skipped `clang-format -i` fails the test suite and CI.
Before judging the tree it checks that the formatter still sees drift in a badly laid out
sample, so a broken formatter call cannot pass silently.
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUFFIXES = (".cpp", ".hpp", ".h")
REQUIRED_MAJOR = "14"


def find_formatter():
    for name in ("clang-format-14", "clang-format"):
        path = shutil.which(name)
        if path:
            version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
            if f"version {REQUIRED_MAJOR}." in version:
                return path
    return None


def tracked_sources():
    try:
        out = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, capture_output=True, check=True).stdout
        names = [n for n in out.decode().split("\0") if n]
    except (OSError, subprocess.CalledProcessError):
        names = []
        for base, dirs, files in os.walk(ROOT):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
            names += [os.path.relpath(os.path.join(base, f), ROOT) for f in files]
    return sorted(n for n in names if n.endswith(SUFFIXES) and os.path.isfile(os.path.join(ROOT, n)))


def drifting(formatter, files, cwd):
    """Returns the files clang-format would change."""
    bad = []
    for start in range(0, len(files), 100):
        chunk = files[start:start + 100]
        run = subprocess.run([formatter, "--style=file", "--dry-run", "--Werror", *chunk], cwd=cwd,
                             capture_output=True, text=True)
        if run.returncode != 0:
            bad += sorted({line.split(":", 1)[0] for line in run.stderr.splitlines()
                           if line.split(":", 1)[0] in chunk})
            if not bad:
                bad.append(run.stderr.strip() or "clang-format failed")
    return bad


def formatter_sees_drift(formatter):
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copy(os.path.join(ROOT, ".clang-format"), tmp)
        with open(os.path.join(tmp, "sample.cpp"), "w") as f:
            f.write("int  f( int a ){return a;}\n")
        return drifting(formatter, ["sample.cpp"], tmp) == ["sample.cpp"]


def main():
    formatter = find_formatter()
    if formatter is None:
        print(f"check_format: clang-format {REQUIRED_MAJOR} is not installed", file=sys.stderr)
        return 1
    if not formatter_sees_drift(formatter):
        print("check_format: clang-format did not report a badly formatted sample", file=sys.stderr)
        return 1
    bad = drifting(formatter, tracked_sources(), ROOT)
    for name in bad:
        print(f"{name}: not formatted (run clang-format -i {name})", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
