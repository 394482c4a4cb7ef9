#pragma once

#include "content/backend/WireRecord.h"
#include "core/Prelude.h"

namespace heartwick
{

// A label to add to a popup, as the popup's description gives it.
struct TMProTextData
{
    std::string Text;
    float FontSize = 64;
    // The box grows to the text instead of the text shrinking to the box.
    bool AutoSize = false;
    float MinSize = 32;
    float MaxSize = 64;
    float ColorR = 0, ColorG = 0, ColorB = 0, ColorA = 0;
    // A horizontal part (1 left, 2 centre, 4 right) plus a vertical part (256 top, 512 middle, 1024 bottom).
    std::int32_t AlignmentOptions = 0;
    float SizeDeltaX = 0, SizeDeltaY = 0;
    WIRE_FIELDS(WireRecord, Text, FontSize, AutoSize, MinSize, MaxSize, ColorR, ColorG, ColorB, ColorA,
                AlignmentOptions, SizeDeltaX, SizeDeltaY)
};

// The sounds of a popup's button, as numbers of the game's sound effects; 32 is none.
struct AudioData
{
    std::int32_t OnMouseClick = 32;
    std::int32_t OnMouseOver = 32;
    std::int32_t OnMouseDown = 32;
    WIRE_FIELDS(WireRecord, OnMouseClick, OnMouseOver, OnMouseDown)
};

// What a popup's button does, in order, and the address that its "open" action opens.
struct EventButtonCallbackData
{
    std::vector<std::int32_t> OnClickCallbacks;
    std::optional<std::string> DestinationUrl;
    WIRE_FIELDS(WireRecord, OnClickCallbacks, DestinationUrl)
};

// One thing to rebuild on the popup: a container of one of four kinds, at a path below the popup's root.
struct DataContainerTemplate
{
    std::string PathFromParent;
    std::string ComponentType;
    std::string DataContainer;
};

enum class ContainerKind
{
    Text,
    Audio,
    ButtonCallback,
};

// The four names by which a description may call its containers.
std::optional<ContainerKind> ContainerKindOf(std::string_view componentType);

// What to put on a popup's ready-made object: its texts, sounds and button actions.
struct PopupEventData
{
    std::string BundleWithHash;
    std::vector<DataContainerTemplate> dataContainers;

    // None for text that is not such a description.
    static std::optional<PopupEventData> Parse(std::string_view json);
    // Applies every template to the popup below `root`; one that fails is logged and the rest go on.
    AsyncTask Deserialize(Ref<Node> root) const;
};

} // namespace heartwick
