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


def collect_everything():
    out = Collector()
    for entry in pkgutil.iter_modules([str(Path(__file__).parent / "content")]):
        module = importlib.import_module(f"content.{entry.name}")
        if hasattr(module, "collect"):
            module.collect(out)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill; stale files in it are removed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many assets to make at once")
    options = parser.parse_args()
    folder = options.out.resolve()
    started = time.monotonic()
    try:
        content = collect_everything()
        cache = Cache(Path(os.environ.get("HEARTWICK_CONTENT_CACHE") or folder.parent / "content-cache"))
        assets = list(content.all_assets())
        made = cache.make_missing(assets, options.jobs)
        packages = pack_all(content, cache)
        write_output(folder, content.built_in.values(), packages, cache)
    except (ContentError, OSError) as error:
        sys.exit(f"content: error: {error}")
    print(f"content: {len(assets)} assets ({made} remade) in {len(packages)} packages, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
