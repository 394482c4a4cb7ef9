"""Packs the built-in parallel event, "Murder at Marrowby Manor": its universe, its art and its music.

The event's own tables are in assets/pes/murder_mystery. Its hobbies, jobs, gifts, dates and characters follow the
first rows of the main game's, renamed for the manor and scaled for a two-week weekend, so that their pace stays the
one that the main game's tables are tuned to.
"""

import json
from pathlib import Path

from builder.assets import ContentError

from . import dialogue, tables
from .synth import music

SOURCE = tables.ASSETS / "pes" / "murder_mystery"
ROOT = "universe/pes/murder_mystery"
ART = "pes/murder_mystery"

HOBBIES = {"Baking": "Tea Pouring", "Swimming": "Corridor Running", "Puzzles": "Clue Hunting", "Dancing": "Ballroom Waltz"}
JOBS = {"Candle Shop": "Manor Kitchen", "Tea Room": "Butler's Pantry", "Pet Salon": "Drawing Room"}
GIFT_COUNT = 12
DATES = ("Dinner", "BoatRide")

# Each of the event's characters takes the love levels of a core character of the main game, whose block he follows.
CAST = (("Rirezed", "Dado"), ("Albert", "Revuv"), ("Mac", "Zodav"), ("Vezuz", "Zor"))
# What a main-game requirement becomes when the event has no such thing.
STAND_INS = {
    "Charm": "Grace", "Wisdom": "Wit", "Patience": "Warmth", "Courage": "Stamina",
    "Post Office": "Drawing Room", "Ferry Line": "Butler's Pantry", "Playhouse": "Drawing Room",
    "Coaster": "BoatRide", "Carnival": "BoatRide", "Masquerade": "Dinner",
    "Odd Sock": "Wild Daisy", "Box of Truffles": "Berry Basket", "Mixtape": "Pot of Honey",
    "Towering Cake": "Snug Blanket", "Hat with Ear Holes": "Soft Brush", "Giant Teddy": "Tiny Umbrella",
    "Book of Poems": "Bubble Bath",
}
# The event is short: its characters ask for a tenth of the hearts and the money.
SCALE = 10
STATS = {
    "Rirezed": ["39", "31 October", "Hosting murder-mystery weekends", "AB", "Drawing Room", "Red herring",
                "Pot of Honey", "Mystery novelist", "Wit", "171 cm"],
    "Albert": ["42", "10 August", "Polishing alibis", "A", "Butler's Pantry", "Cucumber sandwiches", "Soft Brush",
               "Head butler", "Grace", "192 cm"],
    "Mac": ["28", "14 July", "Cooking for suspects", "O", "Manor Kitchen", "Yes", "Berry Basket", "Manor cook",
            "Warmth", "167 cm"],
    "Vezuz": ["29", "14 March", "Inventing lie detectors", "O", "Drawing Room", "Cinnamon sticks", "Tiny Umbrella",
              "Inventor", "Stamina", "169 cm"],
}


def _own(name):
    path = SOURCE / f"{name}.txt"
    rows = [line.split("`") for line in path.read_text(encoding="utf-8").rstrip("\n").split("\n")]
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise ContentError(f"{path}:{number}: {len(row)} cells, but the header has {len(rows[0])}")
    return rows


def _rename(cell, names):
    return names.get(cell, STAND_INS.get(cell, cell))


def hobbies():
    header, *rows = tables.read_table("Hobbies")
    index = header.index("Name")
    return [header] + [row[:index] + [HOBBIES[row[index]]] + row[index + 1:] for row in rows if row[index] in HOBBIES]


def jobs():
    header, *rows = tables.read_table("Jobs")
    out, keep = [header], False
    for row in rows:
        if row[1]:
            keep = row[0] in JOBS
            row = [JOBS.get(row[0], row[0])] + row[1:]
        if keep:
            out.append(row)
    return out


def gifts():
    header, *rows = tables.read_table("Gifts")
    return [header] + rows[:GIFT_COUNT]


def dates():
    header, *rows = tables.read_table("Dates")
    return [header] + [row for row in rows if row[0] in DATES]


def boys():
    header, *rows = tables.read_table("Boys")
    names = {**JOBS, **{source: event for event, source in CAST}}
    out = [header]
    for number, (name, source) in enumerate(CAST, 1):
        block = [row for row in rows if row[0] == source]
        for index, row in enumerate(block):
            row = [name, str(number) if index == 0 else ""] + row[2:]
            for cell in range(7, 13, 2):
                if row[cell]:
                    row[cell] = _rename(row[cell], names)
            row[6] = str(max(1, int(row[6]) // SCALE)) if row[6] else row[6]
            for cell in range(7, 13, 2):
                if row[cell] in ("Money", "MoneyConsumed") and row[cell + 1]:
                    row[cell + 1] = str(max(1, int(row[cell + 1]) // SCALE))
            out.append(row)
    return out


def stats():
    header = tables.read_table("Stats")[0]
    return [header] + [[str(number), *STATS[name], name] for number, (name, _source) in enumerate(CAST, 1)]


def metadata():
    data = json.loads((SOURCE / "PesData.json").read_text(encoding="utf-8"))
    if data.get("version") != 0 or data.get("dataAssetBundleName") != ART:
        raise ContentError(f"{SOURCE / 'PesData.json'}: a version 0 record whose art is in {ART}")
    return data


def _template(title, key, body):
    """A popup of the event, as the scene text that the game builds it from."""
    return (
        f'<Node name="{title}" prefab="titled_popup" title="{title}" key="{key}" active="false">'
        f'<Node name="Parent" anchor="stretch"><Node name="Dialog" size="920 640">'
        f'<Node name="Text" anchor="top" pos="0 -150" size="800 300">'
        f'<Label style="body" text="{body}"/></Node>'
        f"</Node></Node></Node>"
    )


def collect(out):
    data = metadata()
    out.text(ROOT, "PesData", json.dumps(data, indent=2), "json")
    out.text(ROOT, "Resources", tables.table_text(tables.read_table("Resources")))
    for name, rows in (("Hobbies", hobbies()), ("Jobs", jobs()), ("Gifts", gifts()), ("Dates", dates()),
                       ("Boys", boys()), ("Stats", stats())):
        out.text(ROOT, name, tables.table_text(rows))
    for name in ("Goals", "Tutorial", "Intros"):
        out.text(ROOT, name, tables.table_text(_own(name)))
    for name, _source in CAST:
        out.text(ROOT, name, tables.table_text(dialogue.Script(name).sheet_rows()))
    out.text(ROOT, data["popupPrefab"] + " Mobile",
             _template(data["name"], "pes1_popup", "The manor's doors are open. Will you solve the case?"))
    out.text(ROOT, data["bundlePopupPrefab"] + " Mobile",
             _template("Detective's Kit", "pes1_bundle", "Clues, time blocks and a faster weekend."))
    out.text(ROOT, data["starterpackBundlePrefab"] + " Mobile",
             _template("Starter Case", "pes1_starter", "A head start on the mystery."))

    from art import manor

    for name, svg in manor.sprites().items():
        out.svg(ART, name, svg)
    music.SONGS.setdefault("manor", manor.song())
    out.sound(ART, data["musicTrack"], music.loop, "manor")
