/*
 * Shows the album as a row of eight slots that slides from page to page, with a popup for the
 * clicked picture. Pages numbered below GirlCount belong to characters, and the pin-up pages start
 * at GirlCount. InitPage chooses the page and starts the package reads, LoadPage fills the slots
 * and runs again when the reads are done, and a click goes through InitPopup to the popup. Answers
 * that come late are checked against pageRequest or pictureRequest. LoadPinups fills AwardedImages
 * on its own, apart from the paging.
 */
#include "romance/album/Album.h"

#include "content/packages/AssetBundleManager.h"
#include "content/packages/SpriteFromPackage.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/hub/Utilities.h"
#include "core/save/Settings.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/motion/Easings.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "presentation/widgets/ButtonFeedback.h"
#include "romance/ProgressRequests.h"
#include "romance/album/Kiss.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

Ref<Album> Album::Current()
{
    return TheOnly<Album>("Popups/Memory Album");
}

using Translations::GetTranslation;

namespace
{

// The row that shows the page, and the copy of it that slides out.
constexpr std::string_view ShownRow = "Dialog/Slider Mask/Images 1";
constexpr std::string_view LeavingRow = "Dialog/Slider Mask/Images 2";
// In each slot: him, laid over a date picture.
constexpr std::string_view ThumbnailOverlay = "Girl Overlay";
constexpr float SlideDistance = 1100;
constexpr float SlideSeconds = 0.5f;
constexpr int MostPinupPages = 6;
constexpr Vec2 UnlockedSlotSize{185, 86};
constexpr Vec2 LockedSlotSize{202, 98};

// An index outside the list gives null, which ShowSlot then shows as a locked slot.
SpritePtr SpriteAt(const std::vector<SpritePtr>& sprites, int index)
{
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

} // namespace

bool Album::IsOpen()
{
    return Album::Current()->GetNode().ActiveSelf();
}

void Album::Describe(Fields& fields)
{
    fields("UnknownPicture", UnknownPicture);
    fields("ReminisceButton", ReminisceButton);
    fields("NameText", NameText);
    fields("AlbumPopup", AlbumPopup);
    fields("GirlOverlay", GirlOverlay);
}

void Album::Awake()
{
    for (int slot = 0; slot < PicturesPerPage; ++slot)
    {
        const Node& node = At(ShownRow).Child(slot);
        // The image is captured rather than its sprite, since the sprite changes with each page
        // and must be read at the click.
        node.Get<Button>()->OnClick.AddListener(
            this, [this, slot, image = node.Get<Image>()] { OnSlotClicked(*image, slot); });
    }
}

void Album::Update()
{
    // The clock loses 0.2 for a frame of 0.1 seconds. The lower bound makes the last step land on
    // exactly 0, where SlideTo hides the leaving row.
    if (currentTime > 0)
        SlideTo(std::max(0.0f, currentTime - Clock::DeltaTime() / SlideSeconds));
}

void Album::SlideTo(float time)
{
    currentTime = time;
    // On a turn forward startingPosition is 1100. At time 1 the new row stands at 1100 and the
    // leaving one at 0; at time 0 they stand at 0 and -1100. A turn back mirrors this with -1100.
    const float x = startingPosition * (1 - JuicyTansyEasings::Cubic::InOut(1 - time));
    At(ShownRow).SetAnchoredPosition({x, 0});
    At(LeavingRow).SetAnchoredPosition({x - startingPosition, 0});
    At(LeavingRow).SetActive(time > 0);
}

void Album::OnDisable()
{
    // Reads still under way become stale here. Otherwise their LoadPage would activate the album
    // again after the player closed it.
    ++pageRequest;
    SlideTo(0);
    ClearRow(At(ShownRow));
    ClearRow(At(LeavingRow));
}

int Album::GirlCount()
{
    // Counted at first use, with -1 for not yet counted, and then kept, because the numbers of the
    // pin-up pages start from it.
    if (girlCount < 0)
        girlCount = static_cast<int>(GameState::currentState->At("Girls").GetAllInChildren<Girl>(true).size());
    return girlCount;
}

Ref<Girl> Album::ShownGirl()
{
    // Null on a pin-up page, which is how the callers tell it from a character's page.
    return shownPage < GirlCount() ? Girl::FindGirl(static_cast<GirlName>(shownPage)) : nullptr;
}

void Album::AddPage(int page)
{
    // Keeps the list ascending and without duplicates, so a page added on every load is still
    // listed once.
    const auto place = std::ranges::lower_bound(pages, page);
    if (place == pages.end() || *place != page)
        pages.insert(place, page);
}

// Every page up to the last with an unlocked pin-up is listed, so that the numbers stay put.
void Album::AddPinupPages()
{
    // If pin-up 17 is the last unlocked, 17 / 8 + 1 lists three pages, even when the second has
    // nothing unlocked. Passing page 0 with a pin-up number above 7 works because IsPinupUnlocked
    // just adds the two up.
    int pageCount = 0;
    for (int pinup = 0; pinup < MostPinupPages * PicturesPerPage; ++pinup)
        if (IsPinupUnlocked(0, pinup))
            pageCount = pinup / PicturesPerPage + 1;
    for (int page = 0; page < pageCount; ++page)
        AddPage(GirlCount() + page);
}

void Album::InitPage0()
{
    InitPage(pages.empty() ? 0 : pages.front());
}

void Album::InitPage(int page)
{
    ProgressRequests::AwardPinups();
    // Has to come before LoadAlbumAssets, whose reads copy the new number, while reads for the
    // page before no longer match it.
    ++pageRequest;
    shownPage = std::max(0, page);
    const Ref<Girl> girl = ShownGirl();

    // The player may put a download off. The page shows what it can meanwhile, and closing it ends the wait.
    if (!girl || !GameState::AssetManager->IsCached(Format(PinupBundleFormat, ToLower(girl->Data->Name))))
        LoadPage();
    if (girl)
        LoadAlbumAssets(*girl, {this, &Album::LoadPage});
}

void Album::LoadPage()
{
    GetNode().SetActive(true);
    AddPinupPages();
    // currentPage is a position in the list, not a page number: with pages 0, 3 and 7 listed, page
    // 3 has position 1 and is labelled as page 2. A shown page that is not listed leaves the
    // position as it was.
    if (const auto position = std::ranges::find(pages, shownPage); position != pages.end())
        currentPage = static_cast<int>(position - pages.begin());

    if (shownPage < GirlCount())
        InitGirlPage();
    else
        InitMiscPage(shownPage - GirlCount());

    At<Label>("Dialog/Page Text").SetText(Format(GetTranslation("uielement_198", "Page {0}"), currentPage + 1));
    At<Button>("Dialog/Previous Button").SetInteractable(pages.size() > 1);
    At<Button>("Dialog/Next Button").SetInteractable(pages.size() > 1);
}

void Album::InitGirlPage()
{
    Node& row = At(ShownRow);
    for (int slot = 0; slot < StoryPictureCount; ++slot)
    {
        // Page 2, slot 1 gives picture 2 * 4 + 1 = 9, the number by which both the unlocked list
        // and AlbumSprites know it.
        const int picture = shownPage * StoryPictureCount + slot;
        ShowSlot(row, slot, Has(picture) ? SpriteAt(AlbumSprites(), picture) : nullptr);
    }
    // The four slots after the story pictures show dates 0 to 3.
    for (int date = 0; StoryPictureCount + date < PicturesPerPage; ++date)
    {
        const bool seen = Has(DatePictureId(shownPage, date));
        ShowSlot(row, StoryPictureCount + date, seen ? SpriteAt(Dates, date) : nullptr);
        if (seen)
            ShowDateThumbnail(date);
    }
    NameText->SetText(Translations::TranslateBoyName(static_cast<GirlName>(shownPage)));
}

void Album::InitMiscPage(int pinupPage)
{
    for (int slot = 0; slot < PicturesPerPage; ++slot)
    {
        const int pinup = pinupPage * PicturesPerPage + slot;
        // An unlocked pin-up still looks locked until LoadPinups has delivered its sprite.
        ShowSlot(At(ShownRow), slot, IsPinupUnlocked(pinupPage, slot) ? SpriteAt(AwardedImages, pinup) : nullptr);
    }
    NameText->SetText(GetTranslation("uielement_548", "Pin-Ups"));
}

// The thumbnail shows him on the date, as the full picture does.
void Album::ShowDateThumbnail(int dateIndex)
{
    const Ref<Girl> girl = ShownGirl();
    if (!girl)
        return;
    // The lambda copies the page's number when the image is asked for. The package is given back
    // before the check, so that a late one is released too.
    const auto show = [this, dateIndex, request = pageRequest](PackagePtr package, SpritePtr sprite) {
        GameState::AssetManager->UnloadBundle(package);
        if (request == pageRequest)
            ShowOverlay(At(ShownRow), StoryPictureCount + dateIndex, sprite);
    };
    girl->GetDateImage(dateIndex, {this, show});
}

void Album::ShowOverlay(Node& row, int slot, const SpritePtr& picture)
{
    Node& overlay = row.Child(slot).At(ThumbnailOverlay);
    overlay.Get<Image>()->SetSprite(picture);
    overlay.SetActive(picture != nullptr);
}

// Without a picture the slot is locked.
void Album::ShowSlot(Node& row, int slot, const SpritePtr& picture) const
{
    Node& node = row.Child(slot);
    // An overlay left by the page before must go, so ShowOverlay has to be called after ShowSlot
    // for the same slot.
    node.At(ThumbnailOverlay).SetActive(false);
    node.Get<Image>()->SetSprite(picture ? picture : UnknownPicture);
    node.SetSize(picture ? UnlockedSlotSize : LockedSlotSize);
    node.SetScale(1);
    node.Get<Button>()->SetTransition(picture ? Button::Transition::Tint : Button::Transition::None);
    node.Get<ButtonScale>()->SetEnabled(picture != nullptr);
    node.At("Frame").SetActive(picture != nullptr);
}

void Album::ClearRow(Node& row) const
{
    for (int slot = 0; slot < PicturesPerPage; ++slot)
        ShowSlot(row, slot, nullptr);
}

void Album::NextPage()
{
    TurnPage(1);
    Audio::Current()->PlayOnce(AudioFile::ClickOrSelect00);
}

void Album::PrevPage()
{
    TurnPage(-1);
    Audio::Current()->PlayOnce(AudioFile::ClickOrSelect01);
}

void Album::TurnPage(int direction)
{
    if (pages.empty())
        return;
    // The old pictures must be copied before InitPage overwrites the row, and startingPosition
    // must be set before SlideTo, which places both rows by it.
    SwapImages();
    startingPosition = SlideDistance * static_cast<float>(direction);
    SlideTo(1);
    const int count = static_cast<int>(pages.size());
    // Adding the count keeps the remainder from going negative: with three pages, a step back from
    // position 0 gives (0 - 1 + 3) % 3 = 2.
    currentPage = (currentPage + direction + count) % count;
    InitPage(pages[currentPage]);
}

// The page moves to the row that slides out, and leaves the other blank until the next page's pictures have come.
void Album::SwapImages()
{
    for (int slot = 0; slot < PicturesPerPage; ++slot)
    {
        const Node& shown = At(ShownRow).Child(slot);
        const SpritePtr& picture = shown.Get<Image>()->GetSprite();
        // The placeholder is turned back into null, or ShowSlot would give the locked slot the
        // size, frame and button of an unlocked one.
        ShowSlot(At(LeavingRow), slot, picture == UnknownPicture ? nullptr : picture);
        if (const Node& overlay = shown.At(ThumbnailOverlay); overlay.ActiveSelf())
            ShowOverlay(At(LeavingRow), slot, overlay.Get<Image>()->GetSprite());
    }
    ClearRow(At(ShownRow));
}

void Album::OnSlotClicked(const Image& image, int slot)
{
    // Asked for ahead of InitPopup, which sets a voice line from the same kind of bundle.
    if (const Ref<Girl> girl = ShownGirl(); girl && slot < StoryPictureCount && Settings::FullVoicesEnabled())
        Voiceover::Current()->PreloadBundle(Voiceover::BundleType::Album, girl->GetGirlName());
    InitPopup(image, slot);
    Audio::Current()->PlayOnce(AudioFile::HoverSelect3A);
}

void Album::InitPopup(const Image& image, int imageIndex)
{
    const SpritePtr picture = image.GetSprite();
    // A locked slot is known by its placeholder sprite. It opens nothing and leaves currentImage
    // alone.
    if (picture == UnknownPicture)
        return;

    currentImage = imageIndex;
    const Ref<Girl> girl = ShownGirl();
    // A pin-up page has no character, so its first four slots also skip the story branch, and
    // ShowDateArt returns at once for it. On a character's page, slot 5 leads to date 1.
    if (girl && imageIndex < StoryPictureCount)
    {
        OpenStoryPicture(picture, girl->GetGirlName(), imageIndex);
        return;
    }
    OpenPicture(picture, "", false, false);
    ShowDateArt(girl, imageIndex - StoryPictureCount);
}

void Album::OpenStoryPicture(const SpritePtr& picture, GirlName girl, int slot)
{
    std::string lineId;
    // These two moments have a line id, made of the character's name and a suffix. Met and Final
    // have none and offer the replay button instead.
    if (slot == Friendship || slot == FirstKiss)
        lineId = Utilities::ToFriendlyString(girl) + (slot == Friendship ? "_Friendship" : "_Kiss");
    Voiceover::Current()->SetVoiceover(Voiceover::BundleType::Album, lineId, girl);
    OpenPicture(picture, Kiss::StoryText(lineId), false, slot == Met || slot == Final);
}

void Album::InitDatePopup(Ref<Girl> girl, int dateIndex)
{
    OpenPicture(SpriteAt(Dates, dateIndex), "", true, false);
    ShowDateArt(girl, dateIndex);
}

void Album::OpenPicture(const SpritePtr& picture, const std::string& text, bool speedDate, bool canReminisce)
{
    // Drops date art still awaited for the picture before. ShowDateArt has to follow this call, as
    // it copies the new number and its overlay would be hidden here.
    ++pictureRequest;
    ReminisceButton->GetNode().SetActive(canReminisce);
    GirlOverlay->GetNode().SetActive(false);
    AlbumPopup->At(Kiss::AcceptButtonPath).SetActive(false);
    AlbumPopup->InitAlbum(picture, text, speedDate);
}

void Album::ShowDateArt(Ref<Girl> girl, int dateIndex)
{
    if (!girl)
        return;
    const auto show = [this, dateIndex, request = pictureRequest](PackagePtr package, SpritePtr sprite) {
        GameState::AssetManager->UnloadBundle(package);
        // The popup can be refilled without a new number, as OpenFinale does, so the picture
        // beneath is compared as well before the overlay goes on it.
        if (request != pictureRequest || AlbumPopup->KissImage->GetSprite() != SpriteAt(Dates, dateIndex))
            return;
        GirlOverlay->SetSprite(sprite);
        GirlOverlay->GetNode().SetActive(sprite != nullptr);
    };
    girl->GetDateImage(dateIndex, {this, show});
}

void Album::OpenFinale()
{
    const Ref<Girl> girl = ShownGirl();
    if (!girl)
        return;
    // Works from the slot that InitPopup stored. Slots other than Met and Final have nothing to
    // replay.
    if (currentImage == Met)
    {
        AlbumPopup->GetNode().SetActive(false);
        Girls::LaunchIntro(*girl, false);
    }
    else if (currentImage == Final && GameState::NSFW)
        AlbumPopup->InitNSFW(*girl);
    else if (currentImage == Final)
        AlbumPopup->Init(Transformation, FinalImage, girl->GetGirlName());
}

// Runs as a coroutine that waits for each picture before it asks for the next, so the packages are
// read one at a time.
AsyncTask Album::LoadPinups()
{
    if (!Universe::Rules().HasPinups)
        co_return;
    const Ref<GameState> hub = GameState::currentState;
    const std::vector<short> events = PinupEvents();
    // The list lives in the coroutine's frame, so the callbacks can fill it by reference across
    // the waits. The album first gets an empty list of the same length and receives the pictures
    // together at the end.
    std::vector<SpritePtr> pictures(events.size());
    Current()->AwardedImages = pictures;

    for (int i = 0; i < std::ssize(events); ++i)
    {
        // The running number is split into page and slot: 10 becomes page 1, slot 2. Locked
        // pin-ups are not loaded and stay null.
        if (!IsPinupUnlocked(i / PicturesPerPage, i % PicturesPerPage))
            continue;
        const EventData& event = Universe::Events[events[i]];
        const std::string package = "lte_data/" + event.AssetBundleName + (GameState::NSFW ? "_nsfw" : "");
        const std::string picture = event.PathName + (GameState::NSFW ? "NSFW" : "");
        const Callback<SpritePtr> keep{hub.Pointer(),
                                       [&pictures, i](SpritePtr sprite) { pictures[i] = std::move(sprite); }};
        co_await LoadSpriteAsync(package, picture, keep);
    }
    Current()->AwardedImages = std::move(pictures);
}

} // namespace heartwick
