"""What the generators hand to the builder."""

import re
import subprocess
from dataclasses import dataclass
from functools import partial
from typing import Callable

from .fingerprint import digest, fingerprint

PACKAGE_NAME = re.compile(r"[\w -]+(/[\w -]+)*")
BUILT_IN_FOLDERS = {"png": "sprites/", "wav": "sounds/"}


class ContentError(Exception):
    """A fault in the content, worded for whoever edits it."""


@dataclass(frozen=True)
class Asset:
    """One file to be: `key` changes whenever the bytes that `make` returns would."""

    file: str
    key: str
    make: Callable[[], bytes]


def read_text(path):
    """A file of the content as text. A byte that is not UTF-8 is named by its line, as any other fault is."""
    data = path.read_bytes()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data.count(b"\n", 0, error.start) + 1
        column = error.start - data.rfind(b"\n", 0, error.start)
        raise ContentError(f"{path}:{line}: byte {column} of the line is not UTF-8") from None


def render_svg(svg):
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ContentError(result.stderr.decode(errors="replace").strip())
    return result.stdout


class Collector:
    """The `out` of every `collect(out)`. A package of None means the resources built into the game."""

    def __init__(self):
        self.built_in = {}
        self.packages = {}
        self._server_folders = set()

    def text(self, package, name, text, extension="txt"):
        self._add(package, name, extension, digest("text", text), text.encode)

    def svg(self, package, name, svg):
        self._add(package, name, "png", digest("svg", svg), partial(render_svg, svg))

    def sound(self, package, name, make_wav, *arguments):
        """`make_wav(*arguments)` runs only when its code or its arguments changed, so it must read no file."""
        key = digest("sound", fingerprint(make_wav), fingerprint(arguments))
        self._add(package, name, "wav", key, partial(make_wav, *arguments))

    def leave_on_server(self, folder):
        """The packages of `folder` are downloaded on demand, except "folder/folder", which lists need at once."""
        self._server_folders.add(folder)

    def ships(self, package):
        folder, _, name = package.partition("/")
        return folder not in self._server_folders or name == folder

    def all_assets(self):
        yield from self.built_in.values()
        for assets in self.packages.values():
            yield from assets.values()

    def _add(self, package, name, extension, key, make):
        if not name or "/" in name or not (package is None or PACKAGE_NAME.fullmatch(package)):
            raise ContentError(f'"{name}" in "{package}" is not a usable name')
        file = f"{name}.{extension}"
        if package is None:
            assets, file = self.built_in, BUILT_IN_FOLDERS.get(extension, "") + file
        else:
            assets = self.packages.setdefault(package, {})
        # The game looks names up without regard to case.
        if assets.setdefault(file.lower(), Asset(file, key, make)).key != key:
            raise ContentError(f'"{file}" is made twice, differently, for {package or "the built-in resources"}')
