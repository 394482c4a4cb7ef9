"""The phone chats, written in assets/phone/<Name>.txt and packed as the game's message sheets.

A chat file holds one element a line, in the order they arrive:

    5s > Hello?                       the contact writes, 5 seconds after the element before
    2m > Fine. || Oh. Suit yourself.  the text after "||" is shown instead when the player's last choice was reply 2
    1h > [Rur01]                      a picture, drawn by tools/content/phone_art.py
    1h > [Rur02 | Rur03]              the second picture is sent instead after reply 2
    0 ? Yes please | No thanks        the player answers with one of two replies
    0 ? Keep reading                  or with a single action
    0 < [Rur04]                       the player sends a picture
    ---                               a new conversation, which opens at its own unlock entry of Cellphone.txt
    @104 0 ? Pay him                  "@N" sets the element's id; the next ones count on from it

A delay is seconds, or a number with s, m, h or d; "hold" waits until the chat is opened again. The id of an
element is its row in the sheet unless set, and the translation keys of its texts follow it.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from builder.assets import ContentError

from .tables import ASSETS, GAME_DATA, records, table_text

CHATS = ASSETS / "phone"
CELLS = 12
HEADER = [
    "Id", "Reply1", "Reply1NSFW", "Message", "MessageNSFW", "Reply2", "Reply2NSFW",
    "Delay", "Override", "OverrideNSFW", "Alternate", "AlternateNSFW",
]  # fmt: skip
UNITS = {"": 1, "s": 1, "m": 60, "h": 3600, "d": 86400}
HOLD = -3
LINE = re.compile(r"^(?:@(\d+)\s+)?(\S+)\s+(>|\?|<)\s+(.+)$")
PICTURE = re.compile(r"^\[([A-Za-z0-9]+)(?:\s*\|\s*([A-Za-z0-9]+))?\]$")


@dataclass
class Chat:
    name: str
    rows: list = field(default_factory=list)
    pictures: list = field(default_factory=list)

    @property
    def sheet_name(self):
        return f"{self.name}_PF_SFW"


def _delay(text, where):
    if text == "hold":
        return HOLD
    match = re.fullmatch(r"(\d+)([smhd]?)", text)
    if not match:
        raise ContentError(f'{where}: "{text}" is no delay')
    return int(match[1]) * UNITS[match[2]]


def _row(element_id, **cells):
    row = [""] * CELLS
    row[0] = str(element_id)
    for index, value in cells.items():
        row[int(index[1:])] = value
    return row


def read_chat(name, path=None):
    path = path or CHATS / f"{name}.txt"
    if not path.exists():
        raise ContentError(f"Cellphone: {name} has no chat in {CHATS}")
    chat = Chat(name)
    next_id = 1
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        where = f"{path}:{number}"
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line == "---":
            if not chat.rows:
                raise ContentError(f"{where}: a chat cannot begin with a new conversation")
            chat.rows.append(_row(next_id, c1="-"))
            next_id += 1
            continue
        match = LINE.match(line)
        if not match:
            raise ContentError(f"{where}: expected a delay, then >, ? or <, then the text")
        explicit_id, delay, kind, text = match.groups()
        element_id = int(explicit_id) if explicit_id else next_id
        next_id = element_id + 1
        seconds = str(_delay(delay, where))
        if "`" in text:
            raise ContentError(f"{where}: a text cannot hold a backtick")
        if kind == "?":
            first, _, second = (part.strip() for part in text.partition("|"))
            chat.rows.append(_row(element_id, c1=first, c5=second, c7=seconds))
            continue
        picture = PICTURE.match(text)
        if kind == "<" and not (picture and not picture[2]):
            raise ContentError(f"{where}: the player sends one picture, as [{name}NN]")
        if picture:
            first, second = picture.groups()
            for sprite in filter(None, (first, second)):
                if not sprite.startswith(name) or not sprite[len(name) :].isdigit():
                    raise ContentError(f'{where}: the pictures of {name} are named "{name}01" onwards')
                chat.pictures.append(sprite)
            if kind == "<":
                chat.rows.append(_row(element_id, c1=f"Sprite:{first}", c7=seconds))
            elif second:
                chat.rows.append(_row(element_id, c7=seconds, c8=f"Sprite:{first}", c10=f"Sprite:{second}"))
            else:
                chat.rows.append(_row(element_id, c3=f"Sprite:{first}", c7=seconds))
            continue
        message, _, alternate = (part.strip() for part in text.partition("||"))
        if alternate:
            chat.rows.append(_row(element_id, c3=message, c7=seconds, c8=message, c10=alternate))
        else:
            chat.rows.append(_row(element_id, c3=message, c7=seconds))
    if not chat.rows or chat.rows[-1][1] == "-":
        raise ContentError(f"{path}: a chat must end with an element")
    return chat


def contacts():
    """The rows of Cellphone.txt that the game loads."""
    return [row for row in records("Cellphone") if row["Id"] and row["Enabled"] and row["UnlockType"] != "Locked"]


def chats():
    return [read_chat(row["Name"]) for row in contacts()]


def collect(out):
    for chat in chats():
        out.text(GAME_DATA, chat.sheet_name, table_text([HEADER] + chat.rows))
