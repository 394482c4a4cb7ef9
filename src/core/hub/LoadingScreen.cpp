/*
 * Collects changes to weighted loads and shows them at most once per frame. Each change raises a
 * flag; Update clears it, redraws the bar and, when no load is left open, fires OnComplete and
 * hides the node. Disabling forgets all loads, so ids from before are void.
 */
#include "core/hub/LoadingScreen.h"

#include "core/format/Numbers.h"

namespace heartwick
{

int LoadingScreen::AddLoad(float max)
{
    // Written as a negation so that NaN is refused too.
    if (!(max > 0))
        throw std::invalid_argument("Max load must be greater than zero");
    load.push_back({.Max = max});
    maxLoad += max;
    dirty = true;
    return static_cast<int>(load.size()) - 1;
}

void LoadingScreen::UpdateLoad(int id, float current)
{
    if (const float max = load.at(id).Max; max != 0 && current <= max)
        Change(id).Current = current;
}

void LoadingScreen::CompleteLoad(int id)
{
    Change(id).Done = true;
}

void LoadingScreen::RemoveLoad(int id)
{
    // The entry stays in the list, since ids are indices.
    Change(id).Max = 0;
}

LoadingScreen::LoadProgress& LoadingScreen::Change(int id)
{
    // An unknown id throws before the flag is raised, so Update never divides by a zero total.
    LoadProgress& entry = load.at(id);
    dirty = true;
    return entry;
}

void LoadingScreen::Describe(Fields& fields)
{
    fields("ProgressText", ProgressText);
    fields("ProgressSlider", ProgressSlider);
    fields("OnComplete", OnComplete);
}

void LoadingScreen::Update()
{
    if (!std::exchange(dirty, false))
        return;
    float progress = 0;
    bool allDone = true;
    for (const LoadProgress& entry : load)
        if (entry.Max != 0)
        {
            progress += entry.Current;
            allDone = allDone && entry.Done;
        }
    ProgressSlider->SetValue(progress / maxLoad);
    ProgressText->SetText(FormatPercent(progress / maxLoad, 1));
    if (allDone)
    {
        OnComplete.Invoke();
        GetNode().SetActive(false);
    }
}

void LoadingScreen::OnDisable()
{
    load.clear();
    maxLoad = 0;
    dirty = false;
}

} // namespace heartwick
