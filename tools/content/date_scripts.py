"""Reads and checks the date scenes' scripts (assets/dialogue/dates), and makes each date's packages.

The reading follows the game's own (see docs/dialogue.md) and stops at the same faults with the same words; on top
of those it refuses what the game would take but the writer surely did not mean: a tag that the date doesn't read,
a key without English, an animation that the table lacks, and a label or multiselect tag that the format drops.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from builder.assets import ContentError

ROOT = Path(__file__).resolve().parents[2]
DATES = ROOT / "assets" / "dialogue" / "dates"
# The one list of the tags that the date acts on, kept beside the code that reads them.
LINE_TAGS = ROOT / "src" / "conversations" / "date" / "LineTags.h"
LINE_TAG = re.compile(r'^inline constexpr std::string_view \w+ = "([^"]+)";$', re.MULTILINE)
RESERVED = ("jump", "label", "multiselect")
# Control characters other than a tab and a carriage return: a damaged or binary file, not a script.
NOT_TEXT = re.compile(r"[\x00-\x08\x0a-\x0c\x0e-\x1f\x7f]")
TAG = re.compile(r"^\{(.+?)\}$")
SPEECH = re.compile(r"^\[(.+?)\]: ")
# Far deeper than any date is written; the game refuses a script past it.
MAX_RESPONSE_DEPTH = 50


class ScriptError(Exception):
    """A fault, with the 1-based line it is on when it has one."""

    def __init__(self, message, line=None):
        super().__init__(message)
        self.line = line


@dataclass
class Text:
    line: int
    key: str
    speaker: str = ""
    meta: dict = field(default_factory=dict)


@dataclass
class Node:
    texts: list
    responses: list = None
    multiselect: bool = False
    jump: str = ""


def _tabs(line):
    return len(line) - len(line.lstrip("\t"))


def _tag_parts(content):
    name, _, body = content.partition(" ")
    return name.lower(), body.strip()


def line_tags():
    """The names of the tags that the date reads."""
    names = LINE_TAG.findall(LINE_TAGS.read_text(encoding="utf-8"))
    if not names:
        raise ContentError(f"{LINE_TAGS}: no tag of a line is named here")
    return frozenset(names)


class _Reader:
    def __init__(self, source, known_tags=None):
        self.lines = source.split("\n")
        self.known_tags = known_tags
        self.at = 0
        self.labels = {}
        self.jumps = []
        self.nodes = []
        # Reserved tags that the format reads past: the writer meant them to do something.
        self.dropped = []

    def _skip_blank(self):
        while self.at < len(self.lines) and not self.lines[self.at].strip():
            self.at += 1

    def _tag(self, depth):
        self._skip_blank()
        if self.at >= len(self.lines) or _tabs(self.lines[self.at]) != depth:
            return None
        match = TAG.match(self.lines[self.at].strip())
        if not match:
            return None
        self.at += 1
        return (*_tag_parts(match[1]), self.at)

    def _meta(self, pending, name, body, line):
        if self.known_tags is not None and name not in self.known_tags:
            raise ScriptError(f"Unknown tag {name} on line {line}", line)
        if name in pending:
            raise ScriptError(f"Duplicate metadata key {name} on line {line}", line)
        pending[name] = body

    def node(self, depth):
        label, multiselect, pending = None, None, {}
        while tag := self._tag(depth):
            name, body, line = tag
            if name == "label":
                label = (body, line)
            elif name == "multiselect":
                multiselect = line
            elif name == "jump":
                raise ScriptError(f"Unexpected reserved meta tag jump, expected label or multiselect on line {line}", line)
            else:
                self._meta(pending, name, body, line)
        texts = self._texts(depth, pending)
        tag = self._tag(depth)
        if tag and tag[0] == "jump":
            if multiselect:
                raise ScriptError(f"Multiselect node cannot also contain a jump on line {tag[2]}", tag[2])
            node = Node(texts, None, False, tag[1])
            self._register(label, node)
            self.jumps.append((node, tag[1], tag[2]))
            return node
        if tag:
            self.dropped.append(tag)
        responses = self._responses(depth)
        if multiselect and not (texts and responses):
            raise ScriptError(f"Multiselect nodes must contain text and responses on line {multiselect}", multiselect)
        node = Node(texts, responses, multiselect is not None)
        self._register(label, node)
        return node

    def _texts(self, depth, pending):
        texts = []
        while True:
            self._skip_blank()
            if self.at >= len(self.lines):
                return texts
            line = self.lines[self.at]
            tabs = _tabs(line)
            if tabs < depth:
                return texts
            if tabs > depth:
                raise ScriptError(f"Invalid indentation on line {self.at + 1} while parsing dialogue text", self.at + 1)
            trimmed = line.strip()
            if tag := TAG.match(trimmed):
                name, body = _tag_parts(tag[1])
                if name in RESERVED:
                    return texts
                self._meta(pending, name, body, self.at + 1)
                self.at += 1
            elif speech := SPEECH.match(trimmed):
                number, words = self.at + 1, [trimmed[speech.end() :]]
                self.at += 1
                while self.at < len(self.lines) and self.lines[self.at].strip() and _tabs(self.lines[self.at]) == depth + 1:
                    words.append(self.lines[self.at].strip())
                    self.at += 1
                texts.append(Text(number, " ".join(words), speech[1], pending))
                pending = {}
            elif trimmed.startswith("{") and "}" not in trimmed:
                raise ScriptError(f"Unclosed tag on line {self.at + 1}", self.at + 1)
            else:
                if "voiceover" in pending:
                    raise ScriptError(f"Non-character text cannot contain voiceovers (on line {self.at + 1})", self.at + 1)
                if trimmed.startswith("- "):
                    return texts
                texts.append(Text(self.at + 1, trimmed, "", pending))
                pending = {}
                self.at += 1

    def _responses(self, depth):
        responses = []
        while True:
            self._skip_blank()
            if self.at >= len(self.lines):
                return responses
            line = self.lines[self.at]
            tabs = _tabs(line)
            if tabs < depth:
                return responses
            if tabs > depth:
                raise ScriptError(f"Invalid indentation on line {self.at + 1} while parsing dialogue response", self.at + 1)
            trimmed = line.strip()
            if not trimmed.startswith("- "):
                return responses
            if depth >= MAX_RESPONSE_DEPTH:
                raise ScriptError(f"Responses nested deeper than {MAX_RESPONSE_DEPTH} levels on line {self.at + 1}", self.at + 1)
            text = Text(self.at + 1, trimmed[2:])
            self.at += 1
            responses.append((text, self.node(depth + 1)))

    def _register(self, label, node):
        self.nodes.append(node)
        if not label:
            return
        if label[0] in self.labels:
            raise ScriptError(f"Duplicate node label {label[0]} on line {label[1]}", label[1])
        self.labels[label[0]] = node

    def read(self):
        for number, line in enumerate(self.lines, 1):
            if NOT_TEXT.search(line):
                raise ScriptError(f"Unreadable characters on line {number}", number)
        while True:
            self.node(0)
            if self.at >= len(self.lines):
                break
        for _node, target, line in self.jumps:
            if target.upper() != "END" and target not in self.labels:
                raise ScriptError(f"Invalid jump label {target} on line {line}", line)
        return self.nodes


def read_script(source, known_tags=None):
    """Every node of the script, and the reserved tags that it drops, as (name, body, line). With `known_tags`, any
    other tag is refused; without, it is kept, as the game keeps it."""
    reader = _Reader(source, known_tags)
    return reader.read(), reader.dropped


def all_texts(nodes):
    for node in nodes:
        yield from node.texts
        for response, _child in node.responses or ():
            yield response


def english_keys(path):
    keys = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip():
            key, _, text = line.partition(" ")
            if not text.strip() or key in keys:
                raise ContentError(f"{path}:{number}: a line is a key, a space and its English, once each")
            keys[key] = text
    return keys


def animation_ids(path):
    ids = set()
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip():
            continue
        cells = line.split("`")
        if len(cells) < 5 or not cells[0].strip() or cells[0] in ids:
            raise ContentError(f"{path}:{number}: a row is an id of its own, a note, a motion, an expression and a pose")
        ids.add(cells[0])
    return ids


def check(name):
    """The date's script, checked against its English and its animations; returns its texts."""
    script = DATES / f"{name}.txt"
    source = script.read_bytes()
    try:
        text = source.decode("utf-8")
    except UnicodeDecodeError as error:
        line = source[: error.start].count(b"\n") + 1
        raise ContentError(f"{script}:{line}: Unreadable characters on line {line}") from None
    try:
        nodes, dropped = read_script(text, line_tags())
    except ScriptError as error:
        raise ContentError(f"{script}:{error.line or 1}: {error}") from None
    for tag_name, _body, line in dropped:
        raise ContentError(f"{script}:{line}: this {tag_name} tag ends the node before it, and does nothing")
    english, animations = english_keys(DATES / f"{name}.en.txt"), animation_ids(DATES / f"{name}.animations.txt")
    texts = list(all_texts(nodes))
    for text in texts:
        if text.key not in english:
            raise ContentError(f"{script}:{text.line}: {text.key} has no English in {name}.en.txt")
        if "animation" in text.meta and text.meta["animation"] not in animations:
            raise ContentError(f"{script}:{text.line}: the animation {text.meta['animation']} is not in {name}.animations.txt")
        for number_tag in ("mood", "achievement"):
            if number_tag in text.meta and not re.fullmatch(r"[+-]?\d+", text.meta[number_tag]):
                raise ContentError(f"{script}:{text.line}: {number_tag} must be a whole number")
    return texts, english
