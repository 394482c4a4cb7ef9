#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform
{

// A phone's offerwall service: placements of offers that earn the game's currency. On the desktop its one placement
// is the offerwall panel, whose offers are the game's own spot; what they earn waits as the placement's pending
// balance until the game takes it. Every answer arrives on a later frame.
class Offerwall final : public engine::Component
{
public:
    static constexpr std::string_view CurrencyName = "Diamonds";

    static Offerwall& Instance();

    void Connect(std::string userId);
    bool IsConnected() const { return connected; }
    const std::string& UserId() const { return userId; }

    void RequestContent(const std::string& placement);
    bool IsContentReady(const std::string& placement) const { return readyPlacements.contains(placement); }
    // Opens the panel; false when the placement has nothing ready or the scene has no panel.
    bool ShowContent(const std::string& placement);

    int GetPendingBalance() const { return pending; }
    void SetPendingBalance(int balance) { pending = balance; }
    // Answered by OnCurrencyBalance with what the account holds.
    void GetCurrencyBalance();
    void SpendCurrency(int amount);

    engine::Event<> OnConnectSuccess;
    engine::Event<const std::string&> OnRequestSuccess;
    engine::Event<const std::string&, const std::string&> OnRequestFailure;
    engine::Event<const std::string&> OnContentReady;
    engine::Event<const std::string&> OnContentShown;
    engine::Event<const std::string&> OnContentDismiss;
    engine::Event<const std::string&, const std::string&, int> OnRewardRequest;
    engine::Event<const std::string&, int> OnCurrencyBalance;
    engine::Event<const std::string&> OnCurrencyBalanceFailure;

    // The panel's side: an offer was completed, or the panel closed.
    void Earn(int amount) { pending += amount; }
    void Dismissed();

    void Update() override;

private:
    void Answer(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    bool connected = false;
    std::string userId;
    std::set<std::string> readyPlacements;
    std::string shownPlacement;
    int pending = 0;
    int balance = 0;
    std::vector<std::function<void()>> answers;
};

// The offerwall's panel. Each offer plays the spot and, when it ran to the end, earns its credits.
class OfferwallPanel final : public engine::Component
{
public:
    static engine::Ref<OfferwallPanel> Current();

    void Open();
    void Watch(int credits);
    void Close();
    void OnDisable() override;
};

} // namespace platform
