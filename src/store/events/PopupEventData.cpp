/*
 * Reads a popup's JSON description and applies it to the node tree built from the package. Parse
 * checks only the outer shape and keeps each container's content as text; Deserialize later finds
 * the target node, maps the type name to a kind, and decodes the content as that kind's record.
 * Texts become new labels, sounds go to a ButtonAudio, and button actions become listeners that
 * call one EventPopupButtonProxy on the root. Containers are applied in the order of the
 * description, and applying a text waits a frame.
 */
#include "store/events/PopupEventData.h"

#include "content/backend/RecordJson.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "presentation/sound/Audio.h"
#include "presentation/widgets/ButtonFeedback.h"
#include "store/events/EventPopupButtonProxy.h"

namespace heartwick
{
namespace
{

// The names that the authoring side writes; nothing else is looked up.
constexpr std::pair<std::string_view, ContainerKind> ContainerNames[] = {
    {"Quillmere.Events.TMProTextData", ContainerKind::Text},
    {"Quillmere.Events.AudioData", ContainerKind::Audio},
    {"Quillmere.Events.EventButtonCallbackData", ContainerKind::ButtonCallback},
    {"EventButtonCallbackData", ContainerKind::ButtonCallback},
};

// The options are bits, so the horizontal and vertical parts are read separately from one number:
// 257 is 256 + 1, top and left; 1028 is 1024 + 4, bottom and right. Centre and middle are what
// remains when neither side's bit is set, so 514 and 0 both give centred text. If both side bits
// are set, left wins.
TextAlign HorizontalOf(int options)
{
    constexpr int Left = 1;
    constexpr int Right = 4;
    if (options & Left)
        return TextAlign::Left;
    return options & Right ? TextAlign::Right : TextAlign::Center;
}

TextVerticalAlign VerticalOf(int options)
{
    constexpr int Top = 256;
    constexpr int Bottom = 1024;
    if (options & Top)
        return TextVerticalAlign::Top;
    return options & Bottom ? TextVerticalAlign::Bottom : TextVerticalAlign::Middle;
}

// Takes its arguments by value because it is suspended for a frame and must not depend on the
// caller's objects.
AsyncTask ApplyText(TMProTextData data, Ref<Node> target)
{
    Label& label = target->Add<Label>();
    TextStyle style = label.Style();
    style.Size = data.FontSize;
    // The two flags are opposites: a box that grows to its text needs no shrinking, so AutoSize
    // turns Fit off.
    style.Fit = !data.AutoSize;
    style.MinSize = data.MinSize;
    style.Align = HorizontalOf(data.AlignmentOptions);
    style.VerticalAlign = VerticalOf(data.AlignmentOptions);
    label.SetStyle(style);
    label.SetColor({data.ColorR, data.ColorG, data.ColorB, data.ColorA});
    label.SetText(data.Text);
    co_await NextFrame{};
    // The popup may have been destroyed during the frame's wait.
    if (target)
        target->SetSizeDelta({data.SizeDeltaX, data.SizeDeltaY});
}

void ApplyAudio(const AudioData& data, Node& target)
{
    const Ref<Audio> audio = Audio::Current();
    Ref<ButtonAudio> sounds = target.Get<ButtonAudio>();
    // An existing ButtonAudio is reused, and all three of its sounds are overwritten; without a
    // current Audio they become null.
    if (!sounds)
        sounds = &target.Add<ButtonAudio>();
    const auto clip = [&](int number) { return audio ? audio->GetAudioClip(static_cast<AudioFile>(number)) : nullptr; };
    sounds->OnMouseClick = clip(data.OnMouseClick);
    sounds->OnMouseOver = clip(data.OnMouseOver);
    sounds->OnMouseDown = clip(data.OnMouseDown);
}

void ApplyCallbacks(const EventButtonCallbackData& data, Node& root, Node& target)
{
    const Ref<Button> button = target.Get<Button>();
    // Callbacks do not create a button: it must already be on the target node, or the container is
    // logged and dropped.
    if (!button)
    {
        Log::Error("No button present on: {}", target.Name());
        return;
    }
    // One proxy on the root serves all the popup's buttons, and being on the root is what lets
    // DisableGO hide the popup as a whole.
    Ref<EventPopupButtonProxy> proxy = root.Get<EventPopupButtonProxy>();
    if (!proxy)
        proxy = &root.Add<EventPopupButtonProxy>();
    if (data.DestinationUrl)
        proxy->DestinationURL = *data.DestinationUrl;
    // Each button keeps its own address, whichever was read last.
    const std::string url = data.DestinationUrl.value_or("");
    // One listener for each action, added in the listed order: 16, 1 opens the address and then
    // hides the popup. The number is not checked here, as OnButtonEvent ignores those it has no
    // case for. The captured Ref is tested at the press, when the proxy may be gone.
    for (const std::int32_t callback : data.OnClickCallbacks)
        button->OnClick.AddListener(proxy.Pointer(), [proxy, callback, url] {
            if (proxy)
                proxy->OnButtonEvent(static_cast<ButtonCallbackType>(callback), url);
        });
}

} // namespace

std::optional<ContainerKind> ContainerKindOf(std::string_view componentType)
{
    // The match is exact, including case and prefix.
    for (const auto& [name, kind] : ContainerNames)
        if (name == componentType)
            return kind;
    return std::nullopt;
}

std::optional<PopupEventData> PopupEventData::Parse(std::string_view json)
{
    const Wire::Json parsed = Wire::Parse(json);
    // Anything but a JSON object gives none, and HandlePopup then leaves the popup out.
    if (!parsed.is_object())
        return std::nullopt;
    PopupEventData data;
    if (const auto name = parsed.find("BundleWithHash"); name != parsed.end() && name->is_string())
        data.BundleWithHash = name->get<std::string>();
    const auto containers = parsed.find("dataContainers");
    // A description without a container list is still valid: the popup is shown just as it was
    // built.
    if (containers == parsed.end() || !containers->is_array())
        return data;
    for (const Wire::Json& entry : *containers)
    {
        if (!entry.is_object())
            continue;
        // Fields that are missing or not strings stay empty. Such an entry is kept, and
        // Deserialize logs it when its path or type leads nowhere.
        DataContainerTemplate each;
        if (const auto path = entry.find("PathFromParent"); path != entry.end() && path->is_string())
            each.PathFromParent = path->get<std::string>();
        if (const auto type = entry.find("ComponentType"); type != entry.end() && type->is_string())
            each.ComponentType = type->get<std::string>();
        // Kept as text, because which record it should be read as depends on ComponentType, which
        // is resolved only in Deserialize.
        if (const auto container = entry.find("DataContainer"); container != entry.end())
            each.DataContainer = Wire::Dump(*container);
        data.dataContainers.push_back(std::move(each));
    }
    return data;
}

AsyncTask PopupEventData::Deserialize(Ref<Node> root) const
{
    // Walks a copy, so that the loop does not rely on this object's list across the waits.
    for (const DataContainerTemplate& each : std::vector(dataContainers))
    {
        // Tested on every round, since the popup may be destroyed while a text is being applied.
        if (!root)
            co_return;
        // An empty path counts as not found; it does not stand for the root itself.
        const Ref<Node> target = each.PathFromParent.empty() ? nullptr : root->Find(each.PathFromParent);
        if (!target)
        {
            Log::Warning("No transform found for: {}", each.PathFromParent);
            continue;
        }
        const std::optional<ContainerKind> kind = ContainerKindOf(each.ComponentType);
        if (!kind)
        {
            Log::Warning("{} null or not a subclass of EventDataContainer. Path: {}", each.ComponentType,
                         each.PathFromParent);
            continue;
        }
        switch (*kind)
        {
        case ContainerKind::Text:
            // Awaited, so the label has its size before the next container is applied.
            if (const auto text = Wire::FromJson<TMProTextData>(each.DataContainer))
                co_await ApplyText(*text, target);
            else
                Log::Warning("{} could not be read. Path: {}", each.ComponentType, each.PathFromParent);
            break;
        case ContainerKind::Audio:
            if (const auto audio = Wire::FromJson<AudioData>(each.DataContainer))
                ApplyAudio(*audio, *target);
            else
                Log::Error("Not an actual AudioDataContainer");
            break;
        case ContainerKind::ButtonCallback:
            if (const auto callbacks = Wire::FromJson<EventButtonCallbackData>(each.DataContainer))
                ApplyCallbacks(*callbacks, *root, *target);
            else
                Log::Warning("{} could not be read. Path: {}", each.ComponentType, each.PathFromParent);
            break;
        }
    }
}

} // namespace heartwick
