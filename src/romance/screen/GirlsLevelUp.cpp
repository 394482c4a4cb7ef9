/*
 * Takes the current character from an accepted level-up to the milestone picture that may follow.
 * The first accept on a ready character only sets DisplayFollowUp and redraws; the next one raises
 * the level and starts loading the milestone's pictures. Once they are loaded, LoadScene puts the
 * picture in the album, shows its popup unless popups are disabled, and announces a final picture.
 */
#include "romance/screen/Girls.h"

#include "core/data/LocalizationToken.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/Settings.h"
#include "romance/ProgressRequests.h"
#include "romance/RomanceSound.h"
#include "romance/album/Album.h"
#include "romance/album/Kiss.h"
#include "romance/character/Girl.h"
#include "romance/character/Milestones.h"

namespace heartwick
{
namespace
{

void ShowStoryPicture(Kiss& popup, const SpritePtr& picture, GirlName name, std::string_view lineSuffix)
{
    // The name with its suffix is the key for both the voice and the text. Without a matching line
    // the popup gets an empty text.
    const std::string id = Utilities::ToFriendlyString(name).append(lineSuffix);
    const LocalizationToken* line = Universe::Localizations.Find(id);
    RomanceSound::Speak(name, id);
    popup.Init(picture, line ? line->English : std::string());
}

void ShowMilestonePopup(const Girl& girl, Album::StoryPicture picture)
{
    const Album& album = *Album::Current();
    Kiss& popup = *album.AlbumPopup;
    if (picture == Album::Friendship)
        ShowStoryPicture(popup, album.FriendImage, girl.GetGirlName(), "_Friendship");
    else if (picture == Album::FirstKiss)
        ShowStoryPicture(popup, album.KissImage, girl.GetGirlName(), "_Kiss");
    else if (GameState::NSFW)
        popup.InitNSFW(girl);
    else
        popup.Init(album.Transformation, album.FinalImage, girl.GetGirlName());
}

} // namespace

void Girls::OnClickAccept()
{
    Girl::CheckZoruToggleArt();
    const Ref<Girl> girl = CurrentGirl;
    // Read once, before LevelUp changes the level that the answer depends on; the milestone step
    // below needs the earlier answer.
    const bool ready = girl && girl->IsReadyToLevel();
    if (ready && !girl->DisplayFollowUp)
    {
        girl->DisplayFollowUp = true;
        SetGirl();
        return;
    }

    if (ready)
        LevelUp(*girl);
    CheckPhoneUnlock();
    SetGirl();
    if (ready)
        BeginMilestone(*girl);
    ProgressRequests::CountAchievements();
}

void Girls::LevelUp(Girl& girl)
{
    if (girl.Love() == LoveLevel::Lover)
        OnLoverReached.Invoke(girl.GetGirlName());
    girl.DisplayFollowUp = false;
    // The advance comes before the steps below, because the label, the gauge and the milestone
    // check all read the new level.
    girl.AdvanceRelationship();
    girl.GetRequirements();
    girl.SetIcon();
    ShowLoveLevel(girl);
    UpdateRequirements(girl);
    UpdateHeartText();

    // After a milestone he greets when its popup closes.
    if (!MilestoneAt(girl.Love()) || Settings::PopupsDisabled())
        SetGirlInternal(girl, Interaction::Greeting);
}

void Girls::BeginMilestone(Girl& girl)
{
    const Milestone* milestone = MilestoneAt(girl.Love());
    if (!milestone)
        return;
    // The picture is earned even if its package never comes, or the player has moved on by then.
    Album::Add(Album::StoryPictureId(girl.GetGirlName(), milestone->Picture));
    // Loading may end after another character was selected, and LoadScene works on CurrentGirl, so
    // it must not run for the wrong one.
    const auto show = [this, &girl] {
        if (CurrentGirl == &girl)
            LoadScene();
    };
    GameState::currentState->StartTask(girl.LoadPinupAssets({&girl, show}));
}

void Girls::LoadScene()
{
    const Milestone* milestone = CurrentGirl ? MilestoneAt(CurrentGirl->Love()) : nullptr;
    if (!milestone)
        return;
    Album::Add(Album::StoryPictureId(CurrentGirl->GetGirlName(), milestone->Picture));
    if (!Settings::PopupsDisabled())
        ShowMilestonePopup(*CurrentGirl, milestone->Picture);
    // Outside the popup check, so listeners hear of the final picture even with popups disabled.
    if (milestone->Picture == Album::Final)
        OnFinalPicture.Invoke(*CurrentGirl);
}

void Girls::LaunchIntro(Girl& girl, bool firstMeeting)
{
    // Set before the event, so that its listeners already find the heart in place.
    if (firstMeeting)
        girl.SetHearts(1);
    OnIntroductionDue.Invoke(girl, firstMeeting);
}

} // namespace heartwick
