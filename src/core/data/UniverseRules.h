#pragma once

#include <string>

namespace heartwick
{

// What tells the main game from a parallel event where only a value differs, read from the rules table for each
// (`UniverseRules.txt`). The defaults are the main game's.
struct UniverseRules
{
    // There is a guide to follow, with its chapters, reminders and arrows.
    bool HasGuide = true;
    // Achievements are earned, and bring time blocks and the platform's achievements.
    bool HasAchievements = true;
    // The memory album can be opened.
    bool HasAlbum = true;
    // Characters speak their recorded lines.
    bool HasVoices = true;
    // The characters' sheets have lines of their own, past the shared ones.
    bool HasOwnLines = true;
    // Characters grow from animals to men with love; otherwise they are men from the start.
    bool GrowsWithLove = true;
    // Characters remark on the one met before, and sulk when they are won over.
    bool HasMoods = true;
    // Every character takes gifts before he is a friend.
    bool StrangersGiveGifts = false;
    // Gifts are sold in sets by growth stage, outfits among them; otherwise all gifts at once.
    bool GiftsInSets = true;
    // Ads fill the bar that pays a diamond, and the money ad is offered.
    bool AdsFillDiamondBar = true;
    // Ads are asked for under the event's placements and with its configuration.
    bool EventAds = false;
    // The offline report shows the earnings and offers to double them; otherwise the event's report.
    bool ReportsEarnings = true;
    // The limited-time events of the calendar run, and their tasks are claimed.
    bool HasTimedEvents = true;
    // The phone's contacts can be unlocked.
    bool HasPhone = true;
    // The events' pin-ups are shown and loaded.
    bool HasPinups = true;
    // The story pictures of the characters' milestones are shown.
    bool ShowsStoryPictures = true;
    // Telemetry hears of each character's progress and of every first.
    bool ReportsProgress = true;
    // Event popups are shown.
    bool ShowsEventPopups = true;
    // Timed boosts count while the game is closed.
    bool TimedBoostsCountAway = true;
    // The permanent boosts are the event's fixed ones, whatever was bought.
    bool FixedPermanentBoosts = false;
    // Characters wear the event's outfit, and their dates follow their own offsets.
    bool WearsEventOutfits = false;
    // A character shows his introduction even where the player turned introductions off.
    bool AlwaysIntroduces = false;
    // Each love level pays the event's currency.
    bool LevelsPayCurrency = false;
    // The outfit chosen at the top love level is kept.
    bool KeepsClothing = true;
    // Prices are in the event's currency, and the hard-currency button opens its page.
    bool PaysInEventCurrency = false;
    // The store has the event's look: its background, its boosts panel and its disclaimer, without the bundles.
    bool EventStoreLook = false;
    // The store sells the main game's bundles (characters, dates, phone contacts, the time lord) and links to them.
    bool SellsMainBundles = true;
    // The store sells timed boosts.
    bool SellsTimedBoosts = true;
    // Buying a boost above the highest multiplier asks first.
    bool WarnsAboveMultiplier = false;
    // The catalogue's alternate prices that apply, by their promotion; none where empty.
    std::string AlternatePrices;
    // The lowest love level shown in a character's face.
    int LowestShownLove = 0;
    // The highest love level.
    int TopLoveLevel = 108;
    // The love level whose date pictures a date shows; below 0, the character's own.
    int DateLoveLevel = -1;
    // What a gilding multiplies a skill by, and what it costs.
    int GildMultiplier = 8;
    int GildCost = 10;
    // The share of the normal wait between talks.
    float TalkCooldownFactor = 1;
    // The seconds of play that make one passive heart at a skill of one.
    float SecondsPerPassiveHeart = 30;
};

} // namespace heartwick
