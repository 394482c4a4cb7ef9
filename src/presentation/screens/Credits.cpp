/*
 * Builds the rolling credits each time the node is enabled and removes them when it is disabled.
 * OnEnable resets the run and starts Build, which waits for the pictures, clones one block per
 * entry and ends by setting isReady. Until then FixedUpdate does nothing; afterwards it scrolls
 * the content up, holds the closing thanks, fades them and calls Skip.
 */
#include "presentation/screens/Credits.h"

#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace heartwick
{
namespace
{

constexpr int TitleSize = 24;
constexpr int TextSize = 16;
constexpr float Spacing = 525;
constexpr float UnitsPerSecond = 100;
constexpr float TesterSpeedUp = 8;
constexpr float ThanksSeconds = 3;

constexpr std::string_view PortraitTemplate = "Content/Sprite Template";
constexpr std::string_view GroupTemplate = "Content/Group Template";
constexpr std::string_view ThanksText = "Content/Thanks Container/Text";

std::string TextWithSize(int size, const std::string& text)
{
    return Format("<size={0}>{1}</size>", size, text);
}

} // namespace

std::string Credits::BlockText(const CreditsModel& entry)
{
    // Without a picture the title gets an empty line below it; with one, a single break is enough.
    std::string text = TextWithSize(TitleSize, entry.Category) + (entry.Sprite.empty() ? "\n\n" : "\n");
    for (const std::string& name : entry.Names)
        text += TextWithSize(TextSize, name + "\n");
    return text;
}

void Credits::OnEnable()
{
    currentTime = fadeTime = 0;
    isReady = false;
    ShowTemplates(false);
    // An earlier run leaves the content scrolled up and the thanks faded out, so both are put
    // back.
    At("Content").SetAnchoredPosition({0, 0});
    At<Label>(ThanksText).SetColor(Color::White());
    StartTask(Build());
}

void Credits::OnDisable()
{
    ShowTemplates(true);
    // The list is emptied as it is read, so the next run starts with none of the old blocks.
    for (const Ref<Node>& block : std::exchange(creditsObjects, {}))
        if (block)
        {
            block->SetActive(false);
            block->Destroy();
        }
}

void Credits::ShowTemplates(bool shown)
{
    for (const auto& blockTemplate : {Find(PortraitTemplate), Find(GroupTemplate)})
        if (blockTemplate)
            blockTemplate->SetActive(shown);
}

AsyncTask Credits::Build()
{
    AssetBundleAsync request = GameState::AssetManager->GetBundleAsync("images/credits", false);
    // The package may be null; the blocks are then built with their text, and no sprite is set.
    const PackagePtr pictures = co_await request;
    for (const CreditsModel& entry : Universe::Credits)
        AddBlock(entry, pictures);
    if (pictures)
        GameState::AssetManager->UnloadBundle(pictures);

    Node& spacer = At("Content").CreateChild("Spacing");
    spacer.SetSizeDelta({1, Spacing});
    // Listed with the blocks so that OnDisable removes it too.
    creditsObjects.emplace_back(spacer);
    // The clones and the spacer were added after the thanks, which have to come last again. The
    // layout is then settled before isReady is set, because FixedUpdate judges by the position of
    // the thanks.
    At("Content/Thanks Container").SetAsLastSibling();
    Layout::Flush();
    isReady = true;
}

// The templates fit their height to their text.
void Credits::AddBlock(const CreditsModel& entry, const PackagePtr& pictures)
{
    const bool hasPicture = !entry.Sprite.empty();
    Node& block = At(hasPicture ? PortraitTemplate : GroupTemplate).Clone(At("Content"));
    creditsObjects.emplace_back(block);
    block.SetName(entry.Category);
    // The clone comes from a template that OnEnable has hidden.
    block.SetActive(true);
    block.GetInChildren<Label>()->SetText(BlockText(entry));
    if (hasPicture && pictures)
        block.GetInChildren<Image>()->SetSprite(pictures->LoadSprite(entry.Sprite));
}

void Credits::FixedUpdate()
{
    if (!isReady)
        return;
    Label& thanks = At<Label>(ThanksText);
    // Scrolls until the text's height on screen reaches half its own size. Hurrying adds time
    // faster instead of changing the speed, so letting go causes no jump: two seconds give 200
    // units, or 1600 if held throughout.
    if (thanks.GetNode().WorldPosition().y < thanks.GetNode().Size().y / 2)
    {
        const bool hurried = Input::PointerHeld() && VantrelIntegration::IsTestDevice();
        currentTime += Clock::FixedDeltaTime * (hurried ? TesterSpeedUp : 1);
        return At("Content").SetAnchoredPosition({0, currentTime * UnitsPerSecond});
    }
    fadeTime += Clock::FixedDeltaTime;
    // The thanks stay whole for three seconds and fade during the fourth: at 3.25 the alpha is
    // 0.75. The clamp gives exactly 1 from four seconds on, so the comparison below is sure to be
    // met.
    const float fade = Clamp01(fadeTime - ThanksSeconds);
    thanks.SetAlpha(1 - fade);
    if (fade == 1)
        Skip();
}

} // namespace heartwick
