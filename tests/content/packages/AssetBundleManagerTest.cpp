/*
 * Drives the package manager through the ways a package can reach the game: shipped with it, read
 * from the cache or downloaded. The fixture packs and serves small test packages, and Launch
 * starts again with a new manager, while the files and the server's request count carry over
 * between launches. Requests go in first, the game then runs for a while, and the texts that a
 * Requester received show which copy was delivered, with "none" for a failure. Many tests count
 * the server's requests as well, since a right result by the wrong way is also a failure.
 */
#include "content/packages/PackageCache.h"
#include "content/packages/PackageFixture.h"
#include "engine/storage/KeyValueStore.h"

namespace heartwick
{
namespace
{
using Texts = std::vector<std::string>;

class AssetBundleManagerTest : public PackageFixture
{
protected:
    // A loaded package is handed over within the call.
    bool IsLoaded(const std::string& name)
    {
        const AssetBundleAsync probe = manager->GetBundleAsync(name, false);
        manager->UnloadBundle(probe.AssetBundle());
        return probe.IsDone();
    }

    // The folder itself must be gone, not merely hold no files.
    bool CacheIsEmpty() const { return !exists(game->DataFolder() / "packages"); }
};

TEST_F(AssetBundleManagerTest, APackageIsSharedUntilItsLastUserLetsGo)
{
    Launch();
    Requester first;
    auto vanishing = std::make_unique<Requester>();
    manager->GetBundle("shipped", false, first.Listen());
    manager->GetBundle("shipped", false, vanishing->Listen());
    const AssetBundleAsync second = manager->GetBundleAsync("shipped", false);
    // This requester is gone before the package arrives, so its callback must not run.
    vanishing.reset();
    game->Run(0.1);
    EXPECT_EQ(first.Got, Texts{"from the game"});

    manager->UnloadBundle(second.AssetBundle());
    // The first requester still uses the package, so it stays loaded.
    EXPECT_TRUE(IsLoaded("shipped"));
    // Unloading by name ignores case, unlike asking for a package.
    manager->UnloadBundle("SHIPPED", false, false);
    EXPECT_FALSE(IsLoaded("shipped"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AssetBundleManagerTest, ADownloadWaitsForConsentAndIsCachedForTheNextStart)
{
    Launch();
    Requester requester;
    int asked = 0;
    manager->OnDownloadPending = {&requester, [&](AssetBundleManager&) { ++asked; }};
    manager->GetBundle("remote", false, requester.Listen());
    // This request needs no consent of its own, but it joins the one that is already waiting and
    // waits with it.
    manager->GetBundle("remote", true, requester.Listen());
    game->Run(1);
    // The handler is told of both requests, though they share one pending download.
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(manager->PendingDownloads.size(), 1U);
    EXPECT_EQ(manager->PendingDownloads[0].Command->Size, 1000);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(manager->IsCached("remote"));

    StartTask(manager->ProcessPendingDownloadsAsync());
    game->Run(0.2);
    EXPECT_EQ(requester.Got, (Texts{"downloaded", "downloaded"}));

    Launch();
    EXPECT_TRUE(manager->IsCached("remote"));
    // False means that a download would need consent. The cached copy needs none, and the server
    // is not asked again.
    EXPECT_EQ(Fetch("remote", false), Texts{"downloaded"});
    EXPECT_EQ(server.Requests().size(), 1U);
}

// A package's name may hold a folder, and its cached file lies in that folder; clearing finds it there too.
TEST_F(AssetBundleManagerTest, AClearedCacheFetchesAgain)
{
    const std::string nested = Pack("art/nested", "nested art");
    // The served path ends in the package's version, which comes from listing it in the manifest.
    const std::string nestedPath = "Android/art/nested_" + List("art/nested", nested);
    server.On(nestedPath, {{nested}});
    Launch();
    EXPECT_EQ(Fetch("remote"), Texts{"downloaded"});
    EXPECT_EQ(Fetch("art/nested"), Texts{"nested art"});
    ASSERT_TRUE(manager->IsCached("remote"));
    ASSERT_TRUE(manager->IsCached("art/nested"));

    // The result is the number of cached files removed, the nested one included.
    EXPECT_EQ(PackageCache::Clear(), 2);
    EXPECT_FALSE(manager->IsCached("remote"));
    EXPECT_FALSE(manager->IsCached("art/nested"));
    EXPECT_TRUE(CacheIsEmpty());
    EXPECT_EQ(PackageCache::Clear(), 0);

    Launch();
    EXPECT_EQ(Fetch("art/nested"), Texts{"nested art"});
    // One download before the cache was cleared and one after.
    EXPECT_EQ(server.Requests(nestedPath).size(), 2U);
}

TEST_F(AssetBundleManagerTest, AnOlderCachedVersionBeatsADownloadUnlessItIsDamaged)
{
    // A name with its version added asks for just that version, which puts the older one in the
    // cache.
    server.On("Android/" + OlderRemote(), {{Pack("remote", "older")}});
    Launch();
    EXPECT_EQ(Fetch(OlderRemote()), Texts{"older"});
    Launch();
    // The manifest names the newer version, but the cached older one is used and nothing is
    // downloaded.
    EXPECT_EQ(Fetch("remote"), Texts{"older"});

    // The file keeps its name and only its content is spoilt, so the damage shows up only when it
    // is read.
    WriteFileAtomically(game->DataFolder() / "packages" / (OlderRemote() + ".bundle"), "rot");
    Launch();
    EXPECT_EQ(Fetch("remote"), Texts{"downloaded"});
    EXPECT_TRUE(log.Has("Error downloading Asset Bundle from Cache"));
}

TEST_F(AssetBundleManagerTest, ABadDownloadIsParkedAndNeverCached)
{
    const std::string whole = Pack("remote", "downloaded");
    // In turn: a web page, an empty body, a whole package with status 404, half a package, a
    // package with a text of the same length changed, and a valid package under another name.
    for (const StubServer::Reply& reply :
         std::vector<StubServer::Reply>{{"<html>"},
                                        {""},
                                        {whole, 404},
                                        {whole.substr(0, whole.size() / 2)},
                                        {ReplaceAll(whole, "downloaded", "dovvnloded")},
                                        {Pack("impostor", "downloaded")}})
    {
        server.On(Remote, {reply});
        Launch();
        EXPECT_EQ(Fetch("remote"), Texts{"none"});
        // The request stays on the pending list, so it can be tried again with consent.
        EXPECT_EQ(manager->PendingDownloads.size(), 1U);
        EXPECT_TRUE(CacheIsEmpty());
    }
    game->Run(2);
    // One request for each of the six answers: even with more time, these failures are not retried
    // on their own.
    EXPECT_EQ(server.Requests().size(), 6U);
}

TEST_F(AssetBundleManagerTest, ABusyServerIsTriedFourTimesAndConsentTriesAgain)
{
    const StubServer::Reply busy{"", 503};
    // Four refusals use up the automatic tries, and the fifth answer is left for the try after
    // consent.
    server.On(RemoteAs("at last"), {busy, busy, busy, busy, {Pack("remote", "at last")}});
    Launch();
    Requester requester;
    manager->GetBundle("remote", true, requester.Listen());
    game->Run(2.8);
    // The pauses between tries are long enough that the fourth has not gone out after 2.8 seconds.
    EXPECT_EQ(server.Requests().size(), 3U);
    game->Run(5);
    EXPECT_EQ(server.Requests().size(), 4U);
    EXPECT_TRUE(log.Has("Reached maximum download retries"));

    StartTask(manager->ProcessPendingDownloadsAsync());
    game->Run(0.2);
    // The same requester hears twice: nothing when the tries run out, then the package once it
    // arrives.
    EXPECT_EQ(requester.Got, (Texts{"none", "at last"}));
}

TEST_F(AssetBundleManagerTest, AStalledTransferIsGivenUpAfterThreeSecondsAndRetried)
{
    const std::string whole = Pack("remote", "second try");
    // The first answer is held back by the stub and never completes.
    server.On(RemoteAs("second try"), {{whole, 200, true}, {whole}});
    Launch();
    Requester requester;
    manager->GetBundle("remote", true, requester.Listen());
    // Just short of the three seconds, so no error may have been logged yet.
    RunImpatiently(2.9);
    EXPECT_EQ(log.Errors, Texts{});
    game->Run(0.5);
    EXPECT_TRUE(log.Has("Download stalled"));
    game->Run(1);
    EXPECT_EQ(requester.Got, Texts{"second try"});
}

TEST_F(AssetBundleManagerTest, TheNextServerStepsInForOneThatLacksThePackage)
{
    const StubServer preferred;
    Launch("", {preferred.Url()});
    EXPECT_EQ(Fetch("remote"), Texts{"downloaded"});
    // The preferred server is asked first and has no such package.
    EXPECT_EQ(preferred.Requests(Remote).size(), 1U);
}

TEST_F(AssetBundleManagerTest, TheHundredAndFirstTransferWaitsForASlot)
{
    Launch();
    // Nothing is served there. The test counts what is sent and not what comes back.
    manager->SetBaseUri("http://127.0.0.1:1/").Initialize();
    int sent = 0;
    Http::SetObserver([&](const HttpRequest&) { ++sent; });
    // A name that ends in an underscore and a hex number brings its own version, so these packages
    // need no manifest entry.
    for (int package = 0; package < 101; ++package)
        manager->GetBundle(fmt::format("package{}_1f", package), true, {});
    // The first hundred go out within the calls themselves; the last one waits until a transfer
    // ends.
    EXPECT_EQ(sent, 100);
    game->Run(0.2);
    EXPECT_EQ(sent, 101);
    // The observer refers to a local variable, so it must be removed before the test returns.
    Http::SetObserver({});
}

TEST_F(AssetBundleManagerTest, UnknownAndUnsafeNamesCompleteWithNothing)
{
    manager = std::make_shared<AssetBundleManager>();
    EXPECT_TRUE(manager->GetBundleAsync("shipped", true).Failed());
    EXPECT_TRUE(log.Has("must be initialized"));

    // One entry has an unsafe name and the other an unsafe version; either would lead out of the
    // package folder.
    server.On("Android/manifest_overrides/manifest_m1.json",
              {{R"({"../escape": [{"Name": "a1"}], "sly": [{"Name": "/../../a1"}]})"}});
    Launch("m1");
    // Removes earlier errors, since art_nsfw must give nothing without logging any.
    log.Errors.clear();
    EXPECT_EQ(Fetch("art_nsfw"), Texts{"none"});
    EXPECT_EQ(log.Errors, Texts{});
    // A version that is not hex, a version without a name, a wrong case, and paths that leave the
    // folder, two of them with a valid version.
    for (const std::string name : {"x_nothex", "beef", "Shipped", "../escape", "sly", "/etc/x_1f", "a/../../x_1f"})
    {
        EXPECT_EQ(Fetch(name), Texts{"none"}) << name;
        EXPECT_TRUE(log.Has("[ABM] No hash existed for the bundle " + name + ".")) << name;
    }
    // The one request was for the manifest, so no bad name ever reached the server.
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(manager->GetBundleSize("beef"), -1);
}

TEST_F(AssetBundleManagerTest, AnOverrideManifestUpdatesShippedPackagesUnaskedAndIsKeptForThisBuild)
{
    const std::string newer = VersionOf(Pack("shipped", "newer"));
    server.On(
        "Android/manifest_overrides/manifest_m-1.json",
        {{fmt::format(R"({{"shipped2": [{{"Name": "d1"}}], "shipped": [{{"Name": "{}", "Size": 20}}]}})", newer)}});
    server.On("Android/shipped_" + newer, {{Pack("shipped", "newer")}});
    Launch("m-1");
    EXPECT_EQ(manager->ManifestSource, ManifestOrigin::Vantrel_Override);
    EXPECT_EQ(manager->GetBundlesWithName("ship"), (Texts{"shipped", "shipped2"}));
    // The newer version of a shipped package downloads without consent, even though the request
    // does not allow a download.
    EXPECT_EQ(Fetch("shipped", false), Texts{"newer"});

    // The same hash, no hash and a hash that the server lacks all leave the stored override in
    // force.
    for (const char* hash : {"m-1", "", "missing"})
    {
        Launch(hash);
        EXPECT_EQ(manager->ManifestSource, ManifestOrigin::LocalCache) << hash;
        EXPECT_EQ(manager->GetBundleSize("shipped"), 20) << hash;
    }
    EXPECT_EQ(server.Requests("Android/manifest_overrides/manifest_m-1.json").size(), 1U);

    // The stored manifest belongs to one build of the game. Under another build it is dropped and
    // the built-in one is used.
    KeyValueStore::Instance().SetString("__abm_manifest_game_version__", "another build");
    Launch();
    EXPECT_EQ(manager->ManifestOverrideInfo, "None (Built-in Manifest)");
}

TEST_F(AssetBundleManagerTest, ABadOverrideManifestLeavesTheBuiltInOneInForce)
{
    server.On("Android/manifest_overrides/manifest_html.json", {{"<html>"}});
    // This manifest never finishes arriving.
    server.On("Android/manifest_overrides/manifest_silent.json", {{"{    }", 200, true}});
    for (const char* hash : {"html", "use-built-in", "/../../escape"})
    {
        Launch(hash);
        EXPECT_EQ(manager->ManifestSource, ManifestOrigin::Resources) << hash;
        EXPECT_EQ(Fetch("shipped"), Texts{"from the game"}) << hash;
    }
    EXPECT_EQ(server.Requests().size(), 2U);
    // An answer that is not a manifest must not be stored, or the next start would read it.
    EXPECT_FALSE(exists(game->DataFolder() / "manifest_html.json"));

    // Lets the same manager be initialized again, this time against the silent server. It must
    // finish without the manifest, or the game would wait forever.
    manager->Initialized = false;
    StartTask(manager->InitializeAsync("silent"));
    RunImpatiently(3.5);
    EXPECT_TRUE(manager->Initialized);
}
} // namespace
} // namespace heartwick
