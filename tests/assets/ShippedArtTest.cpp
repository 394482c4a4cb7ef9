// The pictures and packages that the shipped tables ask for.

#include "assets/ShippedContent.h"
#include "content/backend/RecordJson.h"
#include "core/data/GiftModel.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/LocalizationToken.h"
#include "core/data/OutfitModel.h"
#include "presentation/events/PesData.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

// The names are written out here, so a picture added to or dropped from one of these three
// packages has to be changed in this list by hand.
TEST_F(ShippedContent, ThePanelHasItsPictures)
{
    const std::pair<const char*, std::vector<const char*>> packages[] = {
        {"lte_data/task_icons",
         {"girlREQs_iconMONEY", "girlREQs_iconHOBBY", "girlREQs_iconPRESTIGE", "diamondHIRES", "UI_timeskip",
          "UI_timeblocks", "LTEgoldstar", "girlREQs_iconJOB"}},
        {"lte_data/event_icons",
         {"MissedEventPinup", "MissedEventBoxers", "MissedEventAce", "MissedEventOutfits", "MissedEventButler",
          "MissedEventMasquerade", "MissedEventRPG", "MissedEventKimono", "MissedEventPirate", "MissedEventHalloween",
          "MissedEventKigurumi", "MissedEventSummer"}},
        {"lte_data/task_sprites", {"LTEtaskicongrey", "LTEtaskiconEPIC", "LTEtaskicon", "LTEtaskiconclaim"}},
    };
    // The lists hold bare names and the packages hold files, so "UI_timeskip" is looked up as
    // "UI_timeskip.png".
    for (const auto& [package, pictures] : packages)
        for (const char* picture : pictures)
            ExpectAsset("The event panel", package, std::string(picture) + ".png");
}

TEST_F(ShippedContent, EveryRowHasItsPictures)
{
    // The stem is completed by ExpectFrames, so this one call asks for both "AVATAR_idle01" and
    // "AVATAR_idle02".
    ExpectFrames("The idle avatar", "AVATAR_idle");
    for (const JobModel& job : Universe::Jobs())
        ExpectFrames(job.Name, "JOB_" + job.SpriteKey);
    for (const HobbyModel& hobby : Universe::Hobbies())
        ExpectFrames(hobby.Name, "HOBBY_" + hobby.SpriteKey);
    for (const GiftModel& gift : Universe::Gifts())
    {
        ExpectAsset(gift.Name, "images/gifts", gift.SpriteKey);
        // An override names another picture for the same gift. Only the picture is checked, so a
        // failure names the gift and not the girl.
        for (const auto& [girl, key] : gift.GetOverrideSpriteKeys())
            ExpectAsset(gift.Name, "images/gifts", key);
    }
    // Both prefixes go before the same key, so a date passes only with two pictures of its own.
    for (const DateModel& date : Universe::Dates())
        for (const char* prefix : {"date_", "dateIcon_"})
            ExpectAsset(date.Name, "images/dates", prefix + date.SpriteKey);
    // A section with no sprite is allowed and passed over; one that names a sprite must have it.
    for (const CreditsModel& section : Universe::Credits)
        if (!section.Sprite.empty())
            ExpectAsset(section.Category, "images/credits", section.Sprite);
    // A note that isn't empty is taken as the name of a picture, so free text in this column would
    // fail here.
    for (const LocalizationToken& line : Universe::Localizations)
        if (!line.Note.empty())
            ExpectAsset(line.Id, "images/intros_mobile", line.Note);
    // Gathers the names in use, so that the comparison after the loop can also find a known name
    // that no outfit bears.
    std::set<std::string> outfitNames;
    for (const OutfitModel& outfit : Universe::Outfits)
    {
        const std::string row = fmt::format("Outfit {}", outfit.Id);
        const BoyModel* wearer = Universe::Boys().Find(outfit.BoyId);
        // This has to be fatal, because the wearer is dereferenced below to build his package's
        // name.
        ASSERT_TRUE(wearer) << row << " has no wearer";
        const std::string& kind = outfit.SpriteKey;
        EXPECT_TRUE(OutfitNames.contains(outfit.Name)) << row << " is called " << outfit.Name;
        // The kind becomes part of a package name below, and a capital letter there would ask for
        // a different package.
        EXPECT_EQ(kind, ToLower(kind)) << row << ": package names are lower-case";
        outfitNames.insert(outfit.Name);
        // The two early stages have no "_human_" in their picture names: "animal" gives
        // "animal_happy", while "summer" gives "summer_human_happy".
        const std::string stem = kind + (kind == "animal" || kind == "hybrid" ? "_" : "_human_");
        ExpectAsset(row, "images/gifts", kind);
        for (const char* expression : Expressions)
            ExpectAsset(row, OwnPackage(*wearer, "_" + kind + "_mobile"), stem + expression);
    }
    // Equality works both ways: an unknown name fails here as well as at its row, and a name in
    // OutfitNames that no row uses fails only here.
    EXPECT_EQ(outfitNames, OutfitNames);
}

TEST_F(ShippedContent, EveryCharacterIsDrawnInEveryStage)
{
    for (const BoyModel& boy : Universe::Boys())
    {
        // The locked icon is asked for in the animal form alone, which is why it stands outside
        // the loop over the stages.
        ExpectAsset(boy.Name, OwnPackage(boy, ""), "icon_animal_LOCKED");
        for (const char* picture : {"introEvent", "friendEvent", "kissEvent", "finalEvent", "transformation"})
            ExpectAsset(boy.Name, OwnPackage(boy, "_pinups_mobile"), picture);
        // The stage is a std::string because the names below are joined with +, which two plain
        // character pointers do not allow.
        for (const std::string stage : {"animal", "hybrid", "human"})
        {
            ExpectAsset(boy.Name, OwnPackage(boy, ""), "icon_" + stage + "_UNLOCKED");
            for (const char* expression : Expressions)
                ExpectAsset(boy.Name, OwnPackage(boy, "_" + stage + "_mobile"), stage + "_" + expression);
            // Date pictures are numbered by the date's id and kept apart from the expressions:
            // stage "human" and id 3 give "human_date3" in the "_human_date_mobile" package.
            for (const DateModel& date : Universe::Dates())
                ExpectAsset(boy.Name, OwnPackage(boy, "_" + stage + "_date_mobile"),
                            fmt::format("{}_date{}", stage, date.Id));
        }
    }
}

// A character stays "downloading" for ever if one of these is not in the manifest.
TEST_F(ShippedContent, EveryPackageThatACharacterWaitsForExists)
{
    for (const BoyModel& boy : Universe::Boys())
    {
        // The voice folders hang directly under the lower-case name, so OwnPackage, which repeats
        // the name, does not fit here. Open gives null both for a name the manifest lacks and for
        // a package that can't be opened.
        for (const char* voices : {"/audio", "/full_va"})
            EXPECT_TRUE(Open(ToLower(boy.Name) + voices)) << boy.Name << " lacks " << voices;
        // The three outfit packages below are demanded of this type alone.
        if (boy.GirlType != GirlType::MobileEdgeCase)
            continue;
        for (const char* outfit : {"_boxers_mobile", "_summer_mobile", "_halloween_mobile"})
            EXPECT_TRUE(Open(OwnPackage(boy, outfit))) << boy.Name << " lacks " << outfit;
    }
}

// An event's currency is drawn in its own art package, which the top bar, the store's tab and packs and the goals'
// rewards all take it from, and its button on the characters screen bears an emblem of its own: no two events may show
// the same picture for either. Its six packs in the store pile it up, each pack a picture of its own.
TEST_F(ShippedContent, EachParallelEventHasItsOwnCurrencyAndButtonPicture)
{
    constexpr std::size_t PesCurrencyPacks = 6;
    // Maps a sprite name to the pictures seen under it, and each picture to the id of the event
    // that showed it first.
    std::map<std::string, std::map<std::string, std::string>> shownBy;
    std::map<std::string, std::string> rewardedBy;
    for (const PesData& data : ShippedEvents())
    {
        const PackagePtr art = Open(data.dataAssetBundleName);
        // Fatal, since the art is dereferenced next; one event without its package ends the whole
        // test.
        ASSERT_TRUE(art) << data.id << " draws its art in " << data.dataAssetBundleName << ", which is not built";
        for (const std::string sprite : {"diamond", "topUiButtonSprite"})
        {
            const SpritePtr picture = art->LoadSprite(sprite);
            ASSERT_TRUE(picture) << data.dataAssetBundleName << " lacks " << sprite;
            const std::string& png = std::get<Picture>(picture->GetSource()).Png;
            // When the picture is already there, try_emplace keeps the earlier entry, so
            // first->second names the event that had it before.
            const auto [first, isNew] = shownBy[sprite].try_emplace(png, data.id);
            EXPECT_TRUE(isNew) << data.id << " shows the " << sprite << " of " << first->second;
        }
        // A pack's picture grows with what it holds, as the main store's diamond packs do.
        std::set<std::string> packs;
        // The names count from 1, so the loop asks for "diamondBundleSprite1" to
        // "diamondBundleSprite6". The set is new for each event, so packs are compared within one
        // event only.
        for (std::size_t i = 0; i < PesCurrencyPacks; ++i)
        {
            const std::string name = fmt::format("diamondBundleSprite{}", i + 1);
            const SpritePtr picture = art->LoadSprite(name);
            ASSERT_TRUE(picture) << data.dataAssetBundleName << " lacks " << name;
            EXPECT_TRUE(packs.insert(std::get<Picture>(picture->GetSource()).Png).second)
                << data.id << "'s " << name << " is the picture of a smaller pack";
        }
        // Its goals show its currency by the currency's own name, which no other event's takes.
        const std::string& reward = data.rewardIcons.at("diamond");
        ExpectAsset(data.id + "'s goals of its currency", data.dataAssetBundleName, reward + ".png");
        const auto [first, isNew] = rewardedBy.try_emplace(reward, data.id);
        EXPECT_TRUE(isNew) << data.id << " rewards its goals with " << reward << ", the currency of " << first->second;
    }
    // Repeated pictures add no entry, so five entries mean five events with different pictures.
    // Another event shipped raises both numbers.
    EXPECT_EQ(shownBy["diamond"].size(), 5U);
    EXPECT_EQ(shownBy["topUiButtonSprite"].size(), 5U);
}

} // namespace
} // namespace heartwick
