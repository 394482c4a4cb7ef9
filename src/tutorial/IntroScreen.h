#pragma once

#include "core/Prelude.h"
#include "core/data/TutorialStep.h"
#include "core/save/TutorialProgress.h"

#include <deque>

namespace engine
{
class ParticleSystem;
}

namespace heartwick
{

// The guide's dialogue, which leads a new player through the game. It speaks in chapters of numbered steps.
class IntroScreen final : public Component
{
public:
    // The scene's own, or null.
    static Ref<IntroScreen> Current();
    // How much of the game the tutorial has opened up.
    using State = GuideStage;

    // 1 while the free time blocks wait in the store.
    static inline int TimeblockTutorialState = 0;
    static inline bool WaitingForHobby = false;

    static State TutorialState();
    static void SetTutorialState(State stage);
    static void SetInteractable(Button& button, bool interactable);

    int IntroState() const { return introState; }
    void NextButton();
    void OnClose();
    void UpdateZivi(std::string token = {});

    // The chapters, in the order in which a player meets them.
    void FirstIntro();
    void RaziroIntro();
    void JobIntro();
    void JobFinished();
    void RaziroFinished();
    void HobbyStart();
    void HobbyClick();
    void TimeBlockGiftStart();
    void TimeBlockStoreStart();
    void TimeBlockGiftComplete();
    void PrestigeStart();
    void PrestigeReminder();
    void FinalImageStart();
    // Thanks the player for a purchase, always in the guide's own words.
    void DiamondPurchase(std::string_view text = {}, bool usePesParticles = false);

    // A parallel event's own tutorial.
    void PESStart();
    void StartPesTutorialWithCustomFlags(std::string_view flag);

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { WaitingForHobby = false; }

    SpritePtr PESParticle;

private:
    void ShowDialogue();
    void BeginChapter(int step);
    void SetButtonText(std::string_view key, std::string_view english);
    Node& BottomTab(std::string_view name) const;
    void ShowDot(std::string_view tab, bool shown) const;
    void CopyDot(std::string_view tab, const Node& list, void (IntroScreen::*onTap)());
    void RemoveDot(const Node& list, void (IntroScreen::*onTap)());
    void RunStep();
    void ProcessNextTutorialStep();

    void OfferGirlsButton();
    void MeetFirstBoy();
    void OpenJobs();
    void PointAtFirstJob();
    void PointBackAtGirls();
    void AwaitReturnToGirls();
    void OpenInteractions();
    void OpenEverything();
    void OpenHobbies();
    void PointAtFreeTime();
    void PointAtFirstHobby();
    void ShowResetPage();
    void PointAtStore();
    void OnJobStarted();
    void OnHobbyStarted();

    void GrowGuide();
    void RevealSpeechBox();
    void ShowerThanks();

    Ref<Label> textBox;
    Ref<Label> buttonText;
    Ref<Node> button;
    Ref<Node> speechBox;
    Ref<Node> bottomUI;
    Ref<Node> storeTutorialArrow;
    Ref<Image> faery;
    Ref<Image> background;
    SpritePtr faery1, faery2, faery3;
    SpritePtr diamondParticle;
    Ref<ParticleSystem> diamondParticles1, diamondParticles2, currentSystem;

    std::deque<TutorialStep> customPesTutorialSteps;
    float transition = 0;
    int introState = 0;
};

} // namespace heartwick
