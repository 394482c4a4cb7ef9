#pragma once

// The numbers of the guide's steps, all named here. Each step's text is the row "ZIvi_<number>"; a chapter counts up
// from its first step, and a step not named below only speaks its line.
namespace heartwick::GuideStep
{

// The chapters' first steps.
inline constexpr int Arrival = 0;
inline constexpr int FirstBoy = 10;
inline constexpr int Jobs = 20;
inline constexpr int FirstPay = 30;
inline constexpr int Interactions = 40;
inline constexpr int HobbyUnlocked = 50;
inline constexpr int Hobbies = 52;
inline constexpr int Prestige = 90;
inline constexpr int Thanks = 100;
inline constexpr int TimeBlockGift = 120;
inline constexpr int TimeBlockStore = 130;
inline constexpr int TimeBlockGiftTaken = 140;
inline constexpr int PrestigeReminder = 500;
inline constexpr int EventTutorial = 1000;

// The steps that do more than speak.
inline constexpr int OfferGirlsButton = Arrival + 3;
inline constexpr int MeetFirstBoy = Arrival + 4;
inline constexpr int OpenJobs = FirstBoy + 1;
inline constexpr int FirstBoyEnd = FirstBoy + 2;
inline constexpr int PointAtFirstJob = Jobs + 3;
inline constexpr int PointBackAtGirls = FirstPay + 2;
inline constexpr int AwaitReturnToGirls = FirstPay + 3;
inline constexpr int OpenInteractions = Interactions + 1;
inline constexpr int OpenEverything = Interactions + 3;
inline constexpr int OpenHobbies = HobbyUnlocked + 1;
inline constexpr int PointAtFreeTime = Hobbies + 2;
inline constexpr int PointAtFirstHobby = Hobbies + 4;
inline constexpr int ShowResetPage = Prestige + 1;
inline constexpr int PrestigeEnd = Prestige + 6;
inline constexpr int ThanksEnd = Thanks + 1;
inline constexpr int PointAtStore = TimeBlockGift + 3;
inline constexpr int TimeBlockStoreEnd = TimeBlockStore + 1;
inline constexpr int TimeBlockGiftTakenEnd = TimeBlockGiftTaken + 1;
inline constexpr int PrestigeReminderEnd = PrestigeReminder + 1;
// An event's tutorial runs its own list of steps from these two.
inline constexpr int EventTutorialNext = EventTutorial + 1;

// The chapters up to here open the game up, and nothing may interrupt them.
inline constexpr int LastOfBasics = PointAtFirstHobby;

// A chapter runs from its first step to its last; the steps between that have no action of their own speak.
struct Chapter
{
    int First;
    int Last;
};

inline constexpr Chapter Chapters[]{
    {Arrival, MeetFirstBoy},
    {FirstBoy, FirstBoyEnd},
    {Jobs, PointAtFirstJob},
    {FirstPay, AwaitReturnToGirls},
    {Interactions, OpenEverything},
    {HobbyUnlocked, OpenHobbies},
    {Hobbies, PointAtFirstHobby},
    {Prestige, PrestigeEnd},
    {Thanks, ThanksEnd},
    {TimeBlockGift, PointAtStore},
    {TimeBlockStore, TimeBlockStoreEnd},
    {TimeBlockGiftTaken, TimeBlockGiftTakenEnd},
    {PrestigeReminder, PrestigeReminderEnd},
};

// Whether the step lies inside a chapter, after its first.
constexpr bool IsInsideChapter(int step)
{
    for (const Chapter& chapter : Chapters)
        if (step > chapter.First && step < chapter.Last)
            return true;
    return false;
}

} // namespace heartwick::GuideStep
