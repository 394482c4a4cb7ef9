"""Lays the finished files out the way the game and the content server read them."""

import filecmp
import json
import os
import shutil

from .cache import write_atomically

PLATFORM = "Android"
MANIFEST = f"resources/{PLATFORM.lower()}_manifest.json"
OWNED_FOLDERS = ("resources", "shipped", "server")


def _manifest(packages):
    versions = {p.name: [{"Name": p.hash, "Size": p.size, "BuiltIn": p.ships}] for p in packages}
    return (json.dumps(versions, indent=1) + "\n").encode()


def _place(source, target):
    if target.exists() and (target.samefile(source) or filecmp.cmp(source, target)):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f"{target.name}.{os.getpid()}.tmp")
    try:
        os.link(source, temporary)
    except OSError:
        shutil.copy2(source, temporary)
    temporary.replace(target)


def _remove_stale(folder, wanted):
    for owned in OWNED_FOLDERS:
        for path in sorted((folder / owned).rglob("*"), reverse=True):
            if path.is_dir():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path not in wanted:
                path.unlink()


def write_output(folder, built_in, packages, cache):
    keys = {folder / "resources" / asset.file: asset.key for asset in built_in}
    for package in packages:
        file = f"{PLATFORM}/{package.name}_{package.hash}"
        keys[folder / "server" / file] = package.hash
        if package.ships:
            keys[folder / "shipped" / f"{file}.bundle"] = package.hash
    for target, key in keys.items():
        _place(cache.path(key), target)

    manifest, text = folder / MANIFEST, _manifest(packages)
    if not manifest.exists() or manifest.read_bytes() != text:
        write_atomically(manifest, text)
    _remove_stale(folder, {*keys, manifest})
