/*
 * Merges one event's times into another's and writes an event's data out as text for reading.
 */
#include "presentation/events/PesData.h"

#include "core/Prelude.h"

namespace heartwick
{

void PesData::OverrideData(const PesData& other)
{
    // A text of nothing but blanks counts as missing. The test trims, but the text is copied as it
    // stands.
    if (!Trim(other.endTime).empty())
        endTime = other.endTime;
    if (!Trim(other.startTime).empty())
        startTime = other.startTime;
    // Zero means not given: 48 replaces 72, while 0 leaves 72. An override thus can't set the
    // duration to zero.
    if (other.starterpackDurationHours != 0)
        starterpackDurationHours = other.starterpackDurationHours;
}

std::string PesData::ToString() const
{
    std::string text =
        fmt::format("ID: {}; Version: {}; Name: {}; Currency Name Plural: {}; Currency Name Singular: {}; "
                    "Start Time: {}; End Time: {}; Popup Prefab: {}; Primary Color: {}; Light Color: "
                    "{}; Dark Color: {}; Reward Icons: ",
                    id, version, name, currencyNamePlural, currencyNameSingular, startTime, endTime, popupPrefab,
                    primaryColor, lightColor, darkColor);
    if (!rewardIcons.empty())
    {
        text += "{\n";
        // The map is ordered, so the icons are listed by reward word, whatever their order in the
        // file.
        for (const auto& [word, sprite] : rewardIcons)
            text += fmt::format("\t{}: {}\n", word, sprite);
        text += "}\n";
    }
    else
        text += "<NULL> \n";
    // Assets, localizations and the achievement id are among the fields left out.
    return text + fmt::format("Starter Pack Duration: {} hours; Starter Pack Bundle Prefab: {}; Starter Pack Item ID: "
                              "{}; Music Track: {}",
                              starterpackDurationHours, starterpackBundlePrefab, starterpackItemId, musicTrack);
}

} // namespace heartwick
