#!/usr/bin/env python3
"""Lists the keys that each language lacks, and fails on a translation that would garble its text."""

import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from string import Template

sys.dont_write_bytecode = True

from content import tables

ROOT = Path(__file__).resolve().parents[1]
ASSETS = ROOT / "assets"

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
TEXT = rf"(?:{LITERAL}\s*)+"
SHARED_KEY = r"ui(?:element)?_\w+"
# The ways in which the code writes a key beside its English. The first to find a key wins.
CODE_PATTERNS = [
    re.compile(rf'(?<=[({{])\s*(?P<text>{TEXT}),\s*"(?P<key>{SHARED_KEY})"'),
    re.compile(rf'"(?P<key>{SHARED_KEY})",\s*(?P<text>{TEXT})'),
    re.compile(rf'(?:Translation\(|{{)\s*"(?P<key>[a-z]+_\w+)",\s*(?P<text>(?="[^"]*[A-Z]){TEXT})'),
    re.compile(rf'(?P<text>{TEXT}),\s*"(?P<key>{SHARED_KEY})"'),
    re.compile(rf'"(?P<key>{SHARED_KEY})"(?P<text>)'),
]

# Runs of interface texts whose keys the code works out from a first number.
NUMBERED_TEXTS = {
    592: ["Dinner", "Boat Ride", "Coaster", "Carnival", "Masquerade"],
    803: ["Animated Pose", "Birthday Suit", "Boxers", "Butler Outfit", "Fox Form", "Hybrid Form", "Kimono Outfit"],
    810: ["Kigurumi Outfit", "Masquerade Outfit", "RPG Outfit", "Spooky Outfit", "Summer Outfit", "Pirate Outfit"],
}
CARD_COLUMNS = {"Birthday": 2, "Hobby": 3, "FavouriteJob": 6, "FavouriteFood": 8, "Occupation": 10}

PLACEHOLDER = re.compile(r"\{\d[^}]*\}|<[^<>]+>")


def code_texts():
    """Pairs of key and English. The English is empty where the code keeps the two apart."""
    for pattern in CODE_PATTERNS:
        for path in sorted((ROOT / "src").rglob("*.cpp")):
            for match in pattern.finditer(path.read_text(encoding="utf-8")):
                pieces = re.findall(LITERAL, match["text"])
                yield match["key"], "".join(piece[1:-1] for piece in pieces).replace('\\"', '"')


def defaults(prefab):
    return {param.get("name"): param.get("default", "") for param in prefab.findall("Param")}


def element_texts(element, parameters):
    attributes = {name: Template(value).safe_substitute(parameters) for name, value in element.attrib.items()}
    if "prefab" in attributes:
        prefab = ElementTree.parse(ASSETS / "prefabs" / f"{attributes['prefab']}.xml").getroot()
        inherited = parameters if element.tag == "Prefab" else {}
        yield from element_texts(prefab, defaults(prefab) | attributes | inherited)
    elif attributes.get("key"):
        text = attributes.get("text") or Template(element.text or "").safe_substitute(parameters)
        yield attributes["key"], text.strip().replace("\n", "\\n")
    elif attributes.get("TranslationKey") or attributes.get("FormatKey"):
        yield attributes.get("TranslationKey") or attributes["FormatKey"], attributes.get("Format", "")
    for child in element:
        yield from element_texts(child, parameters)


def scene_texts():
    # Prefabs are read alone too, because the code makes rows and tiles from them.
    for path in sorted((ASSETS / "scenes").rglob("*.xml")) + sorted((ASSETS / "prefabs").rglob("*.xml")):
        root = ElementTree.parse(path).getroot()
        # A key that ends in "_" is a stem, still waiting for a parameter.
        yield from (pair for pair in element_texts(root, defaults(root)) if not pair[0].endswith("_"))


def table_texts():
    for first, texts in NUMBERED_TEXTS.items():
        for number, text in enumerate(texts, first):
            yield f"uielement_{number}", text
    for hobby in tables.records("Hobbies"):
        yield f"hobby_{hobby['Id']}_0", hobby["Name"]
        yield f"hobby_{hobby['Id']}_1", hobby["Skill"]
    job, level = None, 0
    for row in tables.records("Jobs"):
        job, level = (row["Id"], 0) if row["Id"] else (job, level + 1)
        yield f"jobs_{job}_{level}", row["Name"]
    for gift in tables.records("Gifts"):
        yield f"gift_{gift['Id']}", gift["Singular"]
        for character, name in zip(gift["OverrideNameFor"].split(","), gift["OverrideNameSingular"].split(",")):
            if character:
                yield f"gift_{gift['Id']}_{character}", name
    for card in tables.records("Stats"):
        for column, number in CARD_COLUMNS.items():
            yield f"stats_{card['Id']}_{number}", card[column]
    for line in tables.records("Localizations"):
        yield line["Id"].lower(), line["English"]
    for achievement in tables.records("Achievements"):
        yield f"achievements_{int(achievement['Id']) - 1}_1", achievement["Description"]


def english_texts():
    english = {}
    for key, text in (*code_texts(), *scene_texts(), *table_texts()):
        english[key] = english.get(key) or text
    return english


def read_language(path, english):
    """The keys that a language file has, and its faults."""
    keys, faults = set(), []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        key, _, text = line.partition(" ")
        if not text.strip():
            faults.append(f"{path}:{number}: {key} has no text")
        elif key in keys:
            faults.append(f"{path}:{number}: {key} appears twice")
        elif english.get(key) and sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(english[key])):
            faults.append(f'{path}:{number}: the placeholders of {key} differ from those of "{english[key]}"')
        keys.add(key)
    return keys, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--english", action="store_true", help="print every key with its English instead")
    english = english_texts()
    if parser.parse_args().english:
        print("\n".join(f"{key} {text}" for key, text in english.items()))
        return
    all_faults = []
    for path in sorted((ASSETS / "translations").glob("*.txt")):
        keys, faults = read_language(path, english)
        missing = [f"{key} {text}" for key, text in english.items() if key not in keys]
        print(f"== {path.stem} lacks {len(missing)} of {len(english)}", *missing, sep="\n")
        all_faults += faults
    if all_faults:
        sys.exit("\n".join(all_faults))


if __name__ == "__main__":
    main()
