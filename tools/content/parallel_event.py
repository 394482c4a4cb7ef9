"""Packs the parallel events: their universes, their art and their music.

Each event's own tables are in assets/pes/<folder>. Its hobbies, jobs, gifts, dates and characters follow the first
rows of the main game's, renamed for the event and scaled for a two-week weekend, so that their pace stays the one that
the main game's tables are tuned to. The small test events that the developer menu starts on a test device borrow the
look and the music of a real one, drawn into a package of their own with their own currency.
"""

import json
from dataclasses import dataclass, field

from builder.assets import ContentError

from . import dialogue, tables
from .synth import music

@dataclass(frozen=True)
class Event:
    """One parallel event: where its tables are, and how the main game's first rows are renamed for it."""

    folder: str
    hobbies: dict
    jobs: dict
    # Each character takes the love levels of a core character of the main game, whose block he follows.
    cast: tuple
    stats: dict
    song: str = ""
    palette: dict = field(default_factory=dict)
    # What its button on the characters screen shows, one of manor.EMBLEMS.
    emblem: str = "magnifier"
    # What its currency looks like, one of manor.CURRENCIES; its goals' reward icon is "reward_" and this name.
    currency: str = "clue"
    # The event whose colours, music and announcement picture this one takes in place of its own.
    borrows: "Event | None" = None

    @property
    def source(self):
        return tables.ASSETS / "pes" / self.folder

    @property
    def root(self):
        return f"universe/pes/{self.folder}"

    @property
    def art(self):
        return f"pes/{self.folder}"

    @property
    def look(self):
        return self.borrows or self


MANOR = Event(
    folder="murder_mystery",
    hobbies={"Baking": "Tea Pouring", "Swimming": "Corridor Running", "Puzzles": "Clue Hunting",
             "Dancing": "Ballroom Waltz"},
    jobs={"Candle Shop": "Manor Kitchen", "Tea Room": "Butler's Pantry", "Pet Salon": "Drawing Room"},
    cast=(("Rirezed", "Dado"), ("Albert", "Revuv"), ("Mac", "Zodav"), ("Vezuz", "Zor")),
    stats={
        "Rirezed": ["39", "31 October", "Hosting murder-mystery weekends", "AB", "Drawing Room", "Red herring",
                    "Pot of Honey", "Mystery novelist", "Wit", "171 cm"],
        "Albert": ["42", "10 August", "Polishing alibis", "A", "Butler's Pantry", "Cucumber sandwiches", "Soft Brush",
                   "Head butler", "Grace", "192 cm"],
        "Mac": ["28", "14 July", "Cooking for suspects", "O", "Manor Kitchen", "Yes", "Berry Basket", "Manor cook",
                "Warmth", "167 cm"],
        "Vezuz": ["29", "14 March", "Inventing lie detectors", "O", "Drawing Room", "Cinnamon sticks", "Tiny Umbrella",
                  "Inventor", "Stamina", "169 cm"],
    },
    song="manor",
    palette={},
    emblem="magnifier",
)

REGATTA = Event(
    folder="lantern_regatta",
    hobbies={"Baking": "Knot Tying", "Swimming": "Rowing", "Puzzles": "Chart Reading", "Dancing": "Deck Dancing"},
    jobs={"Candle Shop": "Lantern Dock", "Tea Room": "Sail Loft", "Pet Salon": "Harbour Café"},
    cast=(("Revuv", "Dado"), ("Zivavod", "Revuv"), ("Ace", "Zodav")),
    stats={
        "Revuv": ["26", "21 June", "Steering the lantern boat", "O", "Lantern Dock", "Fish tacos", "Shiny Pebble",
                  "Lifeguard", "Stamina", "181 cm"],
        "Zivavod": ["51", "2 May", "Telling tall tales at the helm", "B", "Sail Loft", "Chowder", "Crisp Apple",
                    "Ferry captain", "Warmth", "175 cm"],
        "Ace": ["31", "9 September", "Flying over the regatta", "A", "Harbour Café", "Peanuts", "Wild Daisy",
                "Stunt pilot", "Grace", "178 cm"],
    },
    song="regatta",
    palette={"#5B3A8C": "#2F6F9A", "#3F2A63": "#234A66", "#1F1430": "#10263A", "#E6DCF2": "#D8ECF7",
             "#9C2F4E": "#C2603A"},
    emblem="sailboat",
    currency="pennant",
)

# The test events, one for each layout of the story pages that depends on the event.
BUTLER = Event(
    folder="butler",
    hobbies=MANOR.hobbies,
    jobs=MANOR.jobs,
    cast=(("Albert", "Dado"), ("Viriro", "Revuv")),
    stats={
        "Albert": ["42", "10 August", "Teaching the perfect bow", "A", "Butler's Pantry", "Cucumber sandwiches",
                   "Soft Brush", "Head of the academy", "Grace", "192 cm"],
        "Viriro": ["30", "3 April", "Arranging the table flowers", "B", "Drawing Room", "Fresh salad", "Wild Daisy",
                   "Gardener", "Warmth", "165 cm"],
    },
    currency="crest",
    emblem="crest",
    borrows=MANOR,
)
FESTIVAL = Event(
    folder="festival",
    hobbies=REGATTA.hobbies,
    jobs=REGATTA.jobs,
    cast=(("Mac", "Dado"), ("Zud", "Revuv")),
    stats={
        "Mac": ["28", "14 July", "Judging the pie contest", "O", "Harbour Café", "Yes", "Berry Basket",
                "Festival cook", "Warmth", "167 cm"],
        "Zud": ["33", "8 November", "Running the noodle stall", "A", "Lantern Dock", "Noodles", "Crisp Apple",
                "Noodle chef", "Stamina", "180 cm"],
    },
    currency="ticket",
    emblem="ticket",
    borrows=REGATTA,
)
DUVUDIZOD = Event(
    folder="duvudizod",
    hobbies=MANOR.hobbies,
    jobs=MANOR.jobs,
    cast=(("Rizev", "Dado"), ("Dodadere", "Revuv")),
    stats={
        "Rizev": ["37", "12 February", "Counting stars instead of teeth", "O", "Drawing Room", "Soft cheese",
                  "Tiny Umbrella", "Dentist", "Warmth", "188 cm"],
        "Dodadere": ["45", "21 December", "Waiting for the comet", "AB", "Butler's Pantry", "Star-shaped biscuits",
                     "Pot of Honey", "Astronomer", "Wit", "172 cm"],
    },
    currency="stardust",
    emblem="stardust",
    borrows=MANOR,
)

EVENTS = (MANOR, REGATTA, BUTLER, FESTIVAL, DUVUDIZOD)
# The developer menu's trial of the story pages names a package of its own. Like the test events, it borrows its
# backdrop: the hall that Zud, whom the trial shows, stands in at the festival.
TEST_INTRO_PACKAGE = "pes/test_pes"
TEST_INTRO_BACKDROPS = {"intro": (FESTIVAL, "manor_hall")}
# The event is short: its characters ask for a tenth of the hearts and the money.
SCALE = 10
GIFT_COUNT = 12
DATES = ("Dinner", "BoatRide")
# What a main-game requirement becomes when the event has no such thing.
STAND_INS = {
    "Charm": "Grace", "Wisdom": "Wit", "Patience": "Warmth", "Courage": "Stamina",
    "Coaster": "BoatRide", "Carnival": "BoatRide", "Masquerade": "Dinner",
    "Odd Sock": "Wild Daisy", "Box of Truffles": "Berry Basket", "Mixtape": "Pot of Honey",
    "Towering Cake": "Snug Blanket", "Hat with Ear Holes": "Soft Brush", "Giant Teddy": "Tiny Umbrella",
    "Book of Poems": "Bubble Bath", "Mug of Cocoa": "Snug Blanket",
}
# What a requirement may name besides the event's own skills, jobs, gifts, dates and characters.
FIXED_REQUIREMENTS = {"Money", "MoneyConsumed", "Prestige", "PrestigeConsumed", "Diamond", "DiamondConsumed", "Heart"}
# Jobs of the main game that the events have none of stand for their last.
LATER_JOBS = ("Post Office", "Ferry Line", "Playhouse", "Flower Market", "Toy Factory", "Museum", "Town Hall")


def _own(event, name):
    path = event.source / f"{name}.txt"
    rows = [line.split("`") for line in path.read_text(encoding="utf-8").rstrip("\n").split("\n")]
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise ContentError(f"{path}:{number}: {len(row)} cells, but the header has {len(rows[0])}")
    return rows


def _rename(event, cell, names):
    if cell in LATER_JOBS:
        return list(event.jobs.values())[-1]
    return names.get(cell, STAND_INS.get(cell, cell))


def hobbies(event):
    header, *rows = tables.read_table("Hobbies")
    index = header.index("Name")
    renamed = event.hobbies
    return [header] + [row[:index] + [renamed[row[index]]] + row[index + 1:] for row in rows if row[index] in renamed]


def jobs(event):
    header, *rows = tables.read_table("Jobs")
    out, keep = [header], False
    for row in rows:
        if row[1]:
            keep = row[0] in event.jobs
            row = [event.jobs.get(row[0], row[0])] + row[1:]
        if keep:
            out.append(row)
    return out


def gifts():
    header, *rows = tables.read_table("Gifts")
    return [header] + rows[:GIFT_COUNT]


def dates():
    header, *rows = tables.read_table("Dates")
    return [header] + [row for row in rows if row[0] in DATES]


def boys(event):
    header, *rows = tables.read_table("Boys")
    names = {**event.jobs, **{source: own for own, source in event.cast}}
    out = [header]
    for number, (name, source) in enumerate(event.cast, 1):
        block = [row for row in rows if row[0] == source]
        for index, row in enumerate(block):
            row = [name, str(number) if index == 0 else ""] + row[2:]
            for cell in range(7, 13, 2):
                if row[cell]:
                    row[cell] = _rename(event, row[cell], names)
            row[6] = str(max(1, int(row[6]) // SCALE)) if row[6] else row[6]
            for cell in range(7, 13, 2):
                if row[cell] in ("Money", "MoneyConsumed") and row[cell + 1]:
                    row[cell + 1] = str(max(1, int(row[cell + 1]) // SCALE))
            out.append(row)
    return out


def check_requirements(event, universe):
    """A love level that asks for something the event lacks could never be passed."""
    known = set(FIXED_REQUIREMENTS)
    named = [tables.read_table("Resources")] + [universe[name] for name in ("Hobbies", "Gifts", "Dates", "Boys")]
    for header, *rows in named:
        known |= {row[header.index("Name")] for row in rows}
    known |= {row[0] for row in universe["Jobs"][1:] if row[1]}
    for row in universe["Boys"][1:]:
        for cell in range(7, 13, 2):
            if row[cell] and row[cell] not in known:
                raise ContentError(f"{event.root}: {row[0]}'s love level {row[4]} asks for \"{row[cell]}\", "
                                   "which the event does not have; give it a stand-in in STAND_INS")


def stats(event):
    header = tables.read_table("Stats")[0]
    return [header] + [[str(number), *event.stats[name], name] for number, (name, _source) in enumerate(event.cast, 1)]


def metadata(event):
    data = json.loads((event.source / "PesData.json").read_text(encoding="utf-8"))
    if data.get("version") != 0 or data.get("dataAssetBundleName") != event.art:
        raise ContentError(f"{event.source / 'PesData.json'}: a version 0 record whose art is in {event.art}")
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


def popup_picture(event):
    """The built-in picture of an event's announcement; an event that borrows its look shows its lender's."""
    return f"pes_popup_{event.look.folder}"


def _event_popup(event, data):
    """The announcement of an event: a countdown to its start, then the way in; and a note once its reward is won.
    Its words hold both before the event opens and while it is open."""
    return (
        f'<Node name="{data["name"]}" anchor="stretch" active="false">'
        '<Image solid="true" color="dim"/><BackButtonView/>'
        '<Node name="Parent" anchor="stretch"><Node name="Dialog" size="920 900"><Image sprite="dialog"/>'
        f'<Node name="Header" prefab="header" anchor="top" pos="0 52" text="{data["name"]}"/>'
        '<Node name="Picture" anchor="top" pos="0 -100" size="760 300">'
        f'<Image sprite="{popup_picture(event)}" keepAspect="true"/></Node>'
        '<Node name="Text" anchor="top" pos="0 -420" size="820 200">'
        '<Label style="body" key="pes_popup_text">A weekend of its own, with its own town, boys and goals. '
        'Your own game waits for you, just as it is.</Label></Node>'
        '<Node name="Have This" anchor="top" pos="0 -630" size="820 70" active="false">'
        '<Label style="body bold" color="mint-deep" key="pes_popup_have_this">You have won its boy already!</Label></Node>'
        '<Node name="Coming Soon" anchor="bottom" pos="0 70" size="520 112"><Image sprite="pill" color="lilac-pale"/>'
        '<CountdownBehaviour TimePostFix="true" HideSeconds="true" Format="Opens in {0}" TranslationKey="pes_popup_opens"/>'
        '<Node name="Text" anchor="stretch" margin="16 0"><Label style="heading" wrap="false"/></Node></Node>'
        '<Node name="Task Button" prefab="button" anchor="bottom" pos="0 70" size="420 112" color="rose" text="Enter"'
        ' key="store_pes_enter" active="false"/>'
        '<Node name="Close Button" prefab="close_button" onClick="Node.Hide(../../..)"/>'
        "</Node></Node></Node>"
    )


def _starter_pack(data):
    """The event's starter pack, as its special tab lists it while the first days last: what it holds, each with its
    picture (inside the event the diamond's inline picture is the event's currency), and its price on its button. The
    store writes the cash, the currency's kind and the price in."""
    return (
        '<Node name="Starter" anchor="top" pos="0 -20" size="1000 560" style="card">'
        f'<Node name="Title" anchor="top" pos="0 -40" size="900 80"><Label style="title" text="{data["name"]}"/></Node>'
        '<Node name="Text" anchor="top" pos="0 -130" size="880 110"><Label style="body" color="ink-soft" key="pes_starter_text">'
        'A head start: 1,000,000 cash, 10 of its currency, 5 time blocks and a faster weekend.</Label></Node>'
        '<Node name="Cash" anchor="top" pos="-300 -262" size="300 70">'
        '<Node name="Icon" anchor="left" size="64 70"><Label style="heading" wrap="false">&lt;sprite=2&gt;</Label></Node>'
        '<Node name="Amount" anchor="right" size="236 70"><Label style="heading left" color="mint-deep" wrap="false"/>'
        '<LocalizedNumber Number="1000000"/></Node></Node>'
        '<Node name="Hard Currency" anchor="top" pos="0 -262" size="300 110">'
        '<Node name="Amount" anchor="top" size="300 70"><Label style="heading" color="lilac-deep" wrap="false">'
        '&lt;sprite=4&gt; 10</Label></Node>'
        '<Node name="Type" anchor="bottom" size="300 40"><Label style="caption" wrap="false"/></Node></Node>'
        '<Node name="Time Blocks" anchor="top" pos="300 -262" size="300 70">'
        '<Node name="Amount" anchor="stretch"><Label style="heading" color="sky-deep" wrap="false">'
        '&lt;sprite=0&gt; 5</Label></Node></Node>'
        '<Node name="Countdown" anchor="bottom-left" pos="40 50" size="420 70">'
        '<CountdownBehaviour TimePostFix="true" HideSeconds="true" Format="Ends in {0}" TranslationKey="pes_starter_ends"/>'
        '<Node name="Text" anchor="stretch"><Label style="body bold left" color="gold-deep" wrap="false"/></Node></Node>'
        '<Node name="Button" anchor="bottom-right" pos="-40 40" size="300 100" style="pressable">'
        '<Image sprite="button-mint"/><Button/></Node>'
        '<Node name="Value (1)" anchor="bottom-right" pos="-56 53" size="268 83">'
        '<Label size="42" bold="true" color="on-mint" wrap="false"/></Node>'
        '<Node name="Unavailable" anchor="stretch" active="false"><Image sprite="rounded" color="white/0.8"/>'
        '<Node name="Text" anchor="stretch"><Label style="heading" key="pes_starter_over">This offer has ended.</Label></Node></Node>'
        "</Node>"
    )


def collect_event(out, event):
    data = metadata(event)
    root, art = event.root, event.art
    out.text(root, "PesData", json.dumps(data, indent=2), "json")
    out.text(root, "Resources", tables.table_text(tables.read_table("Resources")))
    universe = {"Hobbies": hobbies(event), "Jobs": jobs(event), "Gifts": gifts(), "Dates": dates(),
                "Boys": boys(event), "Stats": stats(event)}
    check_requirements(event, universe)
    for name, rows in universe.items():
        out.text(root, name, tables.table_text(rows))
    for name in ("Goals", "Tutorial", "Intros"):
        out.text(root, name, tables.table_text(_own(event, name)))
    # An event speaks only its own translations: the game's, with its own words for its currency, jobs and hobbies.
    sharers = {source: shared for shared, source in tables.SHARED_LANGUAGES.items()}
    for words in sorted((event.source / "localizations").glob("*.txt")):
        game = (tables.ASSETS / "translations" / words.name).read_text(encoding="utf-8").rstrip("\n")
        text = game + "\n\n" + words.read_text(encoding="utf-8")
        for code in filter(None, (words.stem, sharers.get(words.stem))):
            out.text(f"{art}_{code.lower()}", code.lower(), text)
    for name, _source in event.cast:
        out.text(root, name, tables.table_text(dialogue.Script(name).sheet_rows()))
    out.text(root, data["popupPrefab"] + " Mobile", _event_popup(event, data))
    out.text(root, data["bundlePopupPrefab"] + " Mobile",
             _template(data["currencyNamePlural"], "pes_bundle", "A faster weekend, and more to spend."))
    out.text(root, data["starterpackBundlePrefab"] + " Mobile", _starter_pack(data))

    from art import manor

    look = event.look
    for name, svg in manor.sprites(look.palette, event.emblem, event.currency).items():
        out.svg(art, name, svg)
    music.SONGS.setdefault(look.song, manor.song(look.song))
    out.sound(art, data["musicTrack"], music.loop, look.song)


def collect(out):
    from art import manor

    for event in EVENTS:
        collect_event(out, event)
        if not event.borrows:
            out.svg(None, popup_picture(event), manor.popup(event.emblem))
    for name, (event, backdrop) in TEST_INTRO_BACKDROPS.items():
        out.svg(TEST_INTRO_PACKAGE, name, manor.sprites(event.look.palette, event.look.emblem)[backdrop])
