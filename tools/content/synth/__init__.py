"""A small synthesiser: instruments, a mixing track, and the game's effects, music and voices."""
