/*
 * Reads a tint from a small text resource and puts it on skeleton graphics; LoadBase fetches the
 * text and Parse interprets it.
 */
#include "conversations/date/SkeletonMaterial.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/storage/Resources.h"

namespace heartwick
{

std::optional<SkeletonMaterial> SkeletonMaterial::LoadBase()
{
    const auto text = Resources::LoadText("materials/SpineBaseMaterial.txt");
    return text ? Parse(*text) : std::nullopt;
}

// Blank lines and lines starting with # are skipped, but one unknown line or bad colour rejects
// the whole text. The last tint wins, and a text without one gives white.
std::optional<SkeletonMaterial> SkeletonMaterial::Parse(std::string_view text)
{
    SkeletonMaterial material;
    for (const std::string& line : Split(text, '\n'))
    {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#'))
            continue;
        if (!trimmed.starts_with("tint "))
            return std::nullopt;
        const auto tint = Color::FromHex(Trim(trimmed.substr(5)));
        if (!tint)
            return std::nullopt;
        material.Tint = *tint;
    }
    return material;
}

void SkeletonMaterial::ApplyTo(SkeletonGraphic& graphic) const
{
    graphic.Tint = Tint;
}

} // namespace heartwick
