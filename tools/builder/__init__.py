"""The content builder: collects assets, makes the missing ones, packs them and writes the manifest."""
