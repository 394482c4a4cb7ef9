"""Packs the game's tables, dialogue sheets, event calendar and translations."""

import datetime
import itertools
from pathlib import Path

from builder.assets import ContentError, read_text

from . import dialogue

ASSETS = Path(__file__).resolve().parents[2] / "assets"
GAME_DATA = "universe/gamedata"
EVENT_DATA = "lte_data/data"

PLAIN_TABLES = (
    "Resources",
    "Gifts",
    "Hobbies",
    "Dates",
    "Jobs",
    "Stats",
    "Boys",
    "Cellphone",
    "Outfits_Mobile",
    "Achievements",
    "Credits",
    "PlatformAchievements",
    "UniverseRules",
)

# Saves remember events by id, so these dates and the themes' order must not change after release.
CALENDAR_START = datetime.date(2026, 12, 7)
CALENDAR_END = datetime.date(2037, 1, 1)
LONGEST_EVENT_DAYS = 14

# A language code that has no file of its own, and the file that serves it.
SHARED_LANGUAGES = {"es-MX": "es-ES"}


def read_table(name):
    """The rows of a table in assets/tables, header first."""
    path = ASSETS / "tables" / f"{name}.txt"
    rows = [line.split("`") for line in read_text(path).rstrip("\n").split("\n")]
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise ContentError(f"{path}:{number}: {len(row)} cells, but the header has {len(rows[0])}")
    return rows


def records(name):
    header, *rows = read_table(name)
    return [dict(zip(header, row)) for row in rows]


def table_text(rows):
    return "".join("`".join(str(cell) for cell in row) + "\n" for row in rows)


def scripts():
    return [dialogue.Script(row["Name"]) for row in records("Boys") if row["Id"]]


def localization_rows():
    """The guide's rows, followed by every character's introduction and milestones."""
    return read_table("Localizations") + [row for s in scripts() for row in s.story_rows()]


def event_rows():
    """The themes, back to back and over again until the calendar ends."""
    moment = ["Year", "Month", "Day", "Hour", "Minute"]
    rows = [
        ["Name", "Id", *("Start" + part for part in moment), *("End" + part for part in moment)]
        + ["Tokens", "FinishCost", "RewardType", "RewardAmount", "RewardSprite", "RewardText"]
        + ["RewardBoyId", "MissedText", "CostPerToken", "Picture", "Package"]
    ]
    start = CALENDAR_START
    for event_id, theme in enumerate(itertools.cycle(records("EventThemes"))):
        if start >= CALENDAR_END:
            return rows
        days, tokens, token_cost = (int(theme[key]) for key in ("Days", "Tokens", "CostPerToken"))
        if not 1 <= tokens <= days <= LONGEST_EVENT_DAYS:
            raise ContentError(
                f"EventThemes: {theme['Name']} must last from a day per token "
                f"to {LONGEST_EVENT_DAYS} days"
            )
        end = start + datetime.timedelta(days)
        rows.append(
            [theme["Name"], event_id, start.year, start.month, start.day, 0, 0]
            + [end.year, end.month, end.day, 0, 0, tokens, tokens * token_cost]
            + [theme["RewardType"], 1, "reward", theme["RewardText"], theme["RewardBoyId"]]
            + [theme["MissedText"], token_cost, theme["Picture"], theme["Package"]]
        )
        start = end


def collect_translations(out):
    files = {path.stem: path for path in sorted((ASSETS / "translations").glob("*.txt"))}
    files |= {code: files[source] for code, source in SHARED_LANGUAGES.items() if source in files}
    for code, path in files.items():
        out.text(f"lang/{code.lower()}", code, read_text(path))


def collect(out):
    for name in PLAIN_TABLES:
        out.text(GAME_DATA, name, table_text(read_table(name)))
    out.text(GAME_DATA, "Localizations", table_text(localization_rows()))
    for script in scripts():
        out.text(GAME_DATA, script.name, table_text(script.sheet_rows()))
    out.text(EVENT_DATA, "LTE_Tasks", table_text(read_table("LTE_Tasks")))
    out.text(EVENT_DATA, "LTE_Events_Mobile", table_text(event_rows()))
    collect_translations(out)
