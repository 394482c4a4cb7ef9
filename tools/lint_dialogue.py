#!/usr/bin/env python3
"""Checks the date scenes' scripts as the content build does, naming the file and line of each fault."""

import sys

sys.dont_write_bytecode = True

from builder.assets import ContentError
from content import date_scripts


def main():
    names = sys.argv[1:] or sorted({path.name.split(".")[0] for path in date_scripts.DATES.glob("*.txt")})
    faults = 0
    for name in names:
        try:
            texts, _english = date_scripts.check(name)
            print(f"{name}: {len(texts)} lines")
        except (ContentError, OSError) as error:
            faults += 1
            print(f"error: {error}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
