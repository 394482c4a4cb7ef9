/*
 * Dresses the profile's avatar and fills the statistics summary. Hat, hair, extra and accessory
 * are layers that each hold the index of a chosen picture, or -1 for none. LoadState reads the
 * choices; Choose changes one, then refreshes the list's tints and the avatar, stores all the
 * layers and queues a save. UpdateStats rewrites the whole summary when it is toggled or the
 * language changes, while income and hearts also follow their own listeners from OnEnable to
 * OnDisable.
 */
#include "progression/profile/Skills.h"

#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/StoreRequests.h"
#include "presentation/sound/Audio.h"
#include "progression/hobbies/HobbyPanel.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

Ref<Skills> Skills::Current()
{
    return TheOnly<Skills>("Stats/Stats");
}

using NumberFormatter::ToPrefixedNumber;
using Translations::GetTranslation;

namespace
{

constexpr std::string_view GenderKey = "SkillGender";
constexpr float PictureScale = 0.755f;
constexpr Color ChosenTint = Color::FromBytes(57, 203, 237);
constexpr int SkipResetCost = 30;

} // namespace

double Skills::SumOfSkills()
{
    double sum = 0;
    for (const short id : Universe::Hobbies().Keys())
        sum += HobbyPanel::GetHobbyLevel(id);
    return sum;
}

// Some names differ from their members, such as "Avatar" for skillAvatar and
// "AccesoryCustomization" for accessory.Pictures, so renaming a member should leave its string
// alone.
void Skills::Describe(Fields& fields)
{
    fields("MaleButton", MaleButton);
    fields("FemaleButton", FemaleButton);
    fields("MaleAvatar", MaleAvatar);
    fields("FemaleAvatar", FemaleAvatar);
    fields("CustomizationPrefab", CustomizationPrefab);
    fields("Avatar", skillAvatar);
    fields("Hat", hat.Worn);
    fields("Hair", hair.Worn);
    fields("Extra", extra.Worn);
    fields("Accessory", accessory.Worn);
    fields("HatCustomization", hat.Pictures);
    fields("HairCustomization", hair.Pictures);
    fields("ExtraCustomization", extra.Pictures);
    fields("AccesoryCustomization", accessory.Pictures);
}

void Skills::OnEnable()
{
    GameState::TotalIncome.AddLateListener(this, &Skills::ShowIncome);
    GameState::HeartCount.AddLateListener(this, &Skills::ShowHearts);
    Translations::CurrentLanguage.AddListener(this, [this](int) { UpdateStats(); });
}

// The state is loaded first because the customization page ends by tinting the choices that are
// selected.
void Skills::Start()
{
    LoadState();
    ShowGender();
    InitCustomizationPage();
}

void Skills::OnDisable()
{
    GameState::TotalIncome.RemoveListeners(this);
    GameState::HeartCount.RemoveListeners(this);
    Translations::CurrentLanguage.RemoveListeners(this);
}

// With nothing stored, the avatar is the female one and wears nothing from the layers.
void Skills::LoadState()
{
    Gender = PlayerPrefs::GetInt(GenderKey, 1) == 1;
    for (Layer* layer : {&hat, &hair, &accessory, &extra})
        layer->Selection = PlayerPrefs::GetInt(layer->SaveKey, Layer::None);
    UpdateAvatar();
}

void Skills::StoreState() const
{
    PlayerPrefs::SetInt(GenderKey, Gender);
    for (const Layer* layer : {&hat, &hair, &accessory, &extra})
        PlayerPrefs::SetInt(layer->SaveKey, layer->Selection);
}

// Does nothing until the game state is initialized. The loaded selections are kept, and a later
// call, for example through Reset, puts them on.
void Skills::UpdateAvatar()
{
    if (!GameState::Initialized)
        return;
    skillAvatar->SetSprite(Avatar());
    for (Layer* layer : {&hat, &hair, &extra, &accessory})
        Wear(*layer);
}

void Skills::Wear(Layer& layer)
{
    // An index past the end falls back to the first picture: a stored 6 with four pictures becomes
    // 0. The size is signed, so None stays below it and is left alone, even for a layer without
    // pictures.
    if (layer.Selection >= std::ssize(layer.Pictures))
        layer.Selection = 0;
    const SpritePtr picture = layer.Selection < 0 || layer.Pictures.empty() ? nullptr : layer.Pictures[layer.Selection];
    Node& node = layer.Worn->GetNode();
    // Taking a layer off hides its node, and the old sprite stays on it unseen.
    node.SetActive(picture != nullptr);
    if (!picture)
        return;
    layer.Worn->SetSprite(picture);
    node.SetSize(picture->Size() * PictureScale);
    // Positions covers the first four pictures. A later one appears wherever the node already
    // stands.
    if (layer.Selection < std::ssize(layer.Positions))
        node.SetLocalPosition(layer.Positions[layer.Selection]);
}

void Skills::UpdateGender(bool gender)
{
    Gender = gender;
    UpdateAvatar();
    ShowGender();
    PlayerPrefs::SetInt(GenderKey, Gender);
    Audio::Current()->PlayOnce(AudioFile::Select);
    GameState::QueueSave();
}

// The button of the current choice is marked and switched off, so only the other one can be
// pressed.
void Skills::ShowGender()
{
    FemaleButton->SetInteractable(!Gender);
    FemaleButton->At("Selected").SetActive(Gender);
    MaleButton->SetInteractable(Gender);
    MaleButton->At("Selected").SetActive(!Gender);
}

// Meant to run once, from Start: another run would add a second set of buttons. Choices is filled
// in step with Pictures, so one index serves both, and UpdateSelection relies on that.
void Skills::InitCustomizationPage()
{
    for (Layer* layer : {&hair, &hat, &extra, &accessory})
        for (int picture = 0; picture < std::ssize(layer->Pictures); ++picture)
        {
            const Node& choice = CustomizationPrefab.Instantiate(At("Customization/Scroll Box/Content Panel"));
            choice.At<Image>("Item").SetSprite(layer->Pictures[picture]);
            // The layer is a member of this object, so its pointer stays good for as long as the
            // object does; the picture's index is copied.
            choice.Get<Button>()->OnClick.AddListener(this, [this, layer, picture] { Choose(*layer, picture); });
            layer->Choices.push_back(choice.Get<Image>());
        }
    UpdateSelection();
}

void Skills::Choose(Layer& layer, int picture)
{
    // Choosing the worn picture takes it off: with 2 selected, choosing 2 gives None and choosing
    // 1 gives 1.
    layer.Selection = layer.Selection == picture ? Layer::None : picture;
    UpdateSelection();
    UpdateAvatar();
    StoreState();
    GameState::QueueSave();
}

void Skills::UpdateSelection()
{
    // None equals no index, so a bare layer has all its choices in white.
    for (const Layer* layer : {&hair, &hat, &extra, &accessory})
        for (int picture = 0; picture < std::ssize(layer->Choices); ++picture)
            layer->Choices[picture]->SetColor(picture == layer->Selection ? ChosenTint : Color::White());
}

void Skills::ToggleSummary()
{
    Node& summary = At("Summary Popup");
    // Switched before UpdateStats, which picks "Hide Stats" or "View Stats" by whether the popup
    // is now active.
    summary.SetActive(!summary.ActiveSelf());
    UpdateStats();
}

void Skills::UpdateStats()
{
    const Node& summary = At("Summary Popup");
    const auto show = [&](std::string_view label, const std::string& pattern, std::int64_t total) {
        summary.At<Label>(label).SetText(Format(pattern, FormatGrouped(total, Translations::CultureContext)));
    };
    // Widened before the addition, so the sum is made in 64 bits.
    show("Timeblocks", Translations::statsTransTime, std::int64_t{FreeTime::TimeSlots()} + FreeTime::PurchasedTime());
    show("Girls", Translations::statsTransGirls, Girls::TotalUnlockedGirlCount());
    show("Dates", Translations::statsTransDates, GameState::DateCount);
    show("Gifts", Translations::statsTransGifts, GameState::GiftCount);
    ShowIncome(GameState::TotalIncome.Value());
    ShowHearts(GameState::HeartCount.Value());
    At<Label>("View Stats/Text")
        .SetText(summary.ActiveSelf() ? GetTranslation("uielement_566", "Hide Stats")
                                      : GetTranslation("uielement_148", "View Stats"));
}

void Skills::ShowIncome(double income)
{
    // A negative income is shown as zero.
    At<Label>("Summary Popup/Income")
        .SetText(Format(Translations::statsTransMoney, ToPrefixedNumber(std::max(0.0, income), true)));
}

void Skills::ShowHearts(std::int64_t hearts)
{
    // The largest 64-bit value is worded instead of printed as an exact number. Unlike the other
    // texts, the hearts text is a plain prefix and not a pattern with a placeholder.
    const bool countless = hearts == std::numeric_limits<std::int64_t>::max();
    const std::string total = countless ? "Too many to count!" : ToPrefixedNumber(static_cast<double>(hearts), true);
    At<Label>("Summary Popup/Hearts").SetText(Translations::statsTransHearts + " " + total);
}

void Skills::ClickSkipReset()
{
    StoreRequests::BuySkipReset(SkipResetCost);
}

} // namespace heartwick
