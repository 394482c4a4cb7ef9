#pragma once

#include "content/backend/WireRecord.h"

#include <map>
#include <string>
#include <vector>

namespace heartwick
{

// What a parallel event's "PesData.json" says about it. Its keys are the field names.
struct PesData
{
    std::string bundlePopupPrefab;
    std::string currencyNamePlural;
    std::string currencyNameSingular;
    // "yyyy-MM-dd HH:mm:ss", in UTC.
    std::string endTime;
    // Also the prefix of the event's saved names.
    std::string id;
    std::string name;
    std::string popupPrefab;
    std::string primaryColor;
    std::string lightColor;
    std::string darkColor;
    // From a goal's reward word to the sprite of its icon.
    std::map<std::string, std::string> rewardIcons;
    std::string startTime;
    float starterpackDurationHours = 0;
    std::string starterpackBundlePrefab;
    std::string starterpackItemId;
    std::string musicTrack;
    std::string dataAssetBundleName;
    std::string bottomNavColor;
    std::string bottomNavSelectedColor;
    std::string topBarSecondaryColor;
    std::string introBackgroundColor;
    // The colour of the texts on the characters screen's affection bar, which the event's art draws anew: a colour of
    // the theme, by name. Without one they keep the screen's own.
    std::string affectionTextColor;
    // Only 0 is read.
    int version = 0;
    std::vector<std::string> assets;
    int achievementId = -1;
    std::string finishpackItemId;
    // From a language code to the package of the event's texts.
    std::map<std::string, std::string> localizations;

    WIRE_FIELDS(WireRecord, bundlePopupPrefab, currencyNamePlural, currencyNameSingular, endTime, id, name, popupPrefab,
                primaryColor, lightColor, darkColor, rewardIcons, startTime, starterpackDurationHours,
                starterpackBundlePrefab, starterpackItemId, musicTrack, dataAssetBundleName, bottomNavColor,
                bottomNavSelectedColor, topBarSecondaryColor, introBackgroundColor, affectionTextColor, version, assets,
                achievementId, finishpackItemId, localizations)

    // Takes the other's times where it has them.
    void OverrideData(const PesData& other);
    std::string ToString() const;
};

} // namespace heartwick
