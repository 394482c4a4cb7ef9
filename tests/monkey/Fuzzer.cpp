/*
 * Feeds damaged saves and damaged content tables to the game, case after case, until the time is
 * up. FuzzSaves and FuzzTables each hand a case function to RunCases, which runs it in a child
 * process so that a crash ends one case and not the whole run. A case draws its damage from its
 * seed alone, and the seed rises by one per case, so the number printed for a failure is enough to
 * repeat it.
 */
#include "monkey/Fuzzer.h"

#include "core/data/TableLoaders.h"
#include "core/hub/GameState.h"
#include "core/save/SaveText.h"
#include "engine/storage/Files.h"
#include "monkey/Monkey.h"
#include "platform/Config.h"
#include "support/Zip.h"

#include <chrono>
#include <unistd.h>

namespace heartwick
{

namespace
{

constexpr unsigned SecondsUntilHung = 120;
// A save case makes 100 rounds of two imports. A table case counts the texts of both packages per
// round and finishes the round it is in, so it may go over: with 60 texts a round it stops after
// 240.
constexpr int TextsPerCase = 200;
constexpr int StepsPerImportedGame = 40;

// Damages a text a few times over, mostly by putting an awkward value in a field's place.
class Mangler
{
public:
    Mangler(std::uint64_t seed, std::string_view fieldStarts) : chance(seed), starts(fieldStarts) {}

    std::string Mangle(std::string text, std::size_t mostChanges)
    {
        // Makes between 1 and `mostChanges` changes, which must not be 0. An erasure can leave
        // nothing, and the loop must then stop, as the position is taken modulo the size.
        for (std::size_t changes = 1 + chance() % mostChanges; changes > 0 && !text.empty(); --changes)
        {
            const std::size_t at = chance() % text.size();
            // Three of the twelve outcomes damage raw bytes, and the other nine go to
            // ReplaceField. Raw damage tends to break the format itself, while a replaced value
            // can get past the parser to the code that uses it.
            switch (chance() % 12)
            {
            case 0:
                text[at] = static_cast<char>(chance());
                break;
            case 1:
                text.erase(at, chance() % 40);
                break;
            case 2:
                text.insert(at, text.substr(chance() % text.size(), 80));
                break;
            default:
                ReplaceField(text, at);
            }
        }
        return text;
    }

private:
    void ReplaceField(std::string& text, std::size_t near)
    {
        // Mostly the limits of integer types and the values just past them, and numbers that a
        // double holds but a float cannot, such as 1E+308.
        static const std::vector<std::string> awkward =
            Split(" 0 -1 1 2 31 32 109 32767 -32768 65536 2147483647 -2147483648 9223372036854775807 "
                  "-9223372036854775808 1E+38 -1E+38 1E+308 1E-40 NaN Infinity -Infinity 0.5 x {0} 1,2,,3 AAAA",
                  ' ');
        // When no start follows, npos + 1 wraps to 0, which the check below relies on. With ":" as
        // the start, near = 0 and `a:12i` before a newline, start is 2 and end is 5. The `i`
        // stays, so `12` alone is replaced, giving for example `a:-1i`. A field with nothing after
        // it to end it is left as it was.
        const std::size_t start = text.find_first_of(starts, near) + 1;
        const std::size_t end = text.find_first_of(starts + "\n", start);
        if (start == 0 || end == text.npos)
            return;
        // A saved number keeps the letter that gives its kind.
        const bool hasKind = end > start && starts == ":" && (text[end - 1] == 'i' || text[end - 1] == 'f');
        text.replace(start, end - start - hasKind, awkward[chance() % awkward.size()]);
    }

    std::mt19937_64 chance;
    std::string starts;
};

// Runs each case in a process of its own, on an empty data folder.
bool RunCases(double seconds, std::uint64_t seed, const std::function<void(Driver&, std::uint64_t)>& runCase)
{
    // The loop tests the time only after a case, so `--seconds 0` still runs exactly one, as the
    // hint for repeating a failure needs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int cases = 0, failures = 0;
    do
    {
        const TemporaryFolder folder;
        platform::GetConfig().DataDir = folder.Path();
        const auto play = [&](Driver& driver) {
            // Turns a hang into a failure: unless it is handled, the alarm's signal ends the
            // process.
            alarm(SecondsUntilHung);
            // Complaints are welcome. Only the report of an escaped exception is not.
            driver.Play(R"x(allow "^(?!\w+ on \")")x");
            runCase(driver, seed);
            return Ending::Crash;
        };
        if (!RunInChild(Driver::DefaultStart(), seed, play))
        {
            fmt::print(stderr, "  (again with: --seconds 0 --seed {})\n", seed);
            ++failures;
        }
        ++cases;
        ++seed;
    } while (std::chrono::steady_clock::now() < deadline);
    fmt::print("{} cases of {} texts each: {} failures\n", cases, TextsPerCase, failures);
    return failures == 0;
}

void ImportDamagedSaves(Driver& driver, std::uint64_t seed)
{
    driver.Play("include middle-game.inc\nready\nwait 1");
    // The export must hold the state of the game as it now runs, so that is saved first.
    GameState::currentState->ForceSave();
    const std::string packed = PlayerPrefs::Export();
    const std::string plain = SaveText::Unpack(packed).value();

    Mangler mangler(seed, ":");
    for (int i = 0; i < TextsPerCase / 2; ++i)
    {
        // Two depths of damage: the first hits the packed form, the second hits the plain text and
        // packs it again, so that the wrapping is sound and the damage reaches the reading of the
        // values.
        PlayerPrefs::Import(mangler.Mangle(packed, 12));
        PlayerPrefs::Import(SaveText::Pack(mangler.Mangle(plain, 40)));
    }
    // The last one is also played.
    PlayerPrefs::Import(PlayerPrefs::Import(SaveText::Pack(mangler.Mangle(plain, 40))));
    driver.Play("ready");
    Monkey(driver, seed).Play(StepsPerImportedGame);
}

std::map<std::string, std::string> ShippedTexts(std::string_view name)
{
    const auto folder = std::filesystem::path(platform::GetConfig().ContentDir) / "server/Android" / name;
    // Packages are matched by the name they hold, not by file name. For `lte_data/data` the folder
    // searched is `server/Android/lte_data`, and files that do not open as a package are passed
    // over.
    for (const auto& file : std::filesystem::directory_iterator(folder.parent_path()))
        if (const PackagePtr package = Package::Open(file); package && package->Name() == name)
        {
            std::map<std::string, std::string> texts{{"package.name", package->Name()}};
            for (const std::string& asset : package->AssetNames())
                texts[asset] = package->LoadText(asset).value();
            return texts;
        }
    throw std::runtime_error(fmt::format("there is no package {}", name));
}

void LoadDamagedTables(Driver& driver, std::uint64_t seed)
{
    driver.Start();
    const auto main = ShippedTexts(Universe::UNIVERSE_DATA_BUNDLE_NAME);
    const auto events = ShippedTexts("lte_data/data");
    Mangler mangler(seed, "`");
    // Takes the texts by value, so each round damages a fresh copy and the damage does not pile
    // up. The package's name stays whole.
    const auto damage = [&](std::map<std::string, std::string> texts) {
        for (auto& [name, text] : texts)
            if (name != "package.name")
                text = mangler.Mangle(text, 30);
        return Package::FromBytes(Zip(texts));
    };
    for (std::size_t texts = 0; texts < TextsPerCase; texts += main.size() + events.size())
    {
        UniverseData universe(Universe::UNIVERSE_ID_MAIN);
        TableLoaders::LoadEventTables(*damage(events));
        TableLoaders::LoadMainTables(*damage(main), universe);
    }
}

} // namespace

bool FuzzSaves(double seconds, std::uint64_t seed)
{
    return RunCases(seconds, seed, ImportDamagedSaves);
}

bool FuzzTables(double seconds, std::uint64_t seed)
{
    return RunCases(seconds, seed, LoadDamagedTables);
}

} // namespace heartwick
