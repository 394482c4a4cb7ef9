"""Finished files by key. Several builds may share one cache, and deleting it is always safe."""

import fcntl
import multiprocessing
import os

from .assets import ContentError

# Forked workers inherit this list, so an asset's recipe never has to be pickled.
_work = []
# The workers' locks are semaphores, which the system keeps as files here; a sandbox may not let a build write there.
SEMAPHORE_FOLDER = "/dev/shm"


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def _make(index):
    cache, asset = _work[index]
    try:
        cache.store(asset.key, asset.make())
    except ContentError as error:
        raise ContentError(f"{asset.file}: {error}") from None


def _pool(jobs):
    context = multiprocessing.get_context("fork")
    try:
        # The pool's own locks would fail alike, with an error that names no file.
        context.Lock()
    except OSError as error:
        raise ContentError(
            f"{SEMAPHORE_FOLDER}: {error.strerror}; the workers that make the assets keep their locks there"
        ) from None
    return context.Pool(jobs)


class Cache:
    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def path(self, key):
        return self._folder / key[:2] / key

    def has(self, key):
        return self.path(key).exists()

    def read(self, key):
        return self.path(key).read_bytes()

    def store(self, key, data):
        write_atomically(self.path(key), data)

    def make_missing(self, assets, jobs):
        """Returns how many assets had to be made."""
        missing = {asset.key: asset for asset in assets if not self.has(asset.key)}
        if not missing:
            return 0
        with open(self._folder / "lock", "w") as lock:
            # Another build is likely making the very same files: wait for it, then look again.
            fcntl.flock(lock, fcntl.LOCK_EX)
            _work[:] = [(self, asset) for key, asset in missing.items() if not self.has(key)]
            # Music takes longest, so sounds start first.
            _work.sort(key=lambda item: not item[1].file.endswith(".wav"))
            with _pool(max(1, min(jobs, len(_work)))) as pool:
                return sum(1 for _ in pool.imap_unordered(_make, range(len(_work))))
