#include "app/Game.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Package.h"
#include "support/Headless.h"
#include "support/Zip.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The folders that have been synced, seen from beneath every caller: this definition stands in for the C library's
// in the tests' program, and passes each call on unchanged.
namespace SyncedFolders
{
// Guards the list, since fsync can be called from any thread.
std::mutex guard;
std::vector<std::filesystem::path> folders;

void Forget()
{
    const std::scoped_lock lock(guard);
    folders.clear();
}

bool Contains(const std::filesystem::path& folder)
{
    const std::scoped_lock lock(guard);
    return std::ranges::find(folders, folder) != folders.end();
}
} // namespace SyncedFolders

// Notes a folder before the real sync is attempted, so an entry shows that the call was made, not
// that it succeeded.
extern "C" int fsync(int descriptor)
{
    struct stat status
    {
    };
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
    {
        std::error_code unknown;
        // The link under /proc gives the path behind the descriptor. The error_code overload keeps
        // an exception from leaving a function that C code calls.
        const auto folder = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), unknown);
        const std::scoped_lock lock(SyncedFolders::guard);
        SyncedFolders::folders.push_back(folder);
    }
    // Goes straight to the kernel, because calling fsync here would call this function again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace heartwick
{
namespace
{

struct StorageTest : testing::Test
{
    // Reads through a store of its own, so unsaved changes in the fixture's store cannot show up.
    std::map<std::string, KeyValueStore::Value> OnDisk() const
    {
        KeyValueStore reader;
        reader.Open(file);
        return reader.All();
    }

    // A save with files held to 64 KiB, as on a disk that fills up while it is written.
    bool SaveOnAFullDisk()
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        // Lowers the soft limit alone; a process without privileges could not raise a lowered hard
        // limit again.
        const rlimit tight{64 << 10, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool saved = store.Save();
        setrlimit(RLIMIT_FSIZE, &normal);
        return saved;
    }

    // The order counts: file is built from folder, and members are destroyed in reverse, so the
    // store goes before the folder it writes to.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.db";
    KeyValueStore store;
};

TEST_F(StorageTest, NothingReachesTheDiskBeforeASave)
{
    store.Open(file);
    store.SetInt("int", -7);
    store.SetFloat("float", 2.0f);
    // The explicit length keeps the zero byte and the x after it, which a plain C string would
    // lose.
    store.SetString("text", std::string("12\0x", 4));
    const auto saved = store.All();
    ASSERT_TRUE(store.Save());

    store.DeleteAll();
    store.SetInt("new", 1);
    EXPECT_EQ(OnDisk(), saved);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(), store.All());
    // "new" holds an int, so asking for a float gives the default and not a converted 1.
    EXPECT_EQ(store.GetFloat("new", 5), 5);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldSaveAndTheChanges)
{
    store.Open(file);
    store.SetInt("cash", 1);
    store.Save();
    int told = 0;
    store.OnSaveFailed.AddListener(Static, [&](const std::string&) { ++told; });
    store.SetInt("cash", 2);
    // One MiB cannot fit under the limit of 64 KiB. The failed save must leave cash at 1 on disk
    // and keep both changes in memory, so that the later save writes them.
    store.SetString("album", std::string(1 << 20, 'x'));
    const bool saved = SaveOnAFullDisk();

    EXPECT_FALSE(saved);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(OnDisk(), (std::map<std::string, KeyValueStore::Value>{{"cash", 1}}));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(StorageTest, AFirstSaveCutShortLeavesNoFileThatWouldReadAsDamage)
{
    store.Open(file);
    store.SetString("album", std::string(1 << 20, 'x'));
    const bool saved = SaveOnAFullDisk();

    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(), store.All());
    // One entry means that no temporary file or journal stays beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(StorageTest, AnUnreadableSaveIsSetAsideWhole)
{
    const std::string garbage(5000, '?');
    WriteFileAtomically(file, garbage);
    store.Open(file);
    ASSERT_TRUE(store.SetAsideFile());
    store.SetInt("cash", 1);
    EXPECT_TRUE(store.Save());
    // The copy set aside must keep its bytes even after a new save has been written at the old
    // path.
    EXPECT_EQ(ReadFile(*store.SetAsideFile()), garbage);
}

// The second statement makes a valid database with a table of another name, so being readable by
// SQLite is not enough to count as a save.
TEST_F(StorageTest, AnEmptyFileOrOneWithoutTheTableIsSetAsideToo)
{
    for (const char* sql : {"", "CREATE TABLE other(x)"})
    {
        std::filesystem::remove(file);
        WriteFileAtomically(file, "");
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
        sqlite3_close(other);
        store.Open(file);
        EXPECT_TRUE(store.SetAsideFile()) << sql;
        EXPECT_FALSE(std::filesystem::exists(file)) << sql;
    }
}

// 1099511627781 is 2^40 + 5, so cutting it to 32 bits would pass it off as 5. The value
// -2147483649 lies one below the smallest int and is dropped, while "edge" is exactly the smallest
// and stays.
TEST_F(StorageTest, AnIntegerWiderThanItsKindIsDamageAndTheRestIsKept)
{
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('GameStateDiamonds', "
                 "1099511627781), ('low', -2147483649), ('cash', 7), ('edge', -2147483648), ('name', 'Dado')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.Open(file);
    EXPECT_FALSE(store.SetAsideFile());
    EXPECT_EQ(store.All(), (std::map<std::string, KeyValueStore::Value>{
                               {"cash", 7}, {"edge", std::numeric_limits<int>::min()}, {"name", "Dado"}}));
    EXPECT_EQ(store.GetInt("GameStateDiamonds", 3), 3);
}

// Records how SQLite deletes files, to see whether it syncs the folder afterwards.
struct DeletionRecorder
{
    static inline sqlite3_vfs* real = nullptr;
    static inline std::vector<std::pair<std::string, bool>> deleted;

    // Static because SQLite takes a plain function pointer. The call goes on to the real layer, so
    // files are in fact deleted.
    static int Delete(sqlite3_vfs*, const char* name, int syncFolder)
    {
        deleted.emplace_back(name, syncFolder != 0);
        return real->xDelete(real, name, syncFolder);
    }

    DeletionRecorder()
    {
        // Copies the default layer, swaps its name and delete function, and registers the copy as
        // the new default. Only databases opened afterwards go through it, so the recorder has to
        // exist before the store opens.
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "recording";
        vfs.xDelete = Delete;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~DeletionRecorder() { sqlite3_vfs_unregister(&vfs); }

    sqlite3_vfs vfs{};
};

TEST_F(StorageTest, ASaveIsDurableWhenItReturns)
{
    const DeletionRecorder recorder;
    store.Open(file);
    for (int cash = 1; cash <= 2; ++cash)
    {
        store.SetInt("cash", cash);
        ASSERT_TRUE(store.Save());
    }
    // Deleting the rollback journal is what commits a transaction. Unless the folder is synced as
    // well, the journal could return after a power cut and undo a save already reported as done.
    const auto journals = std::ranges::count_if(
        recorder.deleted, [](const auto& deletion) { return deletion.first.ends_with("-journal"); });
    EXPECT_GE(journals, 2);
    for (const auto& [name, syncFolder] : recorder.deleted)
        EXPECT_TRUE(!name.ends_with("-journal") || syncFolder) << name;
    // Closed here because the store outlives the recorder, and an open database would keep using a
    // file layer that is gone.
    store.Close();
    EXPECT_EQ(OnDisk(), (std::map<std::string, KeyValueStore::Value>{{"cash", 2}}));
}

TEST_F(StorageTest, ARenameInTheFolderIsSyncedBeforeTheGameGoesOn)
{
    // The recorded paths have their links resolved, so a temporary folder reached through a link
    // would not match otherwise.
    const std::filesystem::path synced = std::filesystem::canonical(folder.Path());
    // A first save is made aside and renamed into place.
    SyncedFolders::Forget();
    store.Open(file);
    store.SetInt("cash", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(SyncedFolders::Contains(synced)) << "after a first save";
    store.Close();

    // A damaged save is renamed out of the way.
    WriteFileAtomically(file, std::string(5000, '?'));
    // Drops the syncs that the lines above may have caused, so that the check is about the opening
    // alone.
    SyncedFolders::Forget();
    store.Open(file);
    ASSERT_TRUE(store.SetAsideFile());
    EXPECT_TRUE(SyncedFolders::Contains(synced)) << "after setting a damaged save aside";
}

// A lock is not damage: opening throws and must not move the file. Closing the other connection
// ends its transaction and frees the lock.
TEST_F(StorageTest, ASaveThatAnotherProgramHasLockedIsLeftInPlace)
{
    store.Open(file);
    store.SetInt("cash", 1);
    store.Save();
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THROW(store.Open(file), std::runtime_error);
    sqlite3_close(other);

    store.Open(file);
    EXPECT_EQ(store.GetInt("cash"), 1);
}

TEST_F(StorageTest, ASaveRemovedUnderTheGameIsWrittenWholeAgain)
{
    store.Open(file);
    store.SetInt("diamonds", 500);
    store.Save();
    std::filesystem::remove(file);
    // Only cash has changed since the last save, yet the diamonds must be written too, as the file
    // that held them is gone.
    store.SetInt("cash", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(StorageTest, APictureMustStateItsSizeInItsHeader)
{
    // Builds the signature, a chunk length of 13, the chunk's name and a width and height of 1.
    // The lengths are given because the pieces contain zero bytes.
    const auto png = [](const char* chunk) {
        return std::string("\x89PNG\r\n\x1a\n\0\0\0\r", 12) + chunk + std::string("\0\0\0\1\0\0\0\1", 8);
    };
    EXPECT_TRUE(Sprite::FromPng("honest", png("IHDR")));
    EXPECT_FALSE(Sprite::FromPng("decoy", png("deCo")));
}

TEST_F(StorageTest, ASecondCopyOnTheSameFolderIsRefused)
{
    const Headless first;
    EXPECT_THROW(Runtime second(FindFolders()), std::runtime_error);
}

TEST_F(StorageTest, TextThatIsNotUtf8IsLoggedWithItsLineAndTheRestKept)
{
    const ErrorLog log;
    const PackagePtr package = Package::FromBytes(
        Zip({{"package.name", "universe/gamedata"}, {"Jobs.txt", "Name`Id\nBaker`1\nCaf\xE9`2\nPostman`3\n"}}));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->LoadText("Jobs"), "Name`Id\nBaker`1\nCaf\uFFFD`2\nPostman`3\n");
    EXPECT_EQ(log.Errors, std::vector<std::string>{"universe/gamedata/Jobs.txt:3: the text is not UTF-8"});
}

TEST_F(StorageTest, APackageOpensOnlyWhenWholeAndHarmless)
{
    const std::string jobs = "a`b`c`d`e`f`g";
    const std::string good = Zip({{"package.name", "tables"}, {"Jobs.txt", jobs}, {"Broken.png", "not a picture"}});
    const PackagePtr package = Package::FromBytes(good);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Name(), "tables");
    // Names are matched without the extension and regardless of case. A file that is no picture
    // gives no sprite, but the package still opens.
    EXPECT_EQ(package->LoadText("jobs"), jobs);
    EXPECT_FALSE(package->LoadSprite("Jobs"));
    EXPECT_FALSE(package->LoadSprite("Broken"));

    std::string flipped = good;
    // Ten past the start of the eight-letter name lies beyond the name, so the entry is still
    // called Jobs.txt.
    flipped[flipped.find("Jobs.txt") + 10] ^= 1;
    const std::pair<const char*, std::string> bad[] = {
        {"truncated", good.substr(0, good.size() - 30)},
        {"flipped bit", flipped},
        {"empty", ""},
        {"nameless", Zip({{"Jobs.txt", jobs}})},
        {"climbing", Zip({{"package.name", "x"}, {"../evil.txt", "x"}})},
        {"bomb", Zip({{"package.name", "x"}, {"huge.txt", std::string(Package::MaxAssetBytes + 1, '\0')}})},
    };
    for (const auto& [what, bytes] : bad)
        EXPECT_FALSE(Package::FromBytes(bytes)) << what;
}

} // namespace
} // namespace heartwick
