#pragma once

#include "content/backend/RequirementData.h"
#include "core/Prelude.h"

#include <map>

namespace heartwick
{

// Decides whether a popup of the event record may show now, and counts how often each popup showed. The counts are
// saved under "events.popupinfo", the same in every universe.
class EventDataResolver
{
public:
    static constexpr const char* POPUP_INFO_SAVE_KEY = "events.popupinfo";

    struct PopupInfo
    {
        int shownCount = 0;
        DateTime shownAt;
    };

    static bool IsEventValid(const RequirementData* requirementData, std::string_view popupName);
    static void CountPopupAndSave(const std::string& assetName);
    static const std::map<std::string, PopupInfo>& PopupInformation();

    // The counts as their saved text, and back; damaged text gives none.
    static std::string ToJson(const std::map<std::string, PopupInfo>& popups);
    static std::optional<std::map<std::string, PopupInfo>> FromJson(std::string_view text);

private:
    static void LoadState();
    static void SaveState();
    static inline std::optional<std::map<std::string, PopupInfo>> popupInformation;
};

} // namespace heartwick
