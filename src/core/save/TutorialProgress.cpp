/*
 * Keeps the guide's chapter bits as a single int in PlayerPrefs.
 */
#include "core/save/TutorialProgress.h"

#include "core/save/PlayerPrefs.h"

namespace heartwick
{
namespace
{

constexpr const char* SavedKey = "Tutorial";

} // namespace

TutorialProgress TutorialProgress::Saved()
{
    return TutorialProgress(PlayerPrefs::GetInt(SavedKey));
}

void TutorialProgress::Begin()
{
    // Overwrites the whole value, so bits of chapters seen earlier are cleared.
    PlayerPrefs::SetInt(SavedKey, static_cast<int>(GuideChapter::Begun));
}

bool TutorialProgress::MarkSeen(GuideChapter chapter)
{
    const int seen = PlayerPrefs::GetInt(SavedKey, static_cast<int>(GuideChapter::Begun));
    const int bit = static_cast<int>(chapter);
    if ((seen & bit) != 0)
        return false;
    // With no key saved, marking FirstBoy stores 0x1 | 0x200 = 0x201.
    PlayerPrefs::SetInt(SavedKey, seen | bit);
    return true;
}

} // namespace heartwick
