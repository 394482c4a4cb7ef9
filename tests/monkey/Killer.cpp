#include "monkey/Killer.h"

#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "engine/storage/KeyValueStore.h"
#include "monkey/Ledger.h"
#include "platform/Config.h"
#include "store/Store2.h"

#include <csignal>
#include <random>
#include <regex>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace heartwick
{

namespace
{

using Digest = std::size_t;

constexpr int MostSavesBeforeAKill = 16;

// The end of the pipe into which the victim writes each save's digest, just before the save is committed.
int saveReports = -1;

Digest DigestOf(const KeyValueStore& store)
{
    std::string all;
    for (const auto& [key, value] : store.All())
        all += std::visit([&](const auto& held) { return fmt::format("{}={};", key, held); }, value);
    return std::hash<std::string>{}(all);
}

// The save names of what a prestige takes from the run, as play changes them.
const std::regex ProgressNames("Girl.+Love|(Job|Hobby)[0-9]+Level|GirlsUnlocked|GameStateHobbies|Job[0-9]+Locked");
const std::regex HoldingNames("GameStateMoney|Girl.+(Hearts|Dates|LifeGifts|Clothing|GiftCount[0-9]|DateCount[0-9])|"
                              "Job[0-9]+(Experience|Active|Time)|Hobby[0-9]+(Active|TimeL)|CurrentGirl|Skill[0-9]+");
// And what a prestige keeps, which play only raises.
const std::regex KeptNames("GameState(TotalIncome|GiftCount|DateCount|HeartCount|TotalTime)|Job[0-9]+Gilded|"
                           "Hobby[0-9]+MultiplierCount|AchievementCount");

// A number under its key as the save store holds it: a long in two halves, a double as text.
double NumberAt(const KeyValueStore& store, const std::string& key, const KeyValueStore::Value& value)
{
    if (const int* low = std::get_if<int>(&value))
        return store.All().contains(key + 'h') ? static_cast<double>((std::int64_t{store.GetInt(key + 'h')} << 32) |
                                                                     static_cast<std::uint32_t>(*low))
                                               : *low;
    if (const float* single = std::get_if<float>(&value))
        return *single;
    return ParseNumber<double>(std::get<std::string>(value)).value_or(0);
}

Ledger LedgerOf(const KeyValueStore& store)
{
    Ledger ledger{.Tutorial = store.GetInt(ToBase64("Tutorial")),
                  .Diamonds = store.GetInt(ToBase64("GameStateDiamonds")),
                  .Blocks = store.GetInt(ToBase64("PurchasedTime")),
                  .Multiplier = store.GetFloat(ToBase64("TimeMultiplier")),
                  .Pending = store.GetFloat(ToBase64("GameStatePendingMultiplier"))};
    for (const auto& [key, value] : store.All())
        if (const std::optional<std::string> name = FromBase64(key))
        {
            if (std::regex_match(*name, ProgressNames))
                ledger.Progress[*name] = NumberAt(store, key, value);
            else if (std::regex_match(*name, HoldingNames))
                ledger.Holdings[*name] = NumberAt(store, key, value);
            else if (std::regex_match(*name, KeptNames))
                ledger.Kept[*name] = NumberAt(store, key, value);
        }
    return ledger;
}

std::optional<Ledger> lastLedger;
// The bonus that the game had to spend when it began a prestige after the last save.
std::optional<float> bonusAtReset;

int OnCommit(void*)
{
    const KeyValueStore& store = KeyValueStore::Instance();
    if (const char* flaw = LedgerOf(store).FlawAfter(*lastLedger, std::exchange(bonusAtReset, std::nullopt)))
    {
        fmt::print(stderr, "FAILED: {}\n", flaw);
        _exit(EXIT_FAILURE);
    }
    lastLedger = LedgerOf(store);
    const Digest digest = DigestOf(store);
    return write(saveReports, &digest, sizeof digest) == sizeof digest ? 0 : 1;
}

int WatchConnection(sqlite3* database, char**, const void*)
{
    if (std::string_view(sqlite3_db_filename(database, "main")).ends_with("prefs.db"))
        sqlite3_commit_hook(database, OnCommit, nullptr);
    return SQLITE_OK;
}

[[noreturn]] void PlayUntilKilled(DateTime now, std::uint64_t seed)
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchConnection));
    Driver game(now, seed);
    for (;;)
    {
        game.Play("ready");
        for (const char* popup : {"Popups/Offline Progress", "Popups/Intro Tutorial", "Popups/Girl Introduction"})
            game.Find(popup)->SetActive(false);
        switch (Random::Range(0, 4))
        {
        case 0:
            game.Wait(2, 3);
            GameState::currentState->ForceSave();
            break;
        case 1:
            Store2::Current()->PurchaseItem(Store2::PurchaseType::TimeblockSmall, Ledger::BlockPrice, 1);
            game.Play("tap \"Popups/Confirm Purchase/Dialog/Pay Button\"");
            break;
        case 2:
            bonusAtReset = GameState::currentState->PendingPrestige.Value();
            GameState::currentState->Prestige();
            break;
        default:
            GameState::currentState->StoreState();
            PlayerPrefs::Import(PlayerPrefs::Import(PlayerPrefs::Export()));
        }
    }
}

// One round: returns the digests of the saves that the victim began.
std::vector<Digest> PlayAndKill(DateTime now, std::mt19937_64& chance)
{
    const std::uint64_t seed = chance();
    std::array<int, 2> ends{};
    std::fflush(nullptr);
    const pid_t victim = pipe(ends.data()) == 0 ? fork() : -1;
    if (victim < 0)
        throw std::runtime_error("No process could be started");
    saveReports = ends[1];
    if (victim == 0)
    {
        Log::Guard("FAILED", [&] { PlayUntilKilled(now, seed); });
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    std::vector<Digest> saves;
    const auto readSaves = [&](std::size_t count) {
        for (Digest digest = 0; saves.size() < count && read(ends[0], &digest, sizeof digest) == sizeof digest;)
            saves.push_back(digest);
    };
    readSaves(1 + chance() % MostSavesBeforeAKill);
    const std::uint64_t longestDelay = chance() % 2 == 0 ? 2'000 : 200'000;
    std::this_thread::sleep_for(std::chrono::microseconds(chance() % longestDelay));
    kill(victim, SIGKILL);
    int status = 0;
    waitpid(victim, &status, 0);
    readSaves(SIZE_MAX);
    close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the game did not last until it was killed");
    return saves;
}

} // namespace

void KillRepeatedly(int times, std::uint64_t seed)
{
    const TemporaryFolder folder;
    platform::GetConfig().DataDir = folder.Path();
    Driver().Play("include middle-game.inc");

    std::mt19937_64 chance(seed);
    int interrupted = 0;
    KeyValueStore disk;
    // The last round only shows that the game starts from what the one before left.
    for (int round = 0; round <= times; ++round)
    {
        // Something to buy with, gilding to keep, and a whole run to lose, with a bonus to spend in half of the rounds:
        // a reset with none must take the run as wholly as a prestige does.
        Driver().Play(fmt::format("include middle-game.inc\nset GameStateDiamonds int 100000\nset PurchasedTime int 0\n"
                                  "set Job1Gilded int 1\nset Hobby1MultiplierCount int 1\n"
                                  "set GameStatePendingMultiplier float {}",
                                  chance() % 2 == 0 ? 0.5 : 0));
        disk.Open(folder.Path() / "prefs.db");
        lastLedger = LedgerOf(disk);
        std::vector<Digest> saves{DigestOf(disk)};
        disk.Close();
        std::ranges::copy(PlayAndKill(Driver::DefaultStart().AddHours(round), chance), std::back_inserter(saves));

        disk.Open(folder.Path() / "prefs.db");
        const Digest found = DigestOf(disk);
        if (disk.SetAsideFile() || (found != saves.back() && found != saves.at(saves.size() - 2)))
            throw std::runtime_error(
                fmt::format("after kill {} the disk holds neither of the last two saves", round + 1));
        interrupted += found != saves.back();
        disk.Close();
    }
    fmt::print("{} kills, {} of them in the middle of a save: the game was whole each time\n", times + 1, interrupted);
}

} // namespace heartwick
