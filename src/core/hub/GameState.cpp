#include "core/hub/GameState.h"

#include "conversations/phone/Cellphone.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/profile/Skills.h"
#include "romance/album/Album.h"
#include "romance/screen/Girls.h"
#include "store/Store2.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

// By the canvas and not by the hub, so that it also works before the hub wakes and while the scene is taken down.
Ref<Node> OnCanvas(std::string_view path)
{
    const Ref<Node> canvas = Scene::Find("Canvas");
    return canvas ? canvas->Find(path) : nullptr;
}

// The scene has one component of each of these types. The reference dies with the scene, and is then looked up again.
template <class T>
Ref<T> TheOnly(std::string_view path)
{
    static Ref<T> cached;
    if (!cached)
        if (const Ref<Node> node = OnCanvas(path))
            cached = node->Get<T>();
    return cached;
}

} // namespace

Ref<GameState> GameState::currentState;
ReactiveProperty<bool> GameState::UniverseReady{false};
QueuedReactiveProperty<double> GameState::TotalIncome{-1};
QueuedReactiveProperty<std::int64_t> GameState::HeartCount{0};
DateTime GameState::EndOfSale = DateTime::FromDate(2024, 11, 27, 4);

Ref<Achievements> GameState::GetAchievements()
{
    return TheOnly<Achievements>("Stats/Achievements");
}

Ref<Audio> GameState::GetAudio()
{
    return TheOnly<Audio>(".");
}

Ref<Cellphone> GameState::GetCellphone()
{
    return TheOnly<Cellphone>("Cellphone");
}

Ref<Girls> GameState::GetGirlScreen()
{
    return TheOnly<Girls>("Girls");
}

Ref<IntroProvider> GameState::GetIntroProvider()
{
    return TheOnly<IntroProvider>("Popups/Girl Introduction");
}

Ref<IntroScreen> GameState::GetIntroScreen()
{
    return TheOnly<IntroScreen>("Popups/Intro Tutorial");
}

Ref<Album> GameState::GetMemoryAlbum()
{
    return TheOnly<Album>("Popups/Memory Album");
}

Ref<Skills> GameState::GetStatScreen()
{
    return TheOnly<Skills>("Stats/Stats");
}

Ref<Store2> GameState::GetStore()
{
    return TheOnly<Store2>("Store Revamp");
}

Ref<TaskManager> GameState::GetTaskManager()
{
    return TheOnly<TaskManager>("Popups/Task System");
}

Ref<Voiceover> GameState::GetVoiceover()
{
    return TheOnly<Voiceover>(".");
}

Ref<Node> GameState::GetJobsContentPanel()
{
    return OnCanvas("Jobs/Scroll View/Content Panel");
}

Ref<Node> GameState::GetHobbiesContentPanel()
{
    return OnCanvas("Hobbies/Scroll View/Content Panel");
}

Ref<Node> GameState::FindChild(std::string_view path) const
{
    const Ref<Node> child = Find(path);
    if (!child)
        Log::Error("Child is null: {}", path);
    return child;
}

void GameState::Show(std::string_view path, bool shown) const
{
    if (const Ref<Node> child = FindChild(path))
        child->SetActive(shown);
}

void GameState::ShowError(const std::string& text) const
{
    if (const Ref<Label> label = FindChild<Label>("Popups/Error Dialog/Error Text"))
        label->SetText(text);
    Show("Popups/Error Dialog");
}

void GameState::Describe(Fields& fields)
{
    fields("MoneyText", MoneyText);
    fields("DiamondText", DiamondText);
}

} // namespace heartwick
