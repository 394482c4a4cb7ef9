/*
 * Plays a story popup from start to fade. Init resets the popup and starts LoadArt, which fetches
 * the pictures of all pages before the first is shown. Each press of the accept button asks
 * SetIntroPage for the following page, and a request past the last one leads to Skip. Skip raises
 * the skipping flag, which blocks further pages and lets Update fade the popup for a second and
 * switch it off. OnDisable then gives up the sprites and packages, so the next Init loads afresh.
 */
#include "tutorial/ModernIntro.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "presentation/sound/Voiceover.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Girls.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/ModernIntroPages.h"
#include "tutorial/SillyLoadingSpinner.h"

namespace heartwick
{
namespace
{

// Positions in a page's comma-separated data. A figure's x follows its picture, so the two are at
// 3 and 5. Item 0, the speaker, is not read here, as the name comes from CharacterSpeaking.
constexpr std::size_t BackgroundItem = 1;
constexpr std::size_t FirstFigureItem = 2;
constexpr std::size_t SecondFigureItem = 4;
constexpr int Rizev = 18;

// A missing item and one that is not a number both give 0.
int NumberItem(const std::vector<std::string>& items, std::size_t index)
{
    return index < items.size() ? ParseNumber<int>(items[index]).value_or(0) : 0;
}

std::string Item(const std::vector<std::string>& items, std::size_t index)
{
    return index < items.size() ? items[index] : std::string();
}

} // namespace

// Looks the children up once. A layout may lack some of them, so the code that uses them tests
// each for null.
void ModernIntro::FindChildren()
{
    if (std::exchange(found, true))
        return;
    loadingSpinner = Find<SillyLoadingSpinner>("Loading");
    text = Find<Label>("Intro Text Box/Text");
    name = Find<Label>("Intro Text Box/Name");
    crush = Find("Crush!");
    background = Find<Image>("Image");
    blackBox1 = Find("BlackBox1");
    blackBox2 = Find("BlackBox2");
    backdrop = Find("Background");
    acceptButton = Find("Accept Button");
    textBox = Find("Intro Text Box");
    if (const Ref<Node> figures = Find("Characters"))
        characters = figures->GetAllInChildren<Image>(true);
}

void ModernIntro::Init(Ref<Girl> introduced, const std::vector<IntroData>& introPages, bool setCurrent)
{
    // An event without this story plays none, and whoever asked for it carries on.
    if (introPages.empty())
    {
        Log::Warning("[ModernIntro] The event has no pages for this introduction.");
        return;
    }
    // Must come before the resets below, which work on the children it finds.
    FindChildren();
    if (loadingSpinner)
        loadingSpinner->Init();
    if (text)
        text->SetText("");
    if (name)
        name->SetText("");
    for (const Ref<Node>& node : {crush, Ref<Node>(background ? &background->GetNode() : nullptr)})
        if (node)
            node->SetActive(false);
    for (const Ref<Image>& figure : characters)
        figure->GetNode().SetActive(false);
    for (const Ref<Node>& node : {backdrop, acceptButton})
        if (node)
            node->SetActive(true);
    // Undoes the fade of an earlier showing, which left the labels and images transparent.
    SetAlpha(1);

    skipping = false;
    GetNode().SetActive(true);
    girl = introduced;
    setCurrentGirl = setCurrent;
    // Kept as a copy, because the pages are read long after this call, with each press of the
    // button.
    pages = introPages;
    StartTask(LoadArt());
}

void ModernIntro::LoadVoiceoverBundleAndPlay(GirlName boy, std::string clipId)
{
    // The voice's own component carries the task, so that the line is not cut off when the popup closes.
    if (const Ref<Voiceover> voice = Voiceover::Current())
        voice->StartTask(PlayVoiceover(this, voice, boy, std::move(clipId)));
}

// Static, with references to both components, because either may be gone by the time the package
// has loaded. Each is tested again after the wait, and the line is still spoken if only the popup
// has gone.
AsyncTask ModernIntro::PlayVoiceover(Ref<ModernIntro> self, Ref<Voiceover> voice, GirlName boy, std::string clipId)
{
    co_await voice->PreloadBundleAsync(Voiceover::BundleType::Intro, boy);
    if (self)
        self->loadedSpecialGirl = boy;
    if (voice)
        voice->SetVoiceover(Voiceover::BundleType::Intro, clipId, boy);
}

void ModernIntro::SetAlpha(float alpha)
{
    for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>(true))
        label->SetColor(label->GetColor().WithAlpha(alpha));
    for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>(true))
        image->SetColor(image->GetColor().WithAlpha(alpha));
}

AsyncTask ModernIntro::LoadArt()
{
    // The task pauses at each load, and another Init could replace the pages meanwhile, so it
    // walks a copy of its own.
    for (const IntroData& page : std::vector(pages))
    {
        const std::vector<std::string> items = ModernIntroPages::Items(page.Data);
        for (const std::size_t item : {BackgroundItem, FirstFigureItem, SecondFigureItem})
            if (items.size() > item)
                co_await LoadSprite(items[item]);
    }
    if (loadingSpinner)
        loadingSpinner->GetNode().SetActive(false);
    // Reached only when every load has finished, so turning a page never has to wait for a
    // picture.
    SetIntroPage(0);
}

// The path is taken by value so that the coroutine owns it across its waits. Each path is loaded
// once per showing, and the result is kept under the full path, by which SetIntroPage looks it up.
AsyncTask ModernIntro::LoadSprite(std::string path)
{
    const std::optional<ModernIntroPages::SpritePath> sprite = ModernIntroPages::ParseSpritePath(path);
    if (!sprite || loadedSprites.contains(path))
        co_return;
    AssetBundleManager& packages = *GameState::AssetManager;
    if (GameState::NSFW)
    {
        // The package with the suffix is preferred when the setting is on. If it cannot be had,
        // the ordinary one below is used.
        if (const PackagePtr adult = co_await packages.GetBundleAsync(sprite->Package + "_nsfw", true))
        {
            loadedBundles.push_back(adult);
            loadedSprites[path] = adult->LoadSprite(sprite->Asset);
            co_return;
        }
    }
    // A package that the manifest does not list is asked for under its name with "_mobile" added.
    const std::string packageName =
        packages.IsInManifest(sprite->Package) ? sprite->Package : sprite->Package + "_mobile";
    const PackagePtr package = co_await packages.GetBundleAsync(packageName, true);
    if (!package)
    {
        // The null entry records the failure, so that other pages with the same picture do not ask
        // for it again.
        loadedSprites[path] = nullptr;
        co_return;
    }
    // Each successful request adds an entry, duplicates included, and OnDisable unloads once for
    // each entry.
    loadedBundles.push_back(package);
    loadedSprites[path] = package->LoadSprite(sprite->Asset);
}

SpritePtr ModernIntro::Loaded(const std::string& path) const
{
    const auto found = loadedSprites.find(path);
    return found != loadedSprites.end() ? found->second : nullptr;
}

void ModernIntro::SetIntroPage(std::size_t page)
{
    // During the fade a late press must not bring a page back.
    if (skipping)
        return;
    // With three pages the button on page 2, the last, asks for page 3 and so ends the story. Skip
    // runs before StoreState because it may change the girl on the screen, which is then part of
    // what gets stored.
    if (page >= pages.size())
    {
        StopAllTasks();
        Skip();
        if (const Ref<Girls> screen = Girls::Current())
            screen->StoreState();
        return;
    }
    const IntroData& shown = pages[page];
    if (text)
        text->SetText(shown.English);
    const std::vector<std::string> items = ModernIntroPages::Items(shown.Data);
    if (name)
        name->SetText(shown.CharacterSpeaking);

    if (background)
    {
        const SpritePtr sprite = Loaded(Item(items, BackgroundItem));
        // A page without a picture hides the background; otherwise the one from the page before
        // would remain.
        background->GetNode().SetActive(sprite != nullptr);
        if (sprite)
            background->SetSprite(sprite);
    }
    const bool twoFigures = items.size() > SecondFigureItem && loadedSprites.contains(items[SecondFigureItem]);
    for (std::size_t figure = 0; figure < 2; ++figure)
    {
        const std::size_t item = figure == 0 ? FirstFigureItem : SecondFigureItem;
        const SpritePtr sprite = Loaded(Item(items, item));
        if (sprite)
            PlaceCharacter(figure, sprite, NumberItem(items, item + 1), twoFigures, page);
        else if (figure < characters.size())
            characters[figure]->GetNode().SetActive(false);
    }

    if (acceptButton)
        if (const Ref<Button> button = acceptButton->Get<Button>())
        {
            // The listener carries the number of its page, so the old one has to go first.
            // Otherwise one press would also ask for pages that were already shown.
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener(this, [this, page] { SetIntroPage(page + 1); });
        }

    // Both boxes are hidden first, so at most one shows on a page.
    for (const Ref<Node>& box : {blackBox1, blackBox2})
        if (box)
            box->SetActive(false);
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    if (Universe::PES && pes && Contains(pes->Name, "Duvudizod") && girl &&
        girl->GetGirlName() == static_cast<GirlName>(Rizev))
    {
        // The last page uses blackBox1, which is the box that Update fades out; with four pages
        // that is page 3.
        const Ref<Node> box = page + 1 == pages.size() ? blackBox1 : blackBox2;
        if (box)
        {
            box->SetActive(true);
            if (const Ref<Image> image = box->Get<Image>())
                image->SetColor(Color::Black().WithAlpha(blackBoxAlpha));
        }
    }
}

void ModernIntro::PlaceCharacter(std::size_t figure, const SpritePtr& sprite, int x, bool twoFigures, std::size_t page)
{
    // The layout may hold fewer figures than the page names; the surplus is not drawn.
    if (figure >= characters.size())
        return;
    const std::string eventName = Universe::PES && PesManager::ActivePES ? PesManager::ActivePES->Name : "";
    const int placed =
        ModernIntroPages::FigureX(eventName, x, static_cast<int>(figure), static_cast<int>(page), twoFigures);
    Image& image = *characters[figure];
    image.SetSprite(sprite);
    Node& node = image.GetNode();
    // Only x comes from the page; the height stays as the layout has it.
    node.SetAnchoredPosition({static_cast<float>(placed), node.AnchoredPosition().y});
    node.SetActive(true);
}

// Ends the story from any page. It only starts the fade; Update hides the popup a second later,
// while the guide or the character's screen can already carry on.
void ModernIntro::Skip()
{
    skipping = true;
    currentTime = 0;
    for (const Ref<Node>& node : {backdrop, acceptButton})
        if (node)
            node->SetActive(false);
    if (Universe::PES && girl)
    {
        const BoyModel* first = Universe::Boys().Find(1);
        // Compared by address, so this holds only for the very entry with id 1 in the current
        // universe's list. Her story hands over to the guide.
        if (first && girl->Data == first)
            if (const Ref<IntroScreen> guide = IntroScreen::Current())
                guide->PESStart();
    }
    if (setCurrentGirl && girl)
        if (const Ref<Girls> screen = Girls::Current())
            screen->SetGirl(*girl);
}

void ModernIntro::Update()
{
    if (!skipping)
        return;
    currentTime += Clock::DeltaTime();
    const float t = std::clamp(currentTime, 0.f, 1.f);
    const float alpha = 1 - t;
    if (background)
        background->SetColor(Color::White().WithAlpha(alpha));
    // The box starts out only partly opaque, so the time is taken from blackBoxAlpha: at t = 0.5
    // it is at 0.2 while the rest is at 0.5.
    if (blackBox1)
        if (const Ref<Image> box = blackBox1->Get<Image>())
            box->SetColor(Color::Black().WithAlpha(blackBoxAlpha - t));
    for (const Ref<Image>& figure : characters)
        if (figure->GetNode().ActiveSelf())
            figure->SetColor(figure->GetColor().WithAlpha(alpha));
    for (const Ref<Label>& label : {text, name})
        if (label)
            label->SetColor(label->GetColor().WithAlpha(alpha));
    if (textBox)
        if (const Ref<Image> box = textBox->Get<Image>())
            box->SetColor(Color::White().WithAlpha(alpha));
    // Switching the node off brings on OnDisable. The skipping flag stays set until the next Init.
    if (currentTime >= 1)
        GetNode().SetActive(false);
}

void ModernIntro::OnDisable()
{
    // The sprites are let go before the packages they came from. The exchange leaves the list
    // empty, so a second disable unloads nothing twice.
    loadedSprites.clear();
    for (const PackagePtr& package : std::exchange(loadedBundles, {}))
        GameState::AssetManager->UnloadBundle(package, true);
}

} // namespace heartwick
