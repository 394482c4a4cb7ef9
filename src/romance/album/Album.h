#pragma once

#include "core/data/GirlName.h"
#include "engine/storage/Package.h"
#include "romance/requirements/Requirement.h"

namespace heartwick
{

class Girl;
class Kiss;

// The memory album. Its statics record which pictures are unlocked; the component shows them, eight to a page.
class Album : public Component
{
public:
    // The scene's own, or null.
    static Ref<Album> Current();
    // A character's story pictures, in the order in which they are unlocked.
    enum StoryPicture
    {
        Met,
        Friendship,
        FirstKiss,
        Final,
        StoryPictureCount
    };

    static constexpr int PicturesPerPage = 8;
    // {0} is the character's name in lower case.
    static constexpr std::string_view PinupBundleFormat = "{0}/{0}_pinups_mobile";
    static constexpr std::string_view NSFWPinupBundleFormat = "{0}/{0}_pinups_mobile_nsfw";

    // The ids of the unlocked story and date pictures. The characters rebuild it as they load.
    static inline std::vector<int> AlbumPictures;
    // By event id. Only the pin-ups of later characters have one.
    static inline std::map<short, DateTime> PinupReleaseDates;

    static constexpr int StoryPictureId(GirlName girl, int picture)
    {
        return RosterPosition(girl) * StoryPictureCount + picture;
    }

    static bool IsOpen();

    // Unlocks a story picture, or a character's picture of a date.
    static void Add(int picture);
    static void Add(Requirement::DateType date, const Girl& girl);
    static void AddDate(Requirement::DateType date, int girlIndex);
    void AddPicture(int picture);
    static void Clear() { AlbumPictures.clear(); }
    static int AlbumCount() { return static_cast<int>(AlbumPictures.size()); }

    // The story pictures by id. To bound its memory, it holds those of one character at a time.
    static std::vector<SpritePtr>& AlbumSprites();
    void SetupBoyPinups(const Package& bundle, GirlName girlName);
    void LoadAlbumAssets(const Girl& girl, Callback<> onSuccess);

    // The events that award a pin-up, in the album's order and without their reruns.
    static const std::vector<short>& PinupEvents();
    static void PopulateEventIDsForPinups();
    static int MaximumPinupCount() { return static_cast<int>(PinupEvents().size()); }
    static bool IsPinupUnlocked(int pinupPage, int image);
    // Loads the pictures of the unlocked pin-ups into the scene's album, tamer ones without the adult content. The hub
    // runs it.
    static AsyncTask LoadPinups();

    // A character's page has the number of his GirlName; the pin-up pages follow.
    void InitPage(int page);
    void InitPage0();
    void NextPage();
    void PrevPage();
    void InitPopup(const Image& image, int imageIndex);
    // Shows a date's picture over the romance screen, as speed dating does.
    void InitDatePopup(Ref<Girl> girl, int dateIndex);
    // Replays the story behind the open picture.
    void OpenFinale();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The pictures of the character whose package was read last.
    SpritePtr IntroImage, FriendImage, KissImage, FinalImage, Transformation;
    // By date index.
    std::vector<SpritePtr> Dates = std::vector<SpritePtr>(5);
    // By pin-up number; empty where it is locked.
    std::vector<SpritePtr> AwardedImages;

    SpritePtr UnknownPicture;
    Ref<Button> ReminisceButton;
    Ref<Label> NameText;
    Ref<Kiss> AlbumPopup;
    Ref<Image> GirlOverlay;

private:
    static int DatePictureId(int girlIndex, int dateIndex);
    static bool Has(int picture);

    int GirlCount();
    Ref<Girl> ShownGirl();
    void AddPage(int page);
    void AddPinupPages();
    void LoadPage();
    void InitGirlPage();
    void InitMiscPage(int pinupPage);
    void ShowSlot(Node& row, int slot, const SpritePtr& picture) const;
    void ShowDateThumbnail(int dateIndex);
    static void ShowOverlay(Node& row, int slot, const SpritePtr& picture);
    void ClearRow(Node& row) const;
    void OnSlotClicked(const Image& image, int slot);
    void OpenStoryPicture(const SpritePtr& picture, GirlName girl, int slot);
    void OpenPicture(const SpritePtr& picture, const std::string& text, bool speedDate, bool canReminisce);
    void ShowDateArt(Ref<Girl> girl, int dateIndex);
    void TurnPage(int direction);
    void SwapImages();
    void SlideTo(float time);
    void ReadPinups(std::string packageName, GirlName girlName, Callback<> onDone);

    static inline std::vector<short> eventIdsForPinups;

    // The page numbers that can be shown, ascending; the one that is, and its position among them.
    std::vector<int> pages;
    int shownPage = 0;
    int currentPage = 0;
    // The slot of the story picture in the popup.
    int currentImage = 0;
    int girlCount = -1;
    GirlName loadedGirl = GirlName::Unknown;
    // Count the requests, so that a package which comes after the player has moved on is dropped.
    int pageRequest = 0;
    int pictureRequest = 0;
    // The slide of a page: where it began, and its clock, which runs from 1 down to 0.
    float startingPosition = 0;
    float currentTime = 0;
};

} // namespace heartwick
