/*
 * Measures the main game's hub at its busiest: absences, a frame, a save, and an export with its
 * import. Each budget builds a LateGame of its own, which plays to a ready game and then turns
 * everything on, and lets it settle before the timing starts. The timed code reaches the hub
 * through GameState::currentState, so the LateGame has to live until the measurement is over.
 */
#include "Budget.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "game/Hub.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"

namespace heartwick
{
namespace
{

constexpr float Hour = 3600;

// Every job, hobby and character running, at the top multiplier and with every boost.
struct LateGame
{
    LateGame()
    {
        // The script must reach ready before the lines below, which work on the running hub and
        // its lists of characters, hobbies and jobs.
        Game.Play(
            "include returning-player.inc\nset TimeMultiplier float 14000\nset GameStatePurchasedSpeedBoosts int 7\n"
            "set PurchasedTime int 1000\nready");
        GameState& hub = Hub();
        // Settle and the measured calls move the clock on. Two days leave room for 172,800 steps
        // of one second before a boost would end.
        hub.Boost2EndTime = hub.Boost4EndTime = hub.Boost8EndTime = hub.AdBoost2EndTime = Clock::UtcNow().AddDays(2);
        for (const Ref<Girl>& girl : Girl::ActiveGirls)
            girl->SetLove(20);
        for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
        {
            hobby->DebugUnlock();
            hobby->EnableHobby();
        }
        for (const Ref<Job2>& job : Job2::ActiveJobs)
        {
            job->DebugUnlock();
            job->EnableJob();
        }
    }

    // The reference cast throws std::bad_cast if the current state is not the hub.
    static heartwick::Hub& Hub() { return dynamic_cast<heartwick::Hub&>(*GameState::currentState); }

    // Long enough for every level and achievement that the speed brings.
    void Settle() { Game.Wait(10); }

    static double TimeAbsence(float seconds)
    {
        return MillisecondsPerCall([seconds] {
            // Passes the absence twice, first stretched by the purchased multiplier and then as
            // real seconds.
            Hub().UpdateOfflineProgress(seconds * GameState::PurchasedMultiplier(), seconds, ProgressReason::Offline);
        });
    }

    Driver Game;
};

const Budget week{"seven days away", 2, "ms", [] {
                      LateGame late;
                      late.Settle();
                      return LateGame::TimeAbsence(7 * 24 * Hour);
                  }};

const Budget weekAgainstHour{"seven days away against one hour", 2, "x", [] {
                                 LateGame late;
                                 late.Settle();
                                 // A week is 168 hours, yet the limit is a ratio of 2, so the cost
                                 // must hardly grow with the length. Both absences run on the same
                                 // settled game, and C++ leaves open which goes first.
                                 return LateGame::TimeAbsence(7 * 24 * Hour) / LateGame::TimeAbsence(Hour);
                             }};

const Budget frame{"the hub's frame", 0.1, "ms", [] {
                       LateGame late;
                       late.Settle();
                       return MillisecondsPerCall([] {
                           // SafeUpdate is called directly, without the driver's frame, so the
                           // clock is moved by hand, a sixtieth of a second a call.
                           Clock::Advance(TimeSpan::FromSeconds(1.0 / 60));
                           LateGame::Hub().SafeUpdate(Clock::UtcNow());
                       });
                   }};

const Budget save{"a save, besides the disk's own sync", 5, "ms", [] {
                      // The game's temporary data folder then lies in memory.
                      setenv("TMPDIR", "/dev/shm", 1);
                      // Built after the variable is set, because the data folder's place follows
                      // from it.
                      LateGame late;
                      late.Settle();
                      return MillisecondsPerCall([] {
                          Clock::Advance(TimeSpan::FromSeconds(1));
                          // The second of progress is part of the measured time, together with the
                          // save.
                          LateGame::Hub().UpdateProgress(1, true);
                          LateGame::Hub().ForceSave();
                      });
                  }};

const Budget transfer{"export and import", 20, "ms", [] {
                          LateGame late;
                          late.Settle();
                          LateGame::Hub().ForceSave();
                          // Runs from the inside out: the exported data goes into the first
                          // Import, and its result into the second. The three together count as
                          // one call.
                          return MillisecondsPerCall(
                              [] { PlayerPrefs::Import(PlayerPrefs::Import(PlayerPrefs::Export()), false); });
                      }};

} // namespace
} // namespace heartwick
