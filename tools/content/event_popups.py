"""Packs the event record's popups. Each is a package "events/NAME" with the popup's scene text and its description.

A popup is written in assets/events/NAME/popup.xml as a scene node, with its labels and, on its buttons, the
authoring elements EventButtonCallback (callbacks, url) and ButtonAudioData (click, over, down). `serialize` takes
those out into the description, which the game reads when it shows the popup, so that a popup's words and actions
change without a new build.
"""

import json
import xml.etree.ElementTree as ElementTree

from builder.assets import ContentError

from . import tables

FOLDER = tables.ASSETS / "events"

TEXT_TYPE = "Quillmere.Events.TMProTextData"
AUDIO_TYPE = "Quillmere.Events.AudioData"
CALLBACK_TYPE = "EventButtonCallbackData"
CALLBACKS = {
    "None": 0, "DisableGO": 1, "ClickBundles": 2, "ClickDiamonds": 3, "OpenLTEPanel": 4, "OpenMobileStore": 5,
    "ClickLTEBundles": 6, "ClickPhoneFlingsBundles": 7, "ClickValueBundles": 8, "ClaimItem": 9, "ShowOfferWall": 10,
    "OpenPhoneFlingsPanel": 11, "OpenStoreOutfits": 12, "ClickBasicBundles": 13, "ShowTapjoyOfferWall": 15,
    "ArbitraryUrl": 16,
}
# The game's sound effects by number; 32 is none.
SOUNDS = {"ClickButton": 0, "Click2": 1, "Coins": 2, "None": 32}
ALIGNMENT = {"left": 1 + 512, "center": 2 + 512, "right": 4 + 512}


def _colour(text):
    text = text.lstrip("#")
    if len(text) not in (6, 8):
        raise ContentError(f"a popup's label needs a colour of the form #rrggbb, not {text}")
    channels = [int(text[i:i + 2], 16) / 255 for i in range(0, len(text), 2)]
    return channels + [1.0] * (4 - len(channels))


def _size(node):
    width, height = (float(part) for part in node.get("size", "100 100").split())
    return width, height


def _paths(node, prefix=""):
    for child in node.findall("Node"):
        path = prefix + child.get("name")
        yield path, child
        yield from _paths(child, path + "/")


def serialize(root, name):
    """The description of the popup below `root`, whose authoring parts it removes. A path met twice is an error."""
    seen = set()
    templates = []
    for path, node in _paths(root):
        if path in seen:
            raise ContentError(f"Found duplicate: {path} in the popup {name}")
        seen.add(path)
        for element in list(node):
            if element.tag == "EventButtonCallback":
                if node.find("Button") is None:
                    raise ContentError(f"Skipping serialization on: {path} of {name}, which has no button")
                container = {"OnClickCallbacks": [CALLBACKS[word.strip()] for word in element.get("callbacks").split(";")]}
                if element.get("url"):
                    container["DestinationUrl"] = element.get("url")
                templates.append({"PathFromParent": path, "ComponentType": CALLBACK_TYPE, "DataContainer": container})
            elif element.tag == "ButtonAudioData":
                container = {key: SOUNDS[element.get(attribute, "None")]
                             for key, attribute in (("OnMouseClick", "click"), ("OnMouseOver", "over"),
                                                    ("OnMouseDown", "down"))}
                templates.append({"PathFromParent": path, "ComponentType": AUDIO_TYPE, "DataContainer": container})
            elif element.tag == "Label":
                red, green, blue, alpha = _colour(element.get("color", "#4a2c4f"))
                size = float(element.get("size", "64"))
                width, height = _size(node)
                templates.append({"PathFromParent": path, "ComponentType": TEXT_TYPE, "DataContainer": {
                    "Text": element.get("text", ""), "FontSize": size, "AutoSize": False,
                    "MinSize": size / 2, "MaxSize": size, "ColorR": red, "ColorG": green, "ColorB": blue,
                    "ColorA": alpha, "AlignmentOptions": ALIGNMENT[element.get("align", "center")],
                    "SizeDeltaX": width, "SizeDeltaY": height}})
            else:
                continue
            node.remove(element)
    return {"BundleWithHash": f"events/{name}", "dataContainers": templates}


def collect(out):
    out.leave_on_server("events")
    for folder in sorted(path for path in FOLDER.iterdir() if path.is_dir()):
        name = folder.name
        root = ElementTree.fromstring((folder / "popup.xml").read_text(encoding="utf-8"))
        if root.get("name") != name:
            raise ContentError(f"{folder / 'popup.xml'}: the popup's node must be named {name}")
        description = serialize(root, name)
        out.text(f"events/{name}", name, json.dumps(description, indent=2), "json")
        out.text(f"events/{name}", name, ElementTree.tostring(root, encoding="unicode"))
