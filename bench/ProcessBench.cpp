// The real program in its real window, and whole frames with drawing, on a late game.

#include "Budget.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneLoader.h"
#include "driver/Driver.h"
#include "platform/Config.h"
#include "romance/character/Girl.h"
#include "support/Desktop.h"

#include <algorithm>
#include <thread>

namespace heartwick
{
namespace
{

// Ends in a line break, so that a caller can append a further command, as DrawnGame does with
// "ready".
constexpr std::string_view LateSave = "include late-game.inc\nset TermsVersionAccepted int 1\n";
constexpr const char* Tabs[] = {"GirlsBTN", "JobsBTN", "HobbyBTN", "SkillsBTN", "ResetBTN", "StoreBTN"};

// Prepares a save inside this process, then starts the real program on the same folder.
// Construction only writes the state; nothing runs on the desktop until Start, so a budget can
// leave the preparation out of its timing.
struct RealGame
{
    explicit RealGame(std::string_view save = LateSave)
    {
        // Set before the driver is made, because the script has to run against the folder that
        // Start later hands to the program.
        platform::GetConfig().DataDir = Data.Path();
        // The driver is a temporary and is gone when this statement ends, well before the real
        // program starts.
        Driver().Play(save);
    }

    // Returns once the program has logged the awaited line. If the line doesn't come, the game's
    // log becomes the exception's message, and the budget has no figure.
    void Start(std::string_view awaitedLine)
    {
        Screen.StartGame(Data.Path());
        if (!Screen.Logs(awaitedLine))
            throw std::runtime_error(Screen.GameLog());
    }

    // After the game has had time to settle into its new state.
    double CpuPercent()
    {
        constexpr int Seconds = 10;
        std::this_thread::sleep_for(std::chrono::seconds(3));
        // The share is the processor time used between two readings: 0.5 s used in the 10 s
        // between them gives 0.5 / 10 * 100 = 5 percent of one core.
        const double before = Screen.RunningGame().CpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(Seconds));
        return (Screen.RunningGame().CpuSeconds() - before) / Seconds * 100;
    }

    // Declared before Screen and so destroyed after it: the folder outlives the desktop whose game
    // was started on it.
    TemporaryFolder Data;
    Desktop Screen;
};

// A late game inside this process that also draws, for figures that need control over single
// frames or the memory of this very process.
struct DrawnGame : Driver
{
    DrawnGame()
    {
        Play(std::string(LateSave) + "ready");
        DrawFrames();
        Wait(2);
    }

    // Find may come back empty for a popup, which is then skipped, so this can be called at any
    // moment.
    void CloseWhatOpened()
    {
        for (const char* popup : {"Popups/Offline Progress", "Popups/Intro Tutorial", "Popups/Girl Introduction",
                                  "Popups/Affection Milestone", "Popups/Download Content Popup"})
            if (const Ref<Node> node = Find(popup))
                node->SetActive(false);
    }

    // Popups go first, so that none is in the way of the tap. The wait lets the switch play out
    // before the caller starts to measure.
    void Open(std::string_view tab)
    {
        CloseWhatOpened();
        Tap(fmt::format("Bottom UI/{}", tab));
        Wait(1.5);
    }

    void Prestige()
    {
        GameState::currentState->Prestige();
        Play("ready");
        Wait(0.5);
    }
};

// The save is prepared before the timing starts, so only the launch and the wait for its log line
// count.
const Budget firstFrame{"process start to the title's first frame", 300, "ms", [] {
                            RealGame game;
                            return MillisecondsOf([&] { game.Start("The window is open"); });
                        }};

// Only the load and the frames up to UniverseReady are timed; playing the save and turning on
// drawing come before.
const Budget mainScene{"main scene load to UniverseReady", 500, "ms", [] {
                           Driver game;
                           game.Play(std::string(LateSave) + "wait 1");
                           game.DrawFrames();
                           return MillisecondsOf([&] {
                               Scene::LoadNow("HeartwickPortrait");
                               while (!GameState::UniverseReady.Value())
                                   game.Frame();
                           });
                       }};

const Budget wholeFrame{"a whole frame on the busiest screen, 99th percentile", 8, "ms", [] {
                            DrawnGame game;
                            double worst = 0;
                            for (const char* tab : Tabs)
                            {
                                game.Open(tab);
                                // 600 frames of 1/60 s are ten seconds of play on each tab, each
                                // frame timed by itself.
                                std::vector<double> frames(600);
                                for (double& frame : frames)
                                    frame = MillisecondsOf([&] { game.Frame(1.0 / 60); });
                                std::ranges::sort(frames);
                                // After sorting, index 600 * 99 / 100 = 594 holds the 99th
                                // percentile, with the five slowest frames above it. The largest
                                // of these over the tabs is reported, so the busiest screen is
                                // found by measuring and needn't be named.
                                worst = std::max(worst, frames[frames.size() * 99 / 100]);
                            }
                            return worst;
                        }};

// This script replaces LateSave and so doesn't set TermsVersionAccepted. It awaits the window's
// line, not the ready line that the budgets on the main scene wait for.
const Budget focusedTitle{"CPU when focused, on the title with its terms", 10, "% of a core", [] {
                              // A new player, past the graphics dialog of the first start.
                              RealGame game("set DO-NOT-BACKUPResolutionDialogSceneSeen int 1\n");
                              game.Start("The window is open");
                              game.Screen.Focus();
                              return game.CpuPercent();
                          }};

const Budget focusedMain{"CPU when focused, on the main scene after the tutorial", 5, "% of a core", [] {
                             RealGame game("include after-tutorial.inc\n");
                             game.Start("The game is ready");
                             game.Screen.Focus();
                             return game.CpuPercent();
                         }};

// Focus is taken away before CpuPercent, whose first three seconds are unmeasured and absorb the
// change.
const Budget unfocused{"CPU when unfocused", 5, "% of a core", [] {
                           RealGame game;
                           game.Start("The game is ready");
                           game.Screen.TakeFocusAway();
                           return game.CpuPercent();
                       }};

// An unmapped window is off the screen while its process runs on. The limit of 0.2 percent allows
// 0.02 s of processor time in the ten seconds measured.
const Budget minimised{"CPU when minimised", 0.2, "% of a core", [] {
                           RealGame game;
                           game.Start("The game is ready");
                           game.Screen.Command({"windowunmap"});
                           return game.CpuPercent();
                       }};

const Budget memory{"resident memory after visiting every screen", 150, "MB", [] {
                        DrawnGame game;
                        // Walks a copy of the list, so a change to ActiveGirls during the taps and
                        // waits can't upset the loop.
                        for (const Ref<Girl>& girl : std::vector(Girl::ActiveGirls))
                        {
                            game.CloseWhatOpened();
                            game.TryTap(girl->GetNode());
                            game.Wait(0.5);
                        }
                        for (const char* tab : Tabs)
                            game.Open(tab);
                        for (const char* popup : {"More", "Settings Popup", "Memory Album"})
                        {
                            // The loop closes none of these popups again, so their memory can add
                            // up in the final figure, which is a total and not a growth.
                            game.Find("Popups")->At(popup).SetActive(true);
                            game.Wait(1.5);
                        }
                        return ResidentMegabytes();
                    }};

const Budget prestiges{"growth over 50 prestiges", 5, "MB", [] {
                           DrawnGame game;
                           // The first few fill the caches.
                           for (int i = 0; i < 5; ++i)
                               game.Prestige();
                           // The baseline follows the warm-up, so the limit of 5 MB over 50 rounds
                           // leaves 0.1 MB for each prestige.
                           const double before = ResidentMegabytes();
                           for (int i = 0; i < 50; ++i)
                               game.Prestige();
                           return ResidentMegabytes() - before;
                       }};

const Budget day{"growth over a virtual day of play", 5, "MB", [] {
                     constexpr double Hour = 3600;
                     // One frame for every five seconds of play: the day takes 24 * 3600 * 0.2 =
                     // 17280 frames, and the two hours before the baseline take 1440.
                     constexpr double FramesPerSecond = 0.2;
                     DrawnGame game;
                     game.Open("JobsBTN");
                     game.Wait(2 * Hour, FramesPerSecond);
                     const double before = ResidentMegabytes();
                     game.Wait(24 * Hour, FramesPerSecond);
                     return ResidentMegabytes() - before;
                 }};

} // namespace
} // namespace heartwick
