/*
 * Keeps the record of unlocked pictures and reads their sprites from packages. Story and date
 * pictures share one list of ids, while a pin-up's state is worked out from its event on each
 * question. LoadAlbumAssets sends one or two packages through ReadPinups, which has SetupBoyPinups
 * sort the sprites by file name and then calls the album back. The pin-up numbers are positions in
 * a sorted event list that is built at first use.
 */
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "romance/ProgressRequests.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"

namespace heartwick
{

namespace
{

// What a story picture's name contains, and where the picture goes. In the order of Album::StoryPicture.
constexpr std::pair<std::string_view, SpritePtr Album::*> StoryKinds[] = {{"introevent", &Album::IntroImage},
                                                                          {"friendevent", &Album::FriendImage},
                                                                          {"kissevent", &Album::KissImage},
                                                                          {"finalevent", &Album::FinalImage}};

// The pin-ups of the twelve first characters were there from the start.
constexpr int FirstBoyWithReleaseDate = 13;

// The suffix rules out a transformation as well as an event: "kissevent" passes and
// "kissevent_nsfw1" does not.
bool IsStoryAsset(std::string_view stem)
{
    return (stem.starts_with("transformation") || Contains(stem, "event")) && !stem.ends_with("nsfw1");
}

} // namespace

int Album::DatePictureId(int girlIndex, int dateIndex)
{
    // Girl 3, date 2 gives 4096 + 3 * 32 + 2 = 4194. Story ids are four to a character, so they
    // stay below this range for up to 1024 characters, and a date index must stay below 32 or it
    // runs into the next character's ids.
    constexpr int FirstDatePicture = 4096, DatePicturesPerGirl = 32;
    return FirstDatePicture + girlIndex * DatePicturesPerGirl + dateIndex;
}

bool Album::Has(int picture)
{
    return std::ranges::find(AlbumPictures, picture) != AlbumPictures.end();
}

void Album::Add(int picture)
{
    if (const Ref<Album> album = Album::Current())
        album->AddPicture(picture);
    else
        Log::Error("Could not find the album object to add a picture.  Did the hierarchy change?");
}

void Album::AddPicture(int picture)
{
    // Picture 9 belongs to page 9 / 4 = 2. The page is added even for a picture already held,
    // because the unlocked list is static while the pages belong to this album object.
    AddPage(picture / StoryPictureCount);
    if (!Has(picture))
        AlbumPictures.push_back(picture);
}

void Album::Add(Requirement::DateType date, const Girl& girl)
{
    if (const int position = RosterPosition(girl.GetGirlName()); position >= 0)
        AddDate(date, position);
    else
        Log::Error("Could not find a girl with the name {}.", Utilities::ToFriendlyString(girl.GetGirlName()));
}

void Album::AddDate(Requirement::DateType date, int girlIndex)
{
    // Lists no page: a character's page comes with his story pictures.
    if (const int picture = DatePictureId(girlIndex, Requirement::IndexFromDateType(date)); !Has(picture))
        AlbumPictures.push_back(picture);
}

std::vector<SpritePtr>& Album::AlbumSprites()
{
    static std::vector<SpritePtr> albumSprites(static_cast<std::size_t>(RosterSize() * StoryPictureCount));
    return albumSprites;
}

void Album::SetupBoyPinups(const Package& bundle, GirlName girlName)
{
    // Stores the new name and compares the old one. The sprites are cleared just when the
    // character changes, so his second package adds to the first or replaces parts of it.
    if (girlName != std::exchange(loadedGirl, girlName))
    {
        std::ranges::fill(AlbumSprites(), nullptr);
        IntroImage = FriendImage = KissImage = FinalImage = Transformation = nullptr;
    }

    for (const std::string& asset : bundle.AssetNames())
    {
        const std::string stem = ToLower(std::filesystem::path(asset).stem().string());
        if (!IsStoryAsset(stem))
            continue;
        const SpritePtr sprite = bundle.LoadSprite(asset);
        if (!sprite)
        {
            Log::Warning("{} was not loaded successfully", asset);
            return;
        }

        const auto kind =
            std::ranges::find_if(StoryKinds, [&](const auto& each) { return Contains(stem, each.first); });
        // The position in StoryKinds doubles as the story picture's number, so "friendevent" at
        // position 1 lands in the Friendship slot.
        if (kind != std::end(StoryKinds))
        {
            this->*kind->second = sprite;
            // A character whom only the tables know lies beyond the enumerated roster.
            const int slot = StoryPictureId(girlName, static_cast<int>(kind - StoryKinds));
            if (slot >= std::ssize(AlbumSprites()))
                AlbumSprites().resize(static_cast<std::size_t>(slot) + 1);
            // A name without a place in the roster gives a negative slot. Its sprite then goes to
            // the named field above and not into the list.
            if (slot >= 0)
                AlbumSprites()[static_cast<std::size_t>(slot)] = sprite;
        }
        else if (Contains(stem, "transformation"))
            Transformation = sprite;
    }
}

void Album::LoadAlbumAssets(const Girl& girl, Callback<> onSuccess)
{
    const GirlName name = girl.GetGirlName();
    const std::string stem = ToLower(girl.Data->Name);
    // Read last, the adult pictures replace the others.
    const auto readAdultPictures = [=, this] { ReadPinups(Format(NSFWPinupBundleFormat, stem), name, onSuccess); };
    // With adult content on, onSuccess is handed to the second read instead of the first, so it
    // runs once, after both.
    ReadPinups(Format(PinupBundleFormat, stem), name,
               GameState::NSFW ? Callback<>{this, readAdultPictures} : onSuccess);
}

void Album::ReadPinups(std::string packageName, GirlName girlName, Callback<> onDone)
{
    // The number is copied when the read is asked for. A stale read touches no sprites and ends
    // the chain, as the second package is requested through onDone. A wanted read without a
    // package still calls onDone, so the page gets filled with what there is.
    const auto read = [=, this, request = pageRequest](PackagePtr package) {
        const bool wanted = request == pageRequest;
        if (package && wanted)
            SetupBoyPinups(*package, girlName);
        // The pictures outlive their package.
        GameState::AssetManager->UnloadBundle(package);
        if (wanted)
            onDone();
    };
    GameState::AssetManager->GetBundle(packageName, false, {this, read});
}

const std::vector<short>& Album::PinupEvents()
{
    PopulateEventIDsForPinups();
    return eventIdsForPinups;
}

void Album::PopulateEventIDsForPinups()
{
    // An empty list counts as not built, so a call before the events are loaded does no harm to a
    // later one.
    if (!eventIdsForPinups.empty())
        return;
    for (const EventData& event : Universe::Events)
    {
        if (event.RewardType != EventRewardType::ExclusivePinup)
            continue;
        // Reruns drop out here: if event 12 shares the package of event 5, the earliest is 5 for
        // both, and just 5 is listed.
        if (ProgressRequests::EarliestEquivalentEvent(event.EventID) == event.EventID)
            eventIdsForPinups.push_back(event.EventID);
        if (event.RewardBoyID >= FirstBoyWithReleaseDate)
            PinupReleaseDates.emplace(event.EventID, event.StartTimeUTC);
    }
    // The order fixes each pin-up's number, which both IsPinupUnlocked and LoadPinups use as an
    // index.
    std::ranges::sort(eventIdsForPinups);
}

bool Album::IsPinupUnlocked(int pinupPage, int image)
{
    const int pinup = pinupPage * PicturesPerPage + image;
    // MaximumPinupCount also builds the list if needed, so this check must stay ahead of the
    // direct index below.
    if (pinup < 0 || pinup >= MaximumPinupCount())
        return false;

    const short event = eventIdsForPinups[pinup];
    // Test devices may shift the day by an offset; elsewhere the server's time counts unchanged.
    const DateTime now =
        Utilities::ServerTime().AddDays(VantrelIntegration::IsTestDevice() ? Utilities::DateOffset() : 0);
    const auto release = PinupReleaseDates.find(event);
    // An event without a release date counts as released, but the player must have won it in
    // either case.
    return (release == PinupReleaseDates.end() || now >= release->second) && ProgressRequests::EventWon(event);
}

} // namespace heartwick
