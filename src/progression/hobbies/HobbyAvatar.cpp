/*
 * Keeps the hobby viewer in step with the static ActiveHobby. Update compares it with shownHobby
 * on each frame, and on a difference ShowHobby redraws the texts and the gilding marks. A change
 * of language redraws them too.
 */
#include "progression/hobbies/HobbyAvatar.h"

#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "progression/activities/Activity.h"
#include "progression/hobbies/Hobby2.h"

namespace heartwick
{

void HobbyAvatar::UpdateGildState()
{
    const Node& viewer = GameState::currentState->At("Hobbies/Hobby Viewer");
    const bool busy = static_cast<bool>(ActiveHobby);
    viewer.At("Gilding FYI").SetActive(busy);
    viewer.At("HobbyViewer Overlay").SetActive(busy);
    // ActiveHobby may be empty, so busy must be tested before Gilded is read.
    viewer.At("HobbyViewer Overlay/Image/Diamond").SetActive(busy && ActiveHobby->Gilded);
    viewer.At("Idle Hint").SetActive(!busy);
}

void HobbyAvatar::Start()
{
    avatarImage = At<Image>("Hobby Viewer/Hobby Avatar");
    Translations::CurrentLanguage.AddListener(this, [this](int) { ShowHobby(); });
}

void HobbyAvatar::Update()
{
    if (ActiveHobby != shownHobby)
        ShowHobby();
    // A hobby without a first picture falls back on the idle pair.
    if (shownHobby && shownHobby->HobbySprite1)
        flipbook.Update(*avatarImage, shownHobby->HobbySprite1, shownHobby->HobbySprite2);
    else
        flipbook.Update(*avatarImage, Idle1, Idle2);
}

void HobbyAvatar::OnDisable()
{
    // With no hobby left to undo, the back key leaves the panel.
    LastToggledHobby = nullptr;
}

void HobbyAvatar::ShowHobby()
{
    // Taken over here, or Update would see a difference and restart the flipbook on every frame.
    shownHobby = ActiveHobby;
    flipbook.Restart();
    At<Label>("Hobby Viewer/HobbyViewer Overlay/Text")
        .SetText(shownHobby ? ToUpper(Translations::GetHobbyTitle(shownHobby->Data->Id)) : "Zzzz");
    At<Label>("Hobby Viewer/Boosted Stat")
        .SetText(shownHobby ? Format("+ {0}", Translations::TranslateSkill(shownHobby->Data->Id)) : "");
    UpdateGildState();
}

void HobbyAvatar::BackButtonToggleHobby()
{
    const Ref<Hobby2> hobby = LastToggledHobby;
    // The active hobby can be toggled without free time; another one needs enough of it.
    if (hobby && !hobby->AtMaxLevel() && (hobby == ActiveHobby || hobby->HasEnoughFreeTime()))
        hobby->ToggleHobby();
    else
        Activity::LeavePanel();
}

} // namespace heartwick
