/*
 * Offers the game bad packages from a real content server that runs in the test, and checks that
 * they are refused. Files go into the server's content folder under the names that the manifest
 * gives. Launch then starts a package manager that has the real server ahead of the fixture's
 * stub, and a fetch shows what the request got. The error log, the cache folder and the downloads
 * folder show why a package was refused and what stayed behind.
 */
#include "content/packages/PackageCache.h"
#include "content/packages/PackageFixture.h"
#include "server/Server.h"
#include "support/Memory.h"

namespace heartwick
{
namespace
{
using Texts = std::vector<std::string>;

// Packages that the real content server offers, which the game must not take.
class PackageLimitsTest : public PackageFixture
{
protected:
    // The server must be running before Launch, which asks it for its content address.
    PackageLimitsTest()
    {
        settings.DataDir = served.Path() / "data";
        settings.RulesDir = FindFolders().Resources.back() / "backend";
        settings.ContentDir = served.Path() / "content";
        running.emplace(settings);
        running->Start();
    }

    // The version is taken as given and not checked against the bytes, so a test can offer bytes
    // that do not match it.
    void Offer(const std::string& name, const std::string& version, const std::string& bytes) const
    {
        WriteFileAtomically(settings.ContentDir / "Android" / (name + "_" + version), bytes);
    }

    // A package with these entries, each a run of zeros that deflates to almost nothing.
    std::string Bomb(const std::string& name, int entries, std::size_t entryBytes) const
    {
        const std::filesystem::path file = content.Path() / "bomb.zip";
        const std::string zeros(entryBytes, '\0');
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip reads the buffers in zip_close and does not own them here, so the name and the
        // zeros must live until then. That also lets the entries share one buffer.
        zip_file_add(archive, "package.name", zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        zip_file_add(archive, "note.txt", zip_source_buffer(archive, "boom", 4, 0), 0);
        for (int entry = 0; entry < entries; ++entry)
        {
            const auto index = zip_file_add(archive, fmt::format("zeros{}.png", entry).c_str(),
                                            zip_source_buffer(archive, zeros.data(), zeros.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9);
        }
        zip_close(archive);
        return *ReadFile(file);
    }

    void Launch() { PackageFixture::Launch("", {running->ContentUrl()}); }

    bool Cached(const std::string& name) const
    {
        // With an error code, a missing folder gives the end iterator instead of an exception, so
        // it counts as nothing cached.
        std::error_code none;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game->DataFolder() / "packages", none))
            if (entry.path().filename().string().starts_with(name + "_"))
                return true;
        return false;
    }

    bool DownloadsLeft() const
    {
        std::error_code none;
        return std::filesystem::directory_iterator(game->DataFolder() / "downloads", none) !=
               std::filesystem::directory_iterator();
    }

    bool Logged(std::string_view piece) const
    {
        return std::ranges::any_of(lines.Lines, [piece](const std::string& line) { return Contains(line, piece); });
    }

    ErrorLog lines{true};
    // Members are destroyed in reverse order, so the server goes before the settings and the
    // folder that it serves.
    TemporaryFolder served;
    server::Settings settings;
    std::optional<server::Server> running;
};

TEST_F(PackageLimitsTest, APackageWhoseBytesAreNotItsVersionIsRefusedAndNotCached)
{
    // Well formed, rightly named and whole, but not what the manifest names.
    Offer("remote", remoteVersion, Pack("remote", "tampered"));
    Launch();
    // The stub holds the right bytes, so "tampered" here would mean that the real server's copy
    // was taken.
    EXPECT_EQ(Fetch("remote"), Texts{"downloaded"});
    EXPECT_TRUE(Logged("Its bytes are not the version asked for"));

    // The stub server's own copy, which is the right one, is what the cache keeps.
    Launch();
    // Now the stub has nothing and the real server still has the wrong bytes, so "downloaded" can
    // come from the cache alone.
    server.On(Remote, {{"", 404}});
    EXPECT_EQ(Fetch("remote", false), Texts{"downloaded"});
    EXPECT_FALSE(DownloadsLeft());
}

TEST_F(PackageLimitsTest, AnEntryOrAWholeThatUnpacksTooLargeIsRefusedBeforeUnpacking)
{
    constexpr std::size_t Allowed = 50 << 20;
    // One entry is a byte over the limit for an entry. The seven of the next package are each a
    // byte under it, so their sum is what must be refused.
    const std::string oneTooLarge = Bomb("one", 1, Package::MaxAssetBytes + 1);
    const std::string manyTooLarge = Bomb("many", 7, Package::MaxAssetBytes - 1);
    const std::string fits = Bomb("fits", 2, 1 << 20);
    // List names the true hash of the bytes, so the version check cannot be what refuses them. It
    // must come before Launch, which has the manifest read.
    Offer("one", List("one", oneTooLarge), oneTooLarge);
    Offer("many", List("many", manyTooLarge), manyTooLarge);
    Offer("fits", List("fits", fits), fits);
    Launch();

    // Building the packages held their zeros in memory, so the peak is reset after that and before
    // the fetches.
    ResetPeak();
    const std::size_t before = PeakBytes();
    EXPECT_EQ(Fetch("one"), Texts{"none"});
    EXPECT_EQ(Fetch("many"), Texts{"none"});
    if (PeakIsMeaningful)
    {
        EXPECT_LT(PeakBytes(), before + Allowed);
    }
    EXPECT_EQ(Fetch("fits"), Texts{"boom"});
    EXPECT_FALSE(Cached("one"));
    EXPECT_FALSE(Cached("many"));
    EXPECT_TRUE(Cached("fits"));
}

TEST_F(PackageLimitsTest, ADownloadGoesToItsFileAndStopsAtTheLimit)
{
    constexpr std::size_t Allowed = 50 << 20;
    // The size in the manifest and the version are not what stops it.
    const std::string huge = "huge_" + List("huge", "anything");
    const std::filesystem::path file = settings.ContentDir / "Android" / huge;
    WriteFileAtomically(file, "");
    // Growing the file on disk fills it with zeros without holding them in memory.
    std::filesystem::resize_file(file, 2 * PackageCache::MaxDownloadBytes);
    Launch();

    ResetPeak();
    const std::size_t before = PeakBytes();
    Requester requester;
    manager->GetBundle("huge", true, requester.Listen());
    // Waits up to 300 times 0.1 seconds, longer than Fetch does, and stops at the first answer.
    for (int frame = 0; frame < 300 && requester.Got.empty(); ++frame)
        game->Run(0.1);
    EXPECT_EQ(requester.Got, Texts{"none"});
    if (PeakIsMeaningful)
    {
        EXPECT_LT(PeakBytes(), before + Allowed);
    }
    // The bytes do not match the version either, so the logged reason shows that the length was
    // what stopped it.
    EXPECT_TRUE(Logged("The reply is longer than"));
    EXPECT_FALSE(Cached("huge"));
    EXPECT_FALSE(DownloadsLeft());
}
} // namespace
} // namespace heartwick
