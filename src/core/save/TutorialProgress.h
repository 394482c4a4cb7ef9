#pragma once

namespace heartwick
{

// A chapter of the guide that the save remembers as seen, by its bit.
enum class GuideChapter : int
{
    Begun = 0x1,
    Prestige = 0x8,
    FinalImage = 0x10,
    FirstBoy = 0x200,
    HobbyUnlocked = 0x400,
    Hobbies = 0x800,
    TimeBlockGift = 0x1000,
};

// How far the guide has opened the game in this run. The guide moves it on; every screen that the guide holds back
// reads it.
enum class GuideStage
{
    GirlsActive = 0,
    IntroduceJobs = 1,
    JobsActive = 2,
    WaitFor250 = 3,
    SkillsActive = 5,
    AllActive = 6,
    HobbiesActive = 7,
};

// The guide's progress as the save keeps it under "Tutorial": 0 before a new game's first chapter, then a bit for each
// chapter seen. Everything that asks how far the player has come with the guide asks through this.
class TutorialProgress
{
public:
    static TutorialProgress Saved();
    // A new game begins the guide.
    static void Begin();
    // Records the chapter as seen, and says whether that is news. An unbegun save counts as begun here.
    static bool MarkSeen(GuideChapter chapter);
    static GuideStage Stage() { return stage; }
    // Only the guide calls this, which reports the step as it goes.
    static void SetStage(GuideStage next) { stage = next; }

    explicit constexpr TutorialProgress(int bits) : bits(bits) {}

    constexpr bool HasBegun() const { return bits != 0; }
    constexpr bool HasSeen(GuideChapter chapter) const { return (bits & static_cast<int>(chapter)) != 0; }
    // Nothing but the first chapters, so the guide has yet to explain the first character's screen.
    constexpr bool IsBeforeFirstBoy() const { return bits <= BitsBeforeFirstBoy; }

private:
    static constexpr int BitsBeforeFirstBoy =
        static_cast<int>(GuideChapter::Begun) | static_cast<int>(GuideChapter::Prestige);

    static inline GuideStage stage = GuideStage::GirlsActive;

    int bits;
};

} // namespace heartwick
