/*
 * Connects the requests declared in CastRequests to the characters' code, so that the askers need
 * not include it. Most answers are small adapters that turn a missing girl, screen or game state
 * into an empty result, a default or no action. The others point straight at existing functions.
 */
#include "romance/CastAnswers.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "presentation/CastRequests.h"
#include "romance/RomanceSound.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/requirements/UnlockTexts.h"
#include "romance/screen/Girls.h"

#include <algorithm>

namespace heartwick
{
namespace
{

// Searches the main universe, whereas IsCourted and TypeOf go through Universe::Boys(). A name
// found here may therefore be missing there.
std::optional<std::string> MainName(GirlName name)
{
    const BoyModel* boy = Universe::MainUniverse.Boys.Find(BoyIdOf(name));
    if (!boy)
        return std::nullopt;
    return boy->Name;
}

std::optional<GirlName> Current()
{
    if (!Girls::CurrentGirl)
        return std::nullopt;
    return Girls::CurrentGirl->GetGirlName();
}

// Names come in the order in which GetAllInChildren gives the girls, and locked ones are left out.
std::vector<GirlName> UnlockedUnder(const Node& node)
{
    std::vector<GirlName> names;
    for (const auto& girl : node.GetAllInChildren<Girl>(true))
        if (Girls::IsUnlocked(BoyIdOf(girl->GetGirlName())))
            names.push_back(girl->GetGirlName());
    return names;
}

std::optional<GirlName> ListedBy(const Node& entry)
{
    const auto girl = entry.Get<Girl>();
    if (!girl)
        return std::nullopt;
    return girl->GetGirlName();
}

bool IsCourted(GirlName name)
{
    return std::ranges::count(Universe::Boys(), name, &BoyModel::GirlName) > 0;
}

// A girl who isn't in the table counts as Core, so a caller can't tell the two cases apart.
GirlType TypeOf(GirlName name)
{
    const BoyModel* boy = Universe::Boys().Find(BoyIdOf(name));
    return boy ? boy->GirlType : GirlType::Core;
}

bool ScreenShowing()
{
    const Ref<Girls> screen = Girls::Current();
    return screen && screen->GetNode().ActiveSelf();
}

// The requirements are renewed first, and even when there is no screen, so that SetGirl runs after
// the renewal.
void Retranslate()
{
    Girls::ForceNewReqsCurrentGirl();
    if (const Ref<Girls> screen = Girls::Current())
    {
        screen->SetGirl();
        screen->UpdateHeartText();
    }
}

// Needs both a screen and a current girl; with either missing, nothing changes.
void ShowChosen()
{
    const Ref<Girls> screen = Girls::Current();
    if (screen && Girls::CurrentGirl)
        screen->SetGirl(*Girls::CurrentGirl);
}

void HideInteractions()
{
    if (const Ref<Girls> screen = Girls::Current())
        screen->HideInteractions();
}

// GetSprite is called for its effect alone and its result is dropped. ActiveGirls can hold empty
// entries, hence the test.
void ReloadPortraits()
{
    for (const auto& girl : Girl::ActiveGirls)
        if (girl)
            girl->GetSprite(SpriteType::Neutral);
}

void ReloadPinups()
{
    // The game state runs the loading task, so without one the request does nothing.
    if (const Ref<GameState> hub = GameState::currentState)
        hub->StartTask(Album::LoadPinups());
}

} // namespace

// Has to run before the first request that counts on an answer; RegisterRomance calls it ahead of
// registering its components.
void AnswerCastRequests()
{
    CastRequests::MainName.Answer(&MainName);
    CastRequests::Current.Answer(&Current);
    CastRequests::IsUnlocked.Answer(&Girls::IsUnlocked);
    CastRequests::UnlockedUnder.Answer(&UnlockedUnder);
    CastRequests::IsCourted.Answer(&IsCourted);
    CastRequests::TypeOf.Answer(&TypeOf);
    CastRequests::VoiceVolume.Answer(&RomanceSound::VoiceVolumeFactor);
    CastRequests::ListedBy.Answer(&ListedBy);
    CastRequests::UnlockRequirement.Answer(&Translations::GetGirlRequirement);
    CastRequests::ScreenShowing.Answer(&ScreenShowing);
    CastRequests::Retranslate.Answer(&Retranslate);
    CastRequests::ShowChosen.Answer(&ShowChosen);
    CastRequests::HideInteractions.Answer(&HideInteractions);
    CastRequests::ReloadPortraits.Answer(&ReloadPortraits);
    CastRequests::ReloadPinups.Answer(&ReloadPinups);
}

} // namespace heartwick
