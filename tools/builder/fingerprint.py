"""Stable digests of values and of the code that makes an asset."""

import dataclasses
import functools
import hashlib
import inspect
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
HASH_DIGITS = 32


def digest(*parts):
    result = hashlib.sha256()
    for part in parts:
        result.update(part.encode() if isinstance(part, str) else part)
        result.update(b"\0")
    return result.hexdigest()[:HASH_DIGITS]


def fingerprint(value):
    """Like `repr`, but the same in every run, and sensitive to the source of any function inside the value."""
    if isinstance(value, functools.partial):
        return fingerprint((value.func, value.args, value.keywords))
    if inspect.isfunction(value):
        captured = [cell.cell_contents for cell in value.__closure__ or ()]
        return f"{value.__qualname__}:{value.__code__.co_firstlineno}:{_source_digest(value.__module__)}" + fingerprint(
            (captured, value.__defaults__)
        )
    if dataclasses.is_dataclass(value) and not isinstance(value, type):
        return fingerprint([getattr(value, field.name) for field in dataclasses.fields(value)])
    if isinstance(value, dict):
        return fingerprint(list(value.items()))
    if isinstance(value, (set, frozenset)):
        return fingerprint(sorted(map(fingerprint, value)))
    if isinstance(value, (list, tuple)):
        return "(" + ",".join(map(fingerprint, value)) + ")"
    return repr(value)


@functools.cache
def _source_digest(module_name):
    """Covers the module and every module of ours that it imports from, however indirectly."""
    sources, waiting = {}, [sys.modules[module_name]]
    while waiting:
        module = waiting.pop()
        file = getattr(module, "__file__", None)
        if not file or module.__name__ in sources or TOOLS not in Path(file).resolve().parents:
            continue
        sources[module.__name__] = Path(file).read_bytes()
        # A package's attributes are whichever submodules happen to be loaded, not what it depends on.
        if not hasattr(module, "__path__"):
            waiting += [
                value if inspect.ismodule(value) else sys.modules.get(getattr(value, "__module__", None))
                for value in vars(module).values()
            ]
    return digest(*(sources[name] for name in sorted(sources)))
