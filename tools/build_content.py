#!/usr/bin/env python3
"""Turns assets/ and the generators in tools/content/ into the game's built-in resources and packages."""

import argparse
import importlib
import os
import pkgutil
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True

from builder.assets import Collector, ContentError
from builder.cache import Cache
from builder.output import write_output
from builder.packages import pack_all


def collect_into(out):
    for entry in pkgutil.iter_modules([str(Path(__file__).parent / "content")]):
        module = importlib.import_module(f"content.{entry.name}")
        if hasattr(module, "collect"):
            module.collect(out)
    return out


def build(content, folder, cache, jobs):
    """Fills `folder`, and returns how many assets were not in the cache."""
    made = cache.make_missing(content.all_assets(), jobs)
    write_output(folder, content.built_in.values(), pack_all(content, cache), cache)
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill; stale files in it are removed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many assets to make at once")
    options = parser.parse_args()
    folder = options.out.resolve()
    started = time.monotonic()
    try:
        content = collect_into(Collector())
        cache = Cache(Path(os.environ.get("HEARTWICK_CONTENT_CACHE") or folder.parent / "content-cache"))
        made = build(content, folder, cache, options.jobs)
    except (ContentError, OSError) as error:
        sys.exit(f"content: error: {error}")
    print(f"content: {len(content.packages)} packages, {made} assets remade, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
