#pragma once

#include "conversations/date/AnimationData.h"
#include "conversations/date/DateResult.h"
#include "conversations/date/DialogueNode.h"
#include "core/Prelude.h"
#include "core/data/GirlName.h"

namespace heartwick
{

class AudioManager;
class Fader;
class LoadingScreen;
class ResponseButton;
class SceneDescription;

// The hub of a date scene. It loads the first setting behind the loading screen, reads the script, and plays it:
// each line typed out with its tags applied, a tap to go on, and the player's choices. When the conversation is over
// it hands the date's result to the main scene that it loads.
class DialogueManager final : public Component
{
public:
    float CharacterDelay = 0.03f;
    int MaxMood = 10;
    // What a date at the top mood is worth. Nothing sets it, so dates pay achievements only.
    std::int64_t MaxAffection = 0;
    std::string ReturnScene = "HeartwickPortrait";
    // Written by name in the scene.
    GirlName BoyName = GirlName::Unknown;
    Ref<AudioManager> Voices;
    // Resources of the game, by path.
    std::string English;
    std::string SfwScriptTemplate;
    std::string NsfwScriptTemplate;
    std::string Animations;
    Ref<Label> CharacterName;
    Ref<Node> CharacterNameContainer;
    Ref<Label> MainDialogue;
    Ref<Node> ResponseContainer;
    Vec2 ResponseContainerOnscreenPosition;
    Vec2 ResponseContainerOffscreenPosition;
    Ref<Node> NextButton;
    Ref<heartwick::Fader> ScreenFader;
    Ref<heartwick::LoadingScreen> Loading;
    std::vector<Ref<SceneDescription>> SceneDescriptions;
    Prefab ResponseButtonPrefab;
    // Shown when the script can't be read.
    Ref<Node> ScriptErrorPopup;

    Event<const AnimationData::Info&> OnAnimationChange;
    Event<int> OnMoodChange;
    // Just before the main scene is loaded: the last chance to add to what the date earned.
    Event<> OnLeaving;
    Trigger OnDateEnd;

    std::int64_t Affection() const;
    int CurrentMood() const { return currentMood; }
    bool HasScript() const { return script.has_value(); }
    const DateResult& Result() const { return result; }
    void Award(std::int16_t achievement) { result.Achievements.insert(achievement); }

    void OnNextClicked() { moveNext = true; }
    // Fades out and goes back to the main scene; once, however often it is asked.
    void Leave();
    AsyncTask LoadReturnScene();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

private:
    void ReadScript();
    AsyncTask InitialLoad();
    void StartDialogue();
    AsyncTask PlayDialogue();
    AsyncTask ShowDialogueText(const DialogueText* text);
    AsyncTask TransitionTo(std::string scene);
    AsyncTask GetResponse(std::vector<DialogueResponse> responses);
    Ref<ResponseButton> GetResponseButton(std::size_t index);
    void ApplyTags(const DialogueText& text);

    std::optional<DialogueScript> script;
    // The file that the script was read from, which every fault in it names.
    std::string scriptPath;
    std::optional<AnimationData> animations;
    bool moveNext = false;
    std::vector<Ref<ResponseButton>> responseButtonPool;
    Ref<Node> currentSceneContainer;
    int currentMood = 0;
    std::size_t chosenResponse = 0;
    bool leaving = false;
    std::string boyNameText;
    DateResult result;
};

} // namespace heartwick
