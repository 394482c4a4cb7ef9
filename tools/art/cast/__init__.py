"""The characters: one description of each man (`roster`), drawn as an animal (`pet`) or a hybrid or human (`man`)."""
