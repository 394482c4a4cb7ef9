/*
 * Turns the skeleton's JSON into data that is read-only once built, and evaluates the keyed values
 * in it. Reading goes bones, slots, animations, because each step turns names into indices that
 * the step before has registered. Whatever does not fit throws, so the posing code can use indices
 * and attachments without checking them again. Sample and ApplyEase do the work between keys when
 * an animation is applied.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine
{

namespace
{

using Json = nlohmann::json;

// The names are matched exactly, so "InOut" is refused.
const std::map<std::string_view, Ease> EaseNames{
    {"linear", Ease::Linear}, {"stepped", Ease::Stepped}, {"in", Ease::In}, {"out", Ease::Out}, {"inOut", Ease::InOut}};

// Only a missing key gives the fallback; a null or a text in its place throws.
float Number(const Json& object, const char* key, float fallback)
{
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (!found->is_number())
        throw SkeletonFormatError(fmt::format("\"{}\" must be a number", key));
    const double value = found->get<double>();
    // The limit applies to the number as written, before the caller multiplies it by the scale and
    // before it is narrowed to float.
    if (!std::isfinite(value) || std::abs(value) > 1e6)
        throw SkeletonFormatError(fmt::format("\"{}\" is out of range", key));
    return static_cast<float>(value);
}

// Unlike in Number, null counts as missing here.
std::string Text(const Json& object, const char* key, std::string fallback = {})
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return fallback;
    if (!found->is_string())
        throw SkeletonFormatError(fmt::format("\"{}\" must be a text", key));
    return found->get<std::string>();
}

const Json& Member(const Json& object, const char* key)
{
    // The empty object is static so that the returned reference outlives the call. It lets callers
    // loop over a missing section, or look inside one, without a check.
    static const Json empty = Json::object();
    const auto found = object.find(key);
    return found == object.end() ? empty : *found;
}

Color ReadColor(const std::string& hex, std::string_view where)
{
    // The file writes colours without the leading "#".
    const auto color = Color::FromHex("#" + hex);
    if (!color)
        throw SkeletonFormatError(fmt::format("{}: \"{}\" is no colour", where, hex));
    return *color;
}

Ease ReadEase(const Json& key)
{
    const std::string name = Text(key, "curve", "linear");
    const auto found = EaseNames.find(name);
    if (found == EaseNames.end())
        throw SkeletonFormatError(fmt::format("\"{}\" is no curve", name));
    return found->second;
}

// A missing section arrives as the empty object, whose size is 0, and passes.
void RefuseTooMany(const Json& list, std::size_t most, std::string_view what)
{
    if (list.size() > most)
        throw SkeletonFormatError(
            fmt::format("The skeleton has {} {}, more than the {} it may have", list.size(), what, most));
}

// The duration is only ever raised, to cover the latest key, so one animation can pass the same
// variable through all its timelines. The result is never empty and is in order of time, which
// Sample needs.
std::vector<Key> ReadKeys(const Json& list, const std::function<std::array<float, 4>(const Json&)>& values,
                          float& duration)
{
    if (!list.is_array() || list.empty())
        throw SkeletonFormatError("a timeline needs a list of keys");
    std::vector<Key> keys;
    for (const Json& key : list)
    {
        const float time = Number(key, "time", 0);
        // Equal times are allowed and make a jump: with keys at 0, 1 and 1, the value goes
        // straight to the last of them at time 1.
        if (time < 0 || (!keys.empty() && time < keys.back().Time))
            throw SkeletonFormatError("keys must be in order of time, from 0");
        keys.push_back({time, values(key), ReadEase(key)});
        duration = std::max(duration, time);
    }
    return keys;
}

} // namespace

// The share is clamped to 0 to 1. Halfway, In gives 0.125 and Out 0.875; InOut gives 0.0625 at a
// quarter and 0.9375 at three quarters, its halves meeting at 0.5.
float ApplyEase(Ease ease, float share)
{
    const float t = std::clamp(share, 0.0f, 1.0f);
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::Stepped:
        // This holds even at a share of 1, as Sample moves on to the next key once its time is
        // reached.
        return 0;
    case Ease::In:
        return t * t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOut:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

// The keys must not be empty and must be in order of time. Outside their range the first or last
// values are held.
std::array<float, 4> Sample(const std::vector<Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin())
        return keys.front().Values;
    if (next == keys.end())
        return keys.back().Values;
    const Key& from = *(next - 1);
    // The time is at or after the first key and strictly before the next, so the divisor is above
    // zero even where keys share a time. Linear keys of 10 at time 0 and 20 at time 2 give a share
    // of 0.25 and a value of 12.5 at time 0.5.
    const float share = ApplyEase(from.Curve, (time - from.Time) / (next->Time - from.Time));
    std::array<float, 4> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = from.Values[i] + (next->Values[i] - from.Values[i]) * share;
    return values;
}

// The pointer is into the slot's own map and lasts as long as the entry there.
const AttachmentData* SlotData::FindAttachment(std::string_view name) const
{
    const auto found = Attachments.find(name);
    return found == Attachments.end() ? nullptr : &found->second;
}

// Gives -1 for an unknown name, which callers test as below zero.
int SkeletonData::FindBone(std::string_view name) const
{
    const auto found = boneIndex.find(name);
    return found == boneIndex.end() ? -1 : found->second;
}

int SkeletonData::FindSlot(std::string_view name) const
{
    const auto found = slotIndex.find(name);
    return found == slotIndex.end() ? -1 : found->second;
}

// The pointer is into the data's list, so whoever keeps it must keep the data alive too.
const Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(animations, name, &Animation::Name);
    return found == animations.end() ? nullptr : &*found;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::shared_ptr<TextureAtlas> atlas,
                                                        float scale)
{
    try
    {
        // Errors that Read raises itself pass straight through; those of the JSON library are
        // turned into the same type below.
        return Read(json, std::move(atlas), scale);
    }
    catch (const Json::exception& error)
    {
        throw SkeletonFormatError(fmt::format("The skeleton does not fit its format: {}", error.what()));
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Read(std::string_view json, std::shared_ptr<TextureAtlas> atlas,
                                                       float scale)
{
    if (!atlas)
        throw SkeletonFormatError("The skeleton has no atlas");
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // refuses.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw SkeletonFormatError("The skeleton is no JSON object");
    RefuseTooMany(Member(root, "bones"), MaxBones, "bones");
    RefuseTooMany(Member(root, "slots"), MaxSlots, "slots");
    auto data = std::make_shared<SkeletonData>();
    data->atlas = std::move(atlas);

    for (const Json& bone : Member(root, "bones"))
    {
        BoneData read{Text(bone, "name")};
        // Everything else refers to bones by name, so a name must be present and unique to stand
        // for one index.
        if (read.Name.empty() || data->FindBone(read.Name) >= 0)
            throw SkeletonFormatError(fmt::format("Bone \"{}\" needs a name of its own", read.Name));
        if (const std::string parent = Text(bone, "parent"); !parent.empty())
        {
            // Only bones already read can be found, which forces parents to come first and rules
            // out cycles, a bone being its own parent included. Skeleton::UpdateWorldTransforms
            // depends on that order.
            read.Parent = data->FindBone(parent);
            if (read.Parent < 0)
                throw SkeletonFormatError(fmt::format("Bone \"{}\" comes before its parent \"{}\"", read.Name, parent));
        }
        // Only lengths take the scale; rotations and scale factors have no unit to convert.
        read.X = Number(bone, "x", 0) * scale;
        read.Y = Number(bone, "y", 0) * scale;
        read.Rotation = Number(bone, "rotation", 0);
        read.ScaleX = Number(bone, "scaleX", 1);
        read.ScaleY = Number(bone, "scaleY", 1);
        // The size before the push is the new bone's index, and the name has to be copied before
        // the bone is moved away.
        data->boneIndex.emplace(read.Name, static_cast<int>(data->bones.size()));
        data->bones.push_back(std::move(read));
    }
    if (data->bones.empty())
        throw SkeletonFormatError("The skeleton has no bones");

    for (const Json& slot : Member(root, "slots"))
    {
        SlotData read{Text(slot, "name")};
        if (read.Name.empty() || data->FindSlot(read.Name) >= 0)
            throw SkeletonFormatError(fmt::format("Slot \"{}\" needs a name of its own", read.Name));
        // A slot without a bone ends here too, because no bone can have an empty name.
        read.Bone = data->FindBone(Text(slot, "bone"));
        if (read.Bone < 0)
            throw SkeletonFormatError(fmt::format("Slot \"{}\" has no bone \"{}\"", read.Name, Text(slot, "bone")));
        read.Attachment = Text(slot, "attachment");
        read.Tint = ReadColor(Text(slot, "color", "ffffffff"), read.Name);
        // Attachments are not written inside the slot but in a section of their own, keyed by slot
        // name.
        for (const auto& [name, attachment] : Member(Member(root, "attachments"), read.Name.c_str()).items())
        {
            const std::string regionName = Text(attachment, "region", name);
            // The region pointer is into the atlas, which the data holds on to.
            const TextureAtlas::Region* region = data->atlas->FindRegion(regionName);
            if (!region)
                throw SkeletonFormatError(
                    fmt::format("Attachment \"{}\" has no part \"{}\" in the atlas", name, regionName));
            // Without a width or height the part's size in the atlas is used, and it is scaled as
            // well: 64 pixels at a scale of 0.5 become 32.
            read.Attachments[name] = {name,
                                      region,
                                      Number(attachment, "x", 0) * scale,
                                      Number(attachment, "y", 0) * scale,
                                      Number(attachment, "rotation", 0),
                                      Number(attachment, "width", region->Pixels.Size().x) * scale,
                                      Number(attachment, "height", region->Pixels.Size().y) * scale};
        }
        // This has to wait until the slot's attachments have been read.
        if (!read.Attachment.empty() && !read.FindAttachment(read.Attachment))
            throw SkeletonFormatError(fmt::format("Slot \"{}\" has no attachment \"{}\"", read.Name, read.Attachment));
        data->slotIndex.emplace(read.Name, static_cast<int>(data->slots.size()));
        data->slots.push_back(std::move(read));
    }

    for (const auto& [name, animation] : Member(root, "animations").items())
    {
        Animation read{name};
        for (const auto& [boneName, timelines] : Member(animation, "bones").items())
        {
            const int bone = data->FindBone(boneName);
            if (bone < 0)
                throw SkeletonFormatError(fmt::format("Animation \"{}\" moves no bone \"{}\"", name, boneName));
            // The fallbacks are the values that leave the setup pose as it is, 0 to add and 1 to
            // multiply, so a key may name just one axis.
            const auto add = [&](const char* key, BoneTimeline::Property what, float fallback, float lengthScale) {
                const auto found = timelines.find(key);
                if (found == timelines.end())
                    return;
                const bool single = what == BoneTimeline::Property::Rotate;
                read.Bones.push_back({bone, what,
                                      ReadKeys(
                                          *found,
                                          [&](const Json& key) -> std::array<float, 4> {
                                              // Only the first value of a rotation is used when it
                                              // is applied; the rest stay zero.
                                              if (single)
                                                  return {Number(key, "value", fallback)};
                                              return {Number(key, "x", fallback) * lengthScale,
                                                      Number(key, "y", fallback) * lengthScale};
                                          },
                                          read.Duration)});
            };
            add("rotate", BoneTimeline::Property::Rotate, 0, 1);
            // Translation is the one bone timeline that holds lengths, so it alone takes the
            // file's scale.
            add("translate", BoneTimeline::Property::Translate, 0, scale);
            add("scale", BoneTimeline::Property::Scale, 1, 1);
        }
        for (const auto& [slotName, timelines] : Member(animation, "slots").items())
        {
            const int slot = data->FindSlot(slotName);
            if (slot < 0)
                throw SkeletonFormatError(fmt::format("Animation \"{}\" changes no slot \"{}\"", name, slotName));
            if (const auto found = timelines.find("attachment"); found != timelines.end())
            {
                AttachmentTimeline timeline{slot};
                for (const Json& key : *found)
                {
                    const std::string shown = Text(key, "name");
                    // An empty name is allowed because it hides the slot. Other names must exist,
                    // or SetAttachment would refuse them during play.
                    if (!shown.empty() && !data->slots[slot].FindAttachment(shown))
                        throw SkeletonFormatError(fmt::format("Animation \"{}\" shows no attachment \"{}\" in \"{}\"",
                                                              name, shown, slotName));
                    timeline.Keys.emplace_back(Number(key, "time", 0), shown);
                    read.Duration = std::max(read.Duration, timeline.Keys.back().first);
                }
                read.Attachments.push_back(std::move(timeline));
            }
            if (const auto found = timelines.find("color"); found != timelines.end())
                read.Colors.push_back({slot, ReadKeys(
                                                 *found,
                                                 [&](const Json& key) {
                                                     const Color color =
                                                         ReadColor(Text(key, "color", "ffffffff"), slotName);
                                                     return std::array{color.R, color.G, color.B, color.A};
                                                 },
                                                 read.Duration)});
        }
        // A written duration can lengthen the animation but not cut it: with the last key at 1.2,
        // a duration of 1 gives 1.2 and one of 2 gives 2, holding the last values in between.
        read.Duration = std::max(read.Duration, Number(animation, "duration", 0));
        data->animations.push_back(std::move(read));
    }
    return data;
}

} // namespace engine
