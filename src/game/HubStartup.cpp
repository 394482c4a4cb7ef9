// From the hub's creation to UniverseReady. Start-up waits for packages and tables, never for the login.

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/DownloadContent.h"
#include "conversations/phone/PhoneUnlock.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/save/TutorialProgress.h"
#include "engine/app/Screen.h"
#include "game/Hub.h"
#include "game/UniverseStartup.h"
#include "platform/BuildInfo.h"
#include "platform/Config.h"
#include "presentation/language/LocalizedText.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/screens/GraphicSettingsHandler.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/EventPacks.h"
#include "progression/events/TaskManager.h"
#include "progression/profile/Skills.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/character/Preregistration.h"
#include "romance/models/PhoneModel.h"
#include "romance/screen/Girls.h"
#include "services/ads/AdButtonsAtStart.h"
#include "services/ads/AdManager.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "store/offers/Promotions.h"
#include "store/parallel/Portal.h"
#include "tutorial/GenericIntroduction.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

// The parts of the romance screen that the tutorial brings in one by one.
constexpr const char* RomanceControls[] = {"Girls/Girl Information/Interaction Buttons",
                                           "Girls/Girl Information/Requirements", "Girls/Popups"};

// The login reply is read only when there is a login, so packages can be set up before the player
// has signed in.
std::string NewestManifestHash()
{
    return VantrelClient::LoggedIn ? VantrelClient::Instance().OnVantrelLogin.Value().ManifestHash : "";
}

AsyncTask SetUpAssetManager(Callback<> onComplete)
{
    // Shipped packages come without a wait, and the rest of the scene has to be awake before the game is loaded into
    // it.
    co_await NextFrame{};
    auto& manager = GameState::AssetManager;
    // The manager is kept in GameState rather than in the scene, so a reloaded scene finds the
    // existing one and skips its configuration.
    if (!manager)
    {
        manager = std::make_shared<AssetBundleManager>();
        manager->SetPrioritizationStrategy(PrioritizationStrategy::PrioritizeStreamingAssets)
            .SetBaseUri(platform::GetConfig().AssetUrl);
    }
    // Tested apart from the creation above, so a manager that exists but did not finish
    // initializing gets another try. An initialized one goes straight to the callback.
    if (!manager->Initialized)
        co_await manager->InitializeAsync(NewestManifestHash());
    onComplete();
}

// A download that was declined or has failed stays pending, and start-up would wait for it for ever.
AsyncTask WatchForStalledStartup(Ref<Node> consentPopup, Ref<Node> errorScreen)
{
    // Looks once per frame until start-up is done. While a download is pending, the error screen
    // shows whenever the consent popup is hidden, so the two are not up together. With nothing
    // pending the screen is left alone, which keeps an error raised by UniverseStartup visible.
    while (!GameState::UniverseReady.Value())
    {
        if (!GameState::AssetManager->PendingDownloads.empty())
            errorScreen->SetActive(!consentPopup->ActiveSelf());
        co_await NextFrame{};
    }
    errorScreen->SetActive(false);
}

void LoadTimeBlocks()
{
    // The division drops the remainder: if a block took 10 achievements, 37 of them would earn 3
    // blocks. Rules without achievements earn none, whatever count is saved.
    const int earned = Universe::Rules().HasAchievements
                           ? PlayerPrefs::GetInt("AchievementCount") / GameState::AchievementsPerTimeBlock
                           : 0;
    FreeTime::InitArrays();
    FreeTime::SetTimeSlotsQuiet(GameState::initialTimeBlocks + earned);
    FreeTime::LoadPurchasedTime();
    // Before the rows take theirs, and whether or not the server's time has come.
    TaskManager::HoldSavedTaskBlocks();
}

void OnEventsLoaded(bool loaded)
{
    // Both the event listener and WelcomeBack come through here. Nothing is checked while the
    // tutorial is at AllActive or an earlier state.
    if (loaded && IntroScreen::TutorialState() > IntroScreen::State::AllActive)
        TaskManager::Current()->CheckEvent(true);
}

void DimTab(Node& tab)
{
    constexpr Color Dimmed{1, 1, 1, 0.2f};
    if (const Ref<Button> button = tab.Get<Button>())
    {
        // The button's transition is switched off as well, so that its own state colours do not
        // compete with the dimmed one set below.
        button->SetInteractable(false);
        button->SetTransition(Button::Transition::None);
    }
    // A tab may lack either image, hence the test on each.
    for (const Ref<Image>& image : {tab.Get<Image>(), tab.Find<Image>("Icon")})
        if (image)
            image->SetColor(Dimmed);
}

} // namespace

void Hub::Awake()
{
    // Must be set before Init, because InitializeAssetManager starts its task through
    // currentState.
    currentState = this;
    // The last scene's start-up may have finished in the frame that asked for this one, and its characters are gone.
    UniverseReady.Set(false);
    Init();
    inInit = false;
}

void Hub::Init()
{
    VantrelClient::InMaintenance.AddListener(this, &Hub::InMaintenance);
    WatchStorage();
    PlayerResources::ResetEventListeners();
    TaskManager::LoadCompletedEvents();
    NSFW = PlayerPrefs::GetInt("GameStateNSFW") == 1;
    // Static as well, so the count from an earlier scene is cleared before the characters are
    // loaded.
    Girls::UnlockedGirlCount = 0;
    Girls::LoadState();
    Show("Connecting");
    // The task waits a frame before it does any work, so the rest of Init, including the time
    // multiplier, is finished when LoadGameData runs.
    Log::Guard("InitializeAssetManager", [this] { InitializeAssetManager({this, &Hub::LoadGameData}); });
    ReadVersion();
    Screen::SetVerticalSyncCount(1);
    GraphicSettingsHandler::ApplyStoredChoices();
    LoadTimeMultiplier();
}

void Hub::ReadVersion()
{
    // Takes the second part of the version: "1.42.3" gives 42, and build details of "42_" followed
    // by the short hash. A version with no second part, or one that is not a number, leaves both
    // fields unchanged.
    const std::vector<std::string> parts = Split(platform::ApplicationVersion(), '.');
    const std::optional<int> minor = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!minor)
        return;
    CurrentVersion = *minor;
    BuildDetails = fmt::format("{}_{}", CurrentVersion, platform::ShortBuildHash());
}

void Hub::LoadTimeMultiplier()
{
    // Only a damaged save holds a multiplier that would stop the clock.
    const float stored = PlayerPrefs::GetFloat("TimeMultiplier", 1);
    // Zero, a negative number and NaN all fail the comparison and become 1; anything above
    // MaximumPrestige is cut down to it. The result is written back below, so the stored value is
    // put in range too.
    TimeMultiplier.Set(stored > 0 ? std::min(stored, MaximumPrestige) : 1);
    PlayerPrefs::SetFloat("TimeMultiplier", TimeMultiplier.Value());
}

void Hub::RetryLoading()
{
    // Cleared before the scene goes, because the offline report reads this flag when it is
    // disabled and launches promotions only while it is set. OnAllowLoadChanged sets it again.
    Initialized = false;
    Scene::Load(Scene::CurrentName());
}

void Hub::InitializeAssetManager(Callback<> onComplete)
{
    currentState->StartTask(SetUpAssetManager(std::move(onComplete)));
}

void Hub::LoadGameData()
{
    // Before the first package is asked for: one that is not on the device waits for the player's consent.
    DownloadContent& consent = At<DownloadContent>("Popups/Download Content Popup");
    // The asset manager outlives the scene, so each load points its callbacks at the current popup
    // instead of the one from the scene before.
    AssetManager->OnDownloadPending = {&consent, &DownloadContent::OnPendingDownload};
    AssetManager->OnDownloadProgress = {&consent, &DownloadContent::OnDownloadProgress};

    Node& errorScreen = At("Popups/Loading Error");
    // Success continues in PrepareGame; failure only raises the error screen. The watcher started
    // below runs alongside and covers the case where neither callback comes.
    StartTask(UniverseStartup::Run({this, &Hub::PrepareGame},
                                   {&errorScreen, [&errorScreen] { errorScreen.SetActive(true); }}));
    StartTask(WatchForStalledStartup(consent.GetNode(), errorScreen));
}

void Hub::PrepareGame()
{
    // A string that cannot be decoded gives an empty bit array, so it does not hold up start-up.
    VantrelInventory::Participation =
        AutoResizeBitArray::FromBase64(PlayerPrefs::GetString("VantrelParticipation", "", true))
            .value_or(AutoResizeBitArray());
    LoadTimeBlocks();
    // A sign-in error is shown, but start-up carries on. The game itself loads once AllowGameLoad
    // reports true.
    if (const std::optional<std::string> error = VantrelIntegration::StartSignIn())
        ShowError(*error);
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->SetupPESUI();
    VantrelClient::Instance().AllowGameLoad.AddListener(this, &Hub::OnAllowLoadChanged);
    if (const Ref<Portal> portal = Scene::FindFirst<Portal>())
        portal->GetNode().SetActive(false);
}

void Hub::OnAllowLoadChanged(bool allow)
{
    // A change to false is ignored; it does not undo a load that has begun.
    if (!allow)
        return;
    Show("Connecting", false);
    Initialized = true;
    Settings::LoadState();
    VantrelIntegration::LoadServerItems();
    // English is loaded first, and FinishLoading runs as its callback before switching to the
    // player's own language.
    Translations::InitLanguage(Language::English, {this, &Hub::FinishLoading});
}

void Hub::FinishLoading()
{
    Translations::InitLanguage(Settings::NextLanguage());
    LocalizedText::PreloadText();
    // Skills, characters, achievements and the contacts' paths are set up before LoadState, since
    // loading the rows unlocks characters and reads what the jobs depend on.
    Skills::Current()->Init();
    Girl::Init();
    Achievements::Current()->Init(false);
    for (PhoneModel& contact : Universe::CellphoneGirls())
        contact.PathPref.LoadState();

    LoadState();
    // After the saved levels, which the contacts' unlock rules read.
    CheckPhoneUnlock(*this);
    PostInit();
    StartTask(Album::LoadPinups());
    ShowAdButtonsWhenReady(*this);
    CheckMobilePrereg();

    // Set only after the saved game is in place. From here StoreState and SaveBeforeExit do their
    // work, and WatchForStalledStartup ends its loop and hides the error screen.
    UniverseReady.Set(true);
    Log::Info("The game is ready");

    if (Girls::CurrentGirl)
        Girl::CheckZoruToggleArt();
    // The event source outlives the hub, so listeners from an earlier scene are removed before
    // this one subscribes.
    VantrelIntegration::LoadedLTE.RemoveAllListeners();
    VantrelIntegration::LoadedLTE.AddListener(this, &OnEventsLoaded);
    PendingPrestige.AddListener(this, &Hub::CheckPrestigeTutorial);
    // Each language writes numbers in its own way.
    Translations::CurrentLanguage.AddLateListener(this, [this](int) { moneyCache = diamondsCache = -1; });
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->CheckForSale();
}

void Hub::PostInit()
{
    Get<PanelScript>()->LoadStartupScreen();
    MobileFeaturesUtil::StartReview(true);
    // The tutorial is about the first character, so it waits for as long as damaged tables lack him.
    const Ref<Girl> first = Girl::FindGirl(GirlName::Dado);
    // All four conditions must hold. A first character at love level 1 with a tutorial already
    // begun is a returning game, and so is one under rules that have no guide. The null test comes
    // first because Love is read through the pointer.
    const bool isNewGame =
        first && first->Love() <= 1 && !TutorialProgress::Saved().HasBegun() && Universe::Rules().HasGuide;
    if (isNewGame)
        StartNewGame();
    else
        WelcomeBack();
    // A game that looks new because of a hard reset does not count as new here. This has to run
    // before IsHardReset is cleared below.
    LookForOlderGame(isNewGame && !IsHardReset);

    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->ListenForEventRecord();

    VantrelIntegration::ConsumeCachedVantrelInventory();
    // LoadRows has made this check already; it is repeated now that the cached inventory has been
    // consumed.
    Girls::Current()->CheckUnlockGirls();
    IsHardReset = false;
    if (Universe::PES)
        ApplyEventPacks(*this);
}

void Hub::WelcomeBack()
{
    MobileNotificationsManager::Init();
    At("Bottom UI").SetAnchoredPosition({0, 0});
    for (const char* path : RomanceControls)
        Show(path);
    Get<PanelScript>()->ClickGirl();
    // The state is set before OnEventsLoaded is called, because that function tests it.
    IntroScreen::SetTutorialState(IntroScreen::State::HobbiesActive);
    // The listener on LoadedLTE is added only after PostInit, so a value that has already arrived
    // is handed over by hand.
    OnEventsLoaded(VantrelIntegration::LoadedLTE.Value());
    // A returning player has at least one character: a count of 0 becomes 1, and 3 stays 3.
    Girls::UnlockedGirlCount = std::max(1, Girls::UnlockedGirlCount);
}

void Hub::StartNewGame()
{
    // Used without a null test below, so this method may run only after PostInit has found the
    // character.
    const Ref<Girl> first = Girl::FindGirl(GirlName::Dado);
    StartTask(first->LoadPinupAssets());
    IntroProvider::Current()->Initialize(std::make_shared<GenericIntroduction>(first));
    // A cached amount of -1 matches no real balance, so the money text is written afresh.
    moneyCache = -1;
    TotalIncome.Set(-1);

    for (const char* path : RomanceControls)
        Show(path, false);
    for (const char* path : {"Girls", "Jobs", "Hobbies", "Stats", "Stats/Achievements", "Store Revamp", "Popups/More"})
        Show(path, false);
    At<Button>("Top UI/Diamonds Button").SetInteractable(false);
    // The tab at index 0 stays usable, and the rest are dimmed.
    for (const Ref<Node>& tab : At("Bottom UI").Children())
        if (tab->SiblingIndex() > 0)
            DimTab(*tab);

    // Once this beginning is saved, the next start sees HasBegun and takes the WelcomeBack path,
    // even if love is still at 1.
    TutorialProgress::Begin();
    Girls::Current()->StoreState();
    QueueSave();
}

} // namespace heartwick
