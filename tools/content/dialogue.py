"""Turns the scripts in assets/dialogue into the sheets and story rows that the game reads.

A script is a list of sections, each a "[heading]" followed by one spoken line per line. What a
character's script leaves out comes from his temperament's, and then from shared/everyone.txt.
"""

import itertools
from pathlib import Path
from typing import NamedTuple

from builder.assets import ContentError, read_text

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "dialogue"
EXPRESSIONS = ("happy", "mad", "neutral", "shy", "tickle", "square")
MILESTONES = ("Friendship", "Kiss", "Human_Transform", "Love")


class Band(NamedTuple):
    """The sheet's tokens that one section fills, and the voice sounds that take turns with them."""

    tokens: list
    voices: str
    # The game draws from a pool at random, so its lines may repeat to fill it. In any other band
    # the place of a line gives its meaning.
    pool: bool = True


def span(first, last):
    return list(range(first, last + 1))


BANDS = {
    "talk adversary": Band(span(1, 5), "grumble hmm sad"),
    "talk acquaintance": Band(span(6, 10), "chat hmm ask"),
    "talk friend": Band(span(11, 16), "chat chat2 laugh"),
    "talk crush": Band(span(17, 24), "chat happy ask chat2"),
    "talk boyfriend": Band(span(25, 29), "happy love chat"),
    "talk lover": Band(span(30, 32) + span(78, 87), "love chat2 happy laugh"),
    "greetings": Band(span(33, 41), "grumble hmm hello hello hello happy happy love love", False),
    "greetings lover": Band(span(94, 98), "hello love"),
    "pokes": Band(span(42, 44), "surprise laugh laugh", False),
    "pokes lover": Band(span(88, 90), "laugh"),
    "gifts": Band(span(45, 50), "hmm surprise happy happy love love", False),
    "gifts lover": Band(span(91, 93), "love happy"),
    "dates": Band([57, 58, 51, 52, 53, 54, 55, 56, 59], "happy love", False),
    "level ups": Band(span(60, 77) + [116, 117], "hmm happy", False),
    "outfits": Band([115, 118, 125, 126] + span(140, 149) + [165, 166], "happy laugh", False),
    "talk birthday suit": Band(span(99, 107), "laugh happy"),
    "pokes birthday suit": Band(span(108, 111), "surprise laugh"),
    "greetings birthday suit": Band(span(112, 114), "hello"),
    "after Zoru": Band(span(119, 124), "ask hmm"),
}

# Sections that only some characters have.
OWN_BANDS = {
    "Zoru": {"about the others": Band(span(127, 139), "ask laugh", False)},
    "Zud": {
        "after Zedo": Band(span(155, 159), "grumble"),
        "after Fuyu": Band(span(160, 164), "ask"),
    },
    "Zedo": {
        "after Zud": Band(span(155, 159), "laugh"),
        "after Fuyu": Band(span(160, 164), "ask"),
    },
    "Fuyu": {
        "after Zud": Band(span(155, 159), "hmm"),
        "after Zedo": Band(span(160, 164), "hmm"),
    },
}

# The game draws on these further tokens for four characters.
LONGER_BANDS = {
    "Vezuz": {
        "talk acquaintance": [150],
        "talk friend": [151],
        "after Zoru": [152],
        "talk lover": [153, 154],
    },
    "Rizev": {
        "talk boyfriend": [150],
        "talk lover": [151],
        "greetings lover": [152],
        "after Zoru": [153, 154],
    },
    "Ace": {
        "talk acquaintance": [150],
        "talk friend": [151],
        "talk boyfriend": [152, 153],
        "greetings birthday suit": [154],
        "after Zoru": [155],
    },
    "Virevidozure": {
        "talk birthday suit": [150],
        "talk acquaintance": [151],
        "talk crush": [152],
        "talk boyfriend": [153],
        "talk lover": span(154, 157),
    },
}

STORY_SECTIONS = ("temperament", "intro", "intro again", "milestones")


def read_sections(path):
    if not path.is_file():
        raise ContentError(f"{path}: no such script")
    sections = {}
    lines = None
    for number, line in enumerate(read_text(path).splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            if line[1:-1] in sections:
                raise ContentError(f"{path}:{number}: {line} appears twice")
            lines = sections[line[1:-1]] = []
        elif lines is None:
            raise ContentError(f"{path}:{number}: a line before the first [heading]")
        elif "`" in line:
            raise ContentError(f"{path}:{number}: a backtick would split the line in two")
        else:
            lines += [part.strip() for part in line.split("|")]
    return sections


class Script:
    """Everything that one character says."""

    def __init__(self, name):
        self.name = name
        self.path = FOLDER / f"{name}.txt"
        self.bands = BANDS | OWN_BANDS.get(name, {})
        self.sections = read_sections(self.path)
        for shared in (self.lines("temperament", 1)[0], "everyone"):
            self.sections = read_sections(FOLDER / "shared" / f"{shared}.txt") | self.sections
        for heading in self.sections:
            if heading not in self.bands and heading not in STORY_SECTIONS:
                raise ContentError(f"{self.path}: unknown section [{heading}]")

    def lines(self, heading, count=None):
        lines = self.sections.get(heading)
        if not lines:
            raise ContentError(f"{self.path}: [{heading}] is missing or empty")
        if count is not None and len(lines) != count:
            raise ContentError(f"{self.path}: [{heading}] has {len(lines)} lines and needs {count}")
        return lines

    def sheet_rows(self):
        """The rows of the character's dialogue sheet, header first."""
        rows = []
        for heading, band in self.bands.items():
            tokens = band.tokens + LONGER_BANDS.get(self.name, {}).get(heading, [])
            lines = self.lines(heading, None if band.pool else len(tokens))
            if len(lines) > len(tokens):
                raise ContentError(f"{self.path}: [{heading}] has room for {len(tokens)} lines")
            spoken = zip(tokens, itertools.cycle(lines), itertools.cycle(band.voices.split()))
            rows += [[self.name, heading, token, line, voice] for token, line, voice in spoken]
        return [["Character", "Section", "Token", "Text", "Voice"]] + sorted(rows, key=lambda r: r[2])

    def story_rows(self):
        """His rows of the Localizations table: the introductions and the milestones."""
        rows = self.intro_rows("intro", "StoryIntro")
        if "intro again" in self.sections:
            rows += self.intro_rows("intro again", "Story2Intro")
        for milestone, line in zip(MILESTONES, self.lines("milestones", len(MILESTONES))):
            rows.append([f"{self.name}_{milestone}", line, "", "love"])
        return rows

    def intro_rows(self, heading, key):
        rows = []
        for number, line in enumerate(self.lines(heading), 1):
            expression, _, text = line.partition(": ")
            if expression not in EXPRESSIONS:
                raise ContentError(f"{self.path}: [{heading}] line {number} names no expression")
            picture = f"{self.name.lower()}_{expression}"
            rows.append([f"{self.name}_{key}{number}", text, picture, "chat"])
        return rows
