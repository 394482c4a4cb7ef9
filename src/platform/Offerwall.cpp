/*
 * Plays the part of an offerwall service with a panel in the scene, and reports back through
 * events. Answers are queued and run by Update, so a handler does not run inside the call that
 * caused it. A placement is requested, becomes ready, is shown through the panel, and is dismissed
 * when the panel is disabled. Finished offers add to the pending balance through Earn.
 */
#include "platform/Offerwall.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/AdMediation.h"
#include "platform/AdSpot.h"

namespace platform
{
Offerwall& Offerwall::Instance()
{
    static engine::Ref<Offerwall> instance;
    if (!instance)
    {
        engine::Node& host = engine::Scene::CreateRoot("Offerwall");
        engine::Scene::KeepAcrossLoads(host);
        instance = host.Add<Offerwall>();
    }
    return *instance;
}

void Offerwall::Connect(std::string id)
{
    userId = std::move(id);
    Answer([this] {
        connected = true;
        OnConnectSuccess.Invoke();
    });
}

void Offerwall::RequestContent(const std::string& placement)
{
    // Offers are spots, so the offerwall fills when the ad network would.
    switch (AdMediation::Instance().Fill())
    {
    // No event follows, so a caller waiting for an answer gets none from this request.
    case AdFill::Stall:
        return;
    case AdFill::NoFill:
    case AdFill::Fail:
        Answer([this, placement] { OnRequestFailure.Invoke(placement, "No content"); });
        return;
    case AdFill::Normal:
        Answer([this, placement] {
            readyPlacements.insert(placement);
            OnRequestSuccess.Invoke(placement);
            OnContentReady.Invoke(placement);
        });
        return;
    }
}

bool Offerwall::ShowContent(const std::string& placement)
{
    const engine::Ref<OfferwallPanel> panel = OfferwallPanel::Current();
    if (!readyPlacements.contains(placement) || !panel)
        return false;
    // This showing uses up the placement; another needs a new request. The checks come first, so a
    // missing panel leaves it ready.
    readyPlacements.erase(placement);
    shownPlacement = placement;
    panel->Open();
    Answer([this, placement] { OnContentShown.Invoke(placement); });
    return true;
}

void Offerwall::Dismissed()
{
    if (shownPlacement.empty())
        return;
    // Taking the name out means that a second OnDisable finds it empty and reports nothing.
    Answer([this, placement = std::exchange(shownPlacement, {})] { OnContentDismiss.Invoke(placement); });
}

void Offerwall::GetCurrencyBalance()
{
    Answer([this] { OnCurrencyBalance.Invoke(std::string(CurrencyName), balance); });
}

void Offerwall::SpendCurrency(int amount)
{
    balance -= std::min(balance, amount);
}

void Offerwall::Update()
{
    // The list is swapped out first: an answer that queues another adds to the new list, which
    // runs at the next Update.
    for (const std::function<void()>& answer : std::exchange(answers, {}))
        answer();
}

engine::Ref<OfferwallPanel> OfferwallPanel::Current()
{
    return engine::Scene::FindFirst<OfferwallPanel>(true);
}

void OfferwallPanel::Open()
{
    GetNode().SetActive(true);
}

void OfferwallPanel::Watch(int credits)
{
    const engine::Ref<AdSpot> spot = AdSpot::Current();
    if (!spot || spot->IsPlaying())
        return;
    spot->Play({this, [credits](bool finished) {
                    if (finished)
                        Offerwall::Instance().Earn(credits);
                }});
}

void OfferwallPanel::Close()
{
    GetNode().SetActive(false);
}

void OfferwallPanel::OnDisable()
{
    Offerwall::Instance().Dismissed();
}

} // namespace platform
