/*
 * Shows a panel of one-time time skips and spends them. The saved bit mask is the record of what
 * is left: UpdateState reads it afresh to choose between the offer and the skips and to label the
 * buttons, while UseSkip clears one bit, moves the hub forward and redraws. The child nodes are
 * looked up on first use, by whichever of Start and UpdateState runs first.
 */
#include "progression/goals/StrongFinish.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick
{
namespace
{

constexpr const char* SkipsKey = "StrongFinish";

} // namespace

void StrongFinish::Init()
{
    initialized = true;
    buttonBackground = Find("Button Background");
    button = Find("Button");
    timeSkipInventory = Find("Time Skip Inventory");
    dialog = Find("Dialog");
    // A child without a button still takes a slot, as an empty reference, so that a position in
    // this list stays equal to its bit number.
    skips.clear();
    if (timeSkipInventory)
        if (const Ref<Node> layout = timeSkipInventory->Find("Layout"))
            for (const Ref<Node>& child : layout->Children())
                skips.push_back(child->Find<Button>("Button"));
}

void StrongFinish::Start()
{
    if (!initialized)
        Init();
    for (std::size_t i = 0; i < skips.size(); ++i)
        if (skips[i])
        {
            skips[i]->OnClick.RemoveAllListeners();
            skips[i]->OnClick.AddListener(this, [this, i] { UseSkip(static_cast<int>(i)); });
        }
}

void StrongFinish::UpdateState()
{
    if (!initialized)
        Init();
    for (const Ref<Node>& hidden : {buttonBackground, button})
        if (hidden)
            hidden->SetActive(false);
    const int available = PlayerPrefs::GetInt(SkipsKey);
    // Owning the pack item is enough: with no skip left, the panel then stays on the skips, each
    // marked "Used".
    const bool held = available != 0 || VantrelIntegration::HasItem(ServerItem::PESFinishPack);
    if (timeSkipInventory)
        timeSkipInventory->SetActive(held || !dialog);
    if (dialog)
        dialog->SetActive(!held);
    for (std::size_t i = 0; i < skips.size(); ++i)
    {
        if (!skips[i])
            continue;
        // With 12 saved (binary 1100), skips 0 and 1 read "Used", skips 2 and 3 "Use Now".
        const bool left = (available >> i & 1) != 0;
        skips[i]->SetInteractable(left);
        if (const Ref<Label> price = skips[i]->Find<Label>("Price"))
            price->SetText(left ? "Use Now" : "Used");
    }
}

void StrongFinish::UseSkip(int i)
{
    // Checked first, since i serves both as a shift count and as an index into SkipSeconds.
    if (i < 0 || i >= SkipCount)
        throw std::out_of_range("There is no such time skip");
    const int available = PlayerPrefs::GetInt(SkipsKey);
    if ((available >> i & 1) != 0)
    {
        // Using skip 2 with 15 saved clears the 4 and leaves 11.
        PlayerPrefs::SetInt(SkipsKey, available & ~(1 << i));
        GameState::QueueSave();
        const float seconds = SkipSeconds[i];
        if (const Ref<GameState> hub = GameState::currentState)
            hub->UpdateOfflineProgress(seconds, seconds, ProgressReason::Timeskip);
    }
    UpdateState();
}

} // namespace heartwick
