"""Packs assets into zip files that are the same, byte for byte, whenever their content is."""

import io
import zipfile
from dataclasses import dataclass

from .assets import ContentError
from .fingerprint import digest

NAME_ENTRY = "package.name"
FIXED_TIME = (1980, 1, 1, 0, 0, 0)
TEXT_SUFFIXES = (".txt", ".json")
# The game refuses a package with an asset, or a whole, larger than these (engine/storage/Package.h).
MAX_ASSET_BYTES = 16 << 20
MAX_PACKAGE_BYTES = 96 << 20


@dataclass(frozen=True)
class Package:
    """A finished archive, which the cache holds under `hash`."""

    name: str
    hash: str
    size: int
    ships: bool


def _check_sizes(name, files):
    for file, data in files:
        if len(data) > MAX_ASSET_BYTES:
            raise ContentError(f'"{file}" in "{name}" is {len(data)} bytes, more than the game takes')
    if (total := sum(len(data) for _, data in files)) > MAX_PACKAGE_BYTES:
        raise ContentError(f'"{name}" unpacks to {total} bytes, more than the game takes')


def _archive(name, assets, cache):
    _check_sizes(name, [(asset.file, cache.read(asset.key)) for asset in assets])
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr(zipfile.ZipInfo(NAME_ENTRY, FIXED_TIME), name)
        for asset in assets:
            # Pictures and sounds barely shrink, and are quicker to read when stored as they are.
            method = zipfile.ZIP_DEFLATED if asset.file.endswith(TEXT_SUFFIXES) else zipfile.ZIP_STORED
            archive.writestr(zipfile.ZipInfo(asset.file, FIXED_TIME), cache.read(asset.key), method)
    return buffer.getvalue()


def _pack(name, assets, cache):
    """Returns the archive's hash. The cache remembers it under a key made of the assets' keys."""
    recipe = digest("package", name, *(asset.file + asset.key for asset in assets))
    if cache.has(recipe) and cache.has(known := cache.read(recipe).decode()):
        return known
    data = _archive(name, assets, cache)
    version = digest(data)
    cache.store(version, data)
    cache.store(recipe, version.encode())
    return version


def pack_all(content, cache):
    packages = []
    for name, assets in sorted(content.packages.items()):
        version = _pack(name, [assets[file] for file in sorted(assets)], cache)
        packages.append(Package(name, version, cache.path(version).stat().st_size, content.ships(name)))
    return packages
