#include "core/hub/GameState.h"

#include "core/hub/SceneComponents.h"

namespace heartwick
{

Ref<GameState> GameState::currentState;
ReactiveProperty<bool> GameState::UniverseReady{false};
QueuedReactiveProperty<double> GameState::TotalIncome{-1};
QueuedReactiveProperty<std::int64_t> GameState::HeartCount{0};
DateTime GameState::EndOfSale = DateTime::FromDate(2024, 11, 27, 4);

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
