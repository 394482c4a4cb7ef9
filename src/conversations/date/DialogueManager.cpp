/*
 * Plays a date from the loading screen to the return to another scene, as a chain of coroutine
 * tasks. Awake reads the translations and the script, and Start queues the first setting's load
 * and waits for the loading screen, whose completion starts PlayDialogue. That task steps a
 * DialogueWalker through the script and awaits ShowDialogueText for a line or GetResponse for a
 * choice, which report back through moveNext and chosenResponse. Tags change the mood on the way,
 * and the mood becomes affection only when the walk ends. LoadReturnScene then hands the result
 * over.
 */
#include "conversations/date/DialogueManager.h"

#include "conversations/date/AudioManager.h"
#include "conversations/date/DateRules.h"
#include "conversations/date/DialogueParser.h"
#include "conversations/date/DialogueWalker.h"
#include "conversations/date/LineTags.h"
#include "conversations/date/ResourceLoaders.h"
#include "conversations/date/ResponseButton.h"
#include "conversations/date/SceneDescription.h"
#include "core/hub/GameState.h"
#include "core/hub/LoadingScreen.h"
#include "core/hub/Utilities.h"
#include "engine/storage/Resources.h"
#include "presentation/language/Translations.h"
#include "presentation/language/TranslationsDlc.h"
#include "presentation/widgets/Fader.h"

namespace heartwick
{
namespace
{

std::string ReadResource(const std::string& path)
{
    // An empty path and a resource that can't be loaded both read as empty text, so callers have
    // one case to test.
    return path.empty() ? std::string() : Resources::LoadText(path).value_or("");
}

// Completes a loading-screen entry however the load ends.
struct CompletesLoad
{
    Ref<LoadingScreen> Screen;
    int Id;
    CompletesLoad(Ref<LoadingScreen> screen, int id) : Screen(std::move(screen)), Id(id) {}
    // A copy would complete the same entry a second time when it was destroyed.
    CompletesLoad(const CompletesLoad&) = delete;
    ~CompletesLoad()
    {
        // A destructor is noexcept, so an exception leaving it would end the program; hence the
        // call goes through Guard.
        if (Screen)
            Log::Guard("DialogueManager", [this] { Screen->CompleteLoad(Id); });
    }
};

} // namespace

void DialogueManager::Describe(Fields& fields)
{
    // The scene's data is matched by these keys, and some differ from the member: "BoyName" fills
    // boyNameText, "AudioManager" fills Voices, "Fader" fills ScreenFader. Renaming a key would
    // cut off the scenes that use it.
    fields("CharacterDelay", CharacterDelay);
    fields("MaxMood", MaxMood);
    fields("ReturnScene", ReturnScene);
    fields("BoyName", boyNameText);
    fields("AudioManager", Voices);
    fields("English", English);
    fields("SfwScriptTemplate", SfwScriptTemplate);
    fields("NsfwScriptTemplate", NsfwScriptTemplate);
    fields("Animations", Animations);
    fields("CharacterName", CharacterName);
    fields("CharacterNameContainer", CharacterNameContainer);
    fields("MainDialogue", MainDialogue);
    fields("ResponseContainer", ResponseContainer);
    fields("ResponseContainerOnscreenPosition", ResponseContainerOnscreenPosition);
    fields("ResponseContainerOffscreenPosition", ResponseContainerOffscreenPosition);
    fields("NextButton", NextButton);
    fields("Fader", ScreenFader);
    fields("LoadingScreen", Loading);
    fields("SceneDescriptions", SceneDescriptions);
    fields("ResponseButtonPrefab", ResponseButtonPrefab);
    fields("ScriptErrorPopup", ScriptErrorPopup);
    fields("OnDateEnd", OnDateEnd);
}

std::int64_t DialogueManager::Affection() const
{
    return DateRules::Affection(MaxAffection, MaxMood, currentMood);
}

void DialogueManager::Awake()
{
    BoyName = Utilities::GetGirlFromString(boyNameText);
    // Guarded on its own, so that a failure in the translations doesn't keep ReadScript from
    // running.
    Log::Guard("DialogueManager", [this] {
        TranslationsDlc::UpdateUI(GetNode());
        // In every language: a line that has no translation yet shows in English.
        Translations::AddTokens(ReadResource(English));
    });
    // Before any Start, so that every part of the date knows whether it has a script.
    ReadScript();
}

void DialogueManager::Start()
{
    // Listens before the load is started, so that a load that ends at once is still heard.
    Loading->OnComplete.AddListener(this, &DialogueManager::StartDialogue);
    StartTask(InitialLoad());

    try
    {
        animations = AnimationData::Parse(ReadResource(Animations));
    }
    catch (const std::exception& error)
    {
        // The date goes on without animations; ApplyTags then logs an error for each line that
        // asks for one.
        Log::Error("{}", error.what());
    }
}

void DialogueManager::ReadScript()
{
    Log::Info("[DialogueManager] NSFW: {}", GameState::NSFW ? "True" : "False");
    const std::string adult = GameState::NSFW ? ReadResource(NsfwScriptTemplate) : std::string();
    // A fault is told with the file that it is in.
    scriptPath = adult.empty() ? SfwScriptTemplate : NsfwScriptTemplate;
    // An adult script that is switched off, missing or empty falls back to the other one, and
    // scriptPath follows the same test so that the two agree.
    const std::string source = adult.empty() ? ReadResource(SfwScriptTemplate) : adult;
    try
    {
        // Thrown inside the try so that a missing script is logged like a faulty one. Either way
        // `script` stays absent, HasScript is false and PlayDialogue shows the popup.
        if (source.empty())
            throw DialogueParserException(fmt::format("The date has no script {}", scriptPath));
        script = DialogueParser::Parse(source);
    }
    catch (const DialogueParserException& error)
    {
        Log::Error("{}: {}", scriptPath, error.what());
    }
}

AsyncTask DialogueManager::InitialLoad()
{
    // The screen completes only once something was loaded, so there is always this one entry.
    const CompletesLoad entry{Loading, Loading->AddLoad(1)};
    const Ref<SceneDescription> first = SceneDescriptions.empty() ? nullptr : SceneDescriptions[0];
    if (!first)
    {
        Log::Error("Scene description 0 is missing container");
        co_return;
    }
    // A setting without a resource has nothing to load. `entry` lives in the coroutine's frame, so
    // this exit completes it too, as do the others.
    if (first->Resource.empty())
        co_return;
    const ResourceLoader loader = ResourceLoaders::Find(first->Loader);
    if (!loader)
    {
        Log::Error("Failed to get resource loader {}", first->Loader);
        co_return;
    }
    co_await loader(first, Loading);
}

void DialogueManager::StartDialogue()
{
    result.Achievements.clear();
    // TransitionTo hands the same screen to its loaders, so a listener left here could start a
    // second conversation over the first.
    Loading->OnComplete.RemoveListener(this, &DialogueManager::StartDialogue);
    StartTask(PlayDialogue());
}

AsyncTask DialogueManager::PlayDialogue()
{
    // Started but not awaited, so the first line begins to type while the picture fades in.
    ScreenFader->StartTask(ScreenFader->FadeIn());
    if (!SceneDescriptions.empty() && SceneDescriptions[0])
        currentSceneContainer = &SceneDescriptions[0]->Container();
    if (!script)
    {
        // Nothing is paid and nothing is counted: the player goes back as he came.
        if (ScriptErrorPopup)
            ScriptErrorPopup->SetActive(true);
        co_return;
    }

    DialogueWalker walker(&script->Root());
    for (DialogueWalker::Step step = walker.Current(); step.Kind != DialogueWalker::StepKind::End;
         step = walker.Current())
    {
        if (step.Kind == DialogueWalker::StepKind::Text)
        {
            co_await ShowDialogueText(step.Text);
            // ShowDialogueText clears moveNext before it ends, so a tap that cut the typing short
            // doesn't also skip this wait; it takes a new one.
            if (step.WaitsForTap)
                co_await Until([this] { return moveNext; });
            walker.Advance();
        }
        else
        {
            co_await GetResponse(step.Responses);
            walker.Choose(chosenResponse);
        }
    }
    // Filled in before OnDateEnd, so that its listeners find the finished values in Result().
    result.Affection = Affection();
    result.Boy = BoyName;
    OnDateEnd.Invoke();
}

void DialogueManager::ApplyTags(const DialogueText& text)
{
    const LineEffects effects = DateRules::ReadLineTags(text);
    for (const std::string& fault : effects.Faults)
        Log::Error("{}: {}", scriptPath, fault);
    if (effects.Animation)
    {
        if (const auto info = animations ? animations->TryGetInfo(*effects.Animation) : std::nullopt)
            OnAnimationChange.Invoke(*info);
        else
            Log::Error("Invalid animation ID {}", *effects.Animation);
    }
    if (effects.MoodChange)
    {
        // The mood isn't held between zero and MaxMood here: at 9 of 10, a change of 3 makes it
        // 12, and listeners are told 12.
        currentMood = SaturatingAdd(currentMood, *effects.MoodChange);
        OnMoodChange.Invoke(currentMood);
    }
    if (effects.Achievement)
        Award(*effects.Achievement);
    if (effects.Voiceover && Voices)
        Voices->PlayVoiceover(*effects.Voiceover, text.CharacterName);
}

AsyncTask DialogueManager::ShowDialogueText(const DialogueText* text)
{
    moveNext = false;
    if (Voices)
        Voices->CancelAll();
    // Handled here rather than in ApplyTags because it has to be awaited. It comes first, so that
    // the line's animation and voice start in the new setting.
    if (const auto transition = text->TryGetMeta(LineTags::Transition))
    {
        co_await TransitionTo(*transition);
        // A tap during the change of setting is not meant for the line after it.
        moveNext = false;
    }
    ApplyTags(*text);

    const bool speaks = text->Type == DialogueText::Kind::Character;
    CharacterNameContainer->SetActive(speaks);
    if (speaks)
        CharacterName->SetText(text->CharacterName);

    const std::string translated = TranslationsDlc::GetTranslation(text->MainText);
    const std::size_t length = DateRules::CharacterCount(translated);
    for (std::size_t shown = 0;; ++shown)
    {
        // Three characters at 0.03 seconds each show as 0, 1 and 2 with a wait after each, and
        // whole at 3, about 0.09 seconds on. A tap jumps straight to the whole line and is used up
        // by it. Empty text shows at once.
        if (shown >= length || moveNext)
        {
            MainDialogue->SetText(translated);
            moveNext = false;
            break;
        }
        MainDialogue->SetText(DateRules::RevealedText(translated, shown));
        co_await Seconds(CharacterDelay);
    }
}

AsyncTask DialogueManager::TransitionTo(std::string scene)
{
    // Settings are found by the name of their container's node, and empty slots in the list are
    // passed over. With no match the current setting stays and the line still plays.
    const auto found = std::ranges::find_if(SceneDescriptions, [&scene](const Ref<SceneDescription>& description) {
        return description && description->Container().Name() == scene;
    });
    if (found == SceneDescriptions.end())
    {
        Log::Error("Invalid transition to " + scene);
        co_return;
    }
    const Ref<SceneDescription> description = *found;
    co_await ScreenFader->FadeOut();
    if (currentSceneContainer)
        currentSceneContainer->SetActive(false);
    currentSceneContainer = nullptr;
    if (!description->Loader.empty())
    {
        Loading->GetNode().SetActive(true);
        if (const ResourceLoader loader = ResourceLoaders::Find(description->Loader))
            co_await loader(description, Loading);
        else
            Log::Error("Failed to get resource loader {}", description->Loader);
        Loading->GetNode().SetActive(false);
    }
    if (!description)
        co_return;
    currentSceneContainer = &description->Container();
    currentSceneContainer->SetActive(true);
    co_await ScreenFader->FadeIn();
}

Ref<ResponseButton> DialogueManager::GetResponseButton(std::size_t index)
{
    // Buttons are kept between choices and made only when short: two answers and then three make
    // one more button the second time. Indices must be asked for in rising order, since a new
    // button goes at the end of the pool.
    if (index < responseButtonPool.size())
        return responseButtonPool[index];
    Node& made = ResponseButtonPrefab.Instantiate(*ResponseContainer);
    return responseButtonPool.emplace_back(made.Get<ResponseButton>());
}

AsyncTask DialogueManager::GetResponse(std::vector<DialogueResponse> responses)
{
    NextButton->SetActive(false);
    // An earlier choice may have had more answers, and its extra buttons would otherwise still
    // show.
    for (const Ref<ResponseButton>& button : responseButtonPool)
        button->GetNode().SetActive(false);
    // The container shows, out of sight, before the buttons size themselves in it.
    ResponseContainer->SetAnchoredPosition(ResponseContainerOffscreenPosition);
    ResponseContainer->SetActive(true);
    std::vector<Ref<ResponseButton>> offered;
    for (std::size_t i = 0; i < responses.size(); ++i)
    {
        const Ref<ResponseButton> button = GetResponseButton(i);
        offered.push_back(button);
        button->GetNode().SetActive(true);
        button->StartTask(button->Init(TranslationsDlc::GetTranslation(responses[i].Text)));
    }
    co_await NextFrame{};
    ResponseContainer->SetAnchoredPosition(ResponseContainerOnscreenPosition);

    std::optional<std::size_t> chosen;
    // `offered` runs parallel to `responses`, so the index found is the one that the walker
    // expects. The list must not be empty, or this wait never ends.
    co_await Until([&offered, &chosen] {
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (offered[i] && offered[i]->Selected())
            {
                chosen = i;
                return true;
            }
        return false;
    });
    ResponseContainer->SetActive(false);
    NextButton->SetActive(true);
    chosenResponse = *chosen;
}

void DialogueManager::Leave()
{
    if (!std::exchange(leaving, true))
        StartTask(LoadReturnScene());
}

AsyncTask DialogueManager::LoadReturnScene()
{
    // Set here as well because this task can be started without Leave, and a later Leave must then
    // do nothing.
    leaving = true;
    co_await ScreenFader->FadeOut();
    Clock::SetTimeScale(1);
    OnLeaving.Invoke();
    Scene::Load(ReturnScene, result);
}

} // namespace heartwick
