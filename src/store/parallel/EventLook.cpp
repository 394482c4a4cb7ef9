// How the main scene dresses itself inside a parallel event. Everything that differs comes from the event's own
// data: its colours, its currency's art and names.

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"
#include "store/Store2.h"
#include "store/StoreUI.h"
#include "store/offers/LocalizedPrice.h"
#include "store/offers/Promotions.h"
#include "tutorial/IntroScreen.h"

#include "engine/ui/Theme.h"

namespace heartwick
{
namespace
{

// ApplyArt and SetupPESUI must use the same index, so that the reset outside an event reaches the
// sprite that was replaced inside it.
constexpr int CurrencyTextSprite = 4;

// The images that show the event's currency in place of diamonds.
constexpr const char* CurrencyImages[] = {
    "Top UI/Diamonds Button/Icon",
    "Popups/Confirm Purchase/Dialog/Pay Button/Alternate Icon",
    "Popups/Diamonds Popup/Dialog/Alternate Icon",
    "Hobbies/Hobby Viewer/HobbyViewer Overlay/Image/Diamond",
    "Jobs/Job Viewer/JobViewer Overlay/Image/Diamond",
    "Girls/Popups/Date Overlay/Dialog/Progress Container/Again Button/Diamond Image",
    "Popups/Skip Level Popup/Dialog/Pay Button/Icon",
};

// Sprites of the event's art package, by the image that takes each.
constexpr std::pair<const char*, const char*> ReskinnedImages[] = {
    {"Top UI/Free Time", "pes_topbar"},
    {"Hobbies/Hobby Viewer/HobbyViewer Overlay/Image", "hobbygild"},
    {"Jobs/Job Viewer/JobViewer Overlay/Image", "jobgild"},
    {"Background", "background"},
    {"Top UI/Diamonds Button", "pes_currencybar"},
    {"Top UI/Money Background", "pes_moneybar"},
};

// The characters screen's affection bar, which the event draws anew, and the texts on it, which take the colour that
// the event names for them along with its picture of the bar.
constexpr const char* AffectionBar = "Girls/Girl Information/Affection Bar";
// These paths are relative to the bar: "Gauge/Level" is looked up as "Girls/Girl
// Information/Affection Bar/Gauge/Level".
constexpr const char* AffectionBarTexts[] = {"Gauge/Level", "Heart Value", "Stat Bonus"};

// A null sprite leaves both picture and tint as the scene has them, so a package may lack a
// picture without blanking its image. A missing node, or one without an Image, is passed over
// silently.
void SetImage(const Node& canvas, std::string_view path, const SpritePtr& sprite, std::optional<Color> tint = {})
{
    if (!sprite)
        return;
    if (const Ref<Node> node = canvas.Find(path))
        if (const Ref<Image> image = node->Get<Image>())
        {
            image->SetSprite(sprite);
            if (tint)
                image->SetColor(*tint);
        }
}

void Tint(const Node& canvas, std::string_view path, Color color)
{
    if (const Ref<Node> node = canvas.Find(path))
        if (const Ref<Image> image = node->Get<Image>())
            image->SetColor(color);
}

void SetLabelColor(const Node& canvas, std::string_view path, Color color)
{
    if (const Ref<Label> label = canvas.Find<Label>(path))
        label->SetColor(color);
}

// The texts change colour only if the package has the bar's picture, since the colour is meant to
// be read against it. Without the picture, or without a colour, the texts keep their own.
void ApplyAffectionBar(const Node& canvas, const Package& art, std::optional<Color> textColor)
{
    const SpritePtr bar = art.LoadSprite("affectionmeter");
    if (!bar)
        return;
    SetImage(canvas, AffectionBar, bar, Color::White());
    if (textColor)
        for (const char* text : AffectionBarTexts)
            SetLabelColor(canvas, fmt::format("{}/{}", AffectionBar, text), *textColor);
}

// Takes its sprites from the open package, so it has to finish before the caller unloads it. One
// currency sprite serves the fixed images, the list rows, the guide and the store.
void ApplyArt(Promotions& promotions, const Package& art, std::optional<Color> affectionTextColor)
{
    const Node& canvas = promotions.GetNode();
    const SpritePtr currency = art.LoadSprite("diamond");
    for (const char* path : CurrencyImages)
        SetImage(canvas, path, currency);
    // The rows are found by the names of their images, not by path, because each list holds many
    // of them.
    for (const char* list : {"Hobbies", "Jobs"})
        if (const Ref<Node> rows = canvas.Find(list))
            for (const Ref<Image>& image : rows->GetAllInChildren<Image>(true))
            {
                const std::string& name = image->GetNode().Name();
                // "Diamond" counts in both lists, "Plus Button" only under Hobbies. The
                // string_view makes this a comparison of text; two plain char pointers would
                // compare addresses.
                if (name == "Diamond" || (name == "Plus Button" && std::string_view(list) == "Hobbies"))
                    image->SetSprite(currency);
            }
    if (const Ref<IntroScreen> guide = IntroScreen::Current())
        guide->PESParticle = currency;
    Theme::OverrideTextSprite(CurrencyTextSprite, art.LoadSprite("EmojiOne"));
    // Pictures are tinted white, so that they show as drawn.
    for (const auto& [path, sprite] : ReskinnedImages)
        SetImage(canvas, path, art.LoadSprite(sprite), Color::White());
    ApplyAffectionBar(canvas, art, affectionTextColor);
    if (const Ref<StoreUI> store = canvas.Find<StoreUI>("Store Revamp"))
    {
        store->SetPesCurrency(currency);
        store->SetSpecialEventTab();
    }
    if (const Ref<Button> wallet = canvas.Find<Button>("Top UI/Diamonds Button"))
    {
        // Clearing first drops the button's earlier click listeners, and keeps a second call from
        // stacking another copy of this one.
        wallet->OnClick.RemoveAllListeners();
        wallet->OnClick.AddListener(&promotions, [&promotions] { promotions.Get<PanelScript>()->ClickPESCurrency(); });
    }
}

// What the event's look takes away or adds: a scene without one of them is damaged, and is told so.
void Show(const Node& canvas, std::string_view path, bool shown)
{
    if (const Ref<Node> node = canvas.Find(path))
        node->SetActive(shown);
    else
        Log::Error("The scene has no {} to take on the event's look", path);
}

} // namespace

// Outside a loaded event this only resets the text sprite. Inside one, the pictures follow when
// the art package arrives, while names, colours and buttons are set at once, so neither part may
// count on the other having run.
void Promotions::SetupPESUI()
{
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    if (!Universe::PES || !pes || !pes->IsPesLoaded)
    {
        // The override is held by Theme rather than by a node of this scene, so it has to be taken
        // back explicitly when no event is loaded.
        Theme::OverrideTextSprite(CurrencyTextSprite, nullptr);
        return;
    }
    if (const Ref<Store2> store = Store2::Current())
        store->SelectTabOnLoad = Store2::StoreTab::PesCurrency;
    // The text colour is copied into the callback, which therefore needs nothing from the event
    // object by the time the package arrives.
    GameState::AssetManager->GetBundle(pes->DataAssetBundleName, true,
                                       {this, [this, affectionTextColor = pes->AffectionTextColor](PackagePtr art) {
                                            if (!art)
                                                return;
                                            ApplyArt(*this, *art, affectionTextColor);
                                            // Comes after ApplyArt, which still loads sprites from
                                            // the package.
                                            GameState::AssetManager->UnloadBundle(art);
                                        }});

    for (const char* path : {"Bottom UI/SkillsBTN", "Bottom UI/ResetBTN", "Girls/Popups/Statistics/Memory Album"})
        Show(GetNode(), path, false);
    for (const char* path : {"Bottom UI/GoalsBTN", "Bottom UI/ReturnBTN"})
        Show(GetNode(), path, true);

    // The event's own names go along with the translation keys. A plural of "Pearls" put into the
    // English text below gives "Spend Pearls to apply a permanent x5 output to this job?"
    const std::string plural = Translations::GetTranslation("currency_name_p", pes->CurrencyNamePlural);
    const std::string singular = Translations::GetTranslation("currency_name", pes->CurrencyNameSingular);
    if (const Ref<Label> gild = Find<Label>("Popups/Gild Popup/Dialog/Box 2/Text 1"))
        gild->SetText(Format(
            Translations::GetTranslation("uielement_669", "Spend {0} to apply a permanent x5 output to this job?"),
            plural));
    // The shadow is a label of its own and needs the same text, or the old wording would show
    // behind the new.
    for (const char* path :
         {"Girls/Popups/Gift Buy Popup/Dialog/General Text", "Girls/Popups/Gift Buy Popup/Dialog/General Text/Shadow"})
        if (const Ref<Label> label = Find<Label>(path))
            label->SetText(Format(Translations::GetTranslation("uielement_670", "or use {0}"), singular));

    // These labels sit under "Top UI/Free Time", whose picture ApplyArt replaces with the event's
    // top bar.
    for (const char* text : {"Free Text", "Job Text", "Hobby Text", "Date Text"})
        SetLabelColor(GetNode(), fmt::format("Top UI/Free Time/Icons/{}", text), Color::Black());
    SetLabelColor(GetNode(), "Top UI/Saving/Text", Color::White());

    // The top bars take the bottom bar's colour as well; only the pink background below has a top
    // bar colour of its own.
    for (const char* bar : {"Bottom UI BG", "Bottom UI", "Top UI BG", "Top UI"})
        Tint(GetNode(), bar, pes->BottomNavColor);
    // The panel script holds its own pair of colours, so tinting the bars alone would leave it
    // with the earlier ones.
    if (const Ref<PanelScript> panels = Get<PanelScript>())
    {
        panels->BottomColor = pes->BottomNavColor;
        panels->BottomSelectedColor = pes->BottomNavSelectedColor;
    }
    Tint(GetNode(), "Top UI/Pink Background", pes->TopBarSecondaryColor);
    Tint(GetNode(), "Popups/Modern Intro/Background", pes->IntroBackgroundColor);

    // Edits the text already shown, so "x2" turns into "x4" whatever the language around it. A
    // second run finds no "x2" left and changes nothing.
    if (const Ref<Label> boost = Find<Label>("Popups/Max Speed Boost/Dialog/Text"))
        boost->SetText(ReplaceAll(boost->Text(), "x2", "x4"));

    if (const Ref<Node> finish = Find("Popups/Strong Finish Popup"))
        if (const Ref<LocalizedPrice> price = finish->GetInChildren<LocalizedPrice>(true))
            price->SetItemId(pes->FinishpackItemId);
    InitPesWatermark();
}

// Makes its own checks and, unlike SetupPESUI, does not ask whether the event has finished
// loading. With no event the mark stays as the scene has it.
void Promotions::InitPesWatermark()
{
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    const Ref<Node> mark = Find("Top UI/PES Watermark");
    if (!mark || !Universe::PES || !pes)
        return;
    if (const Ref<Image> image = mark->Get<Image>())
        image->SetSprite(pes->WatermarkIcon);
    // An event without an icon hides the mark, so the null sprite set above is never seen as an
    // empty image.
    mark->SetActive(pes->WatermarkIcon != nullptr);
}

} // namespace heartwick
