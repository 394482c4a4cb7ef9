#pragma once

#include "app/Game.h"
#include "content/packages/AssetBundleManager.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "support/Headless.h"
#include "support/StubServer.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace heartwick
{
// A package manager with content of its own: "shipped" is built in, and "remote" and "other" are on a stub server.
class PackageFixture : public testing::Test
{
protected:
    static constexpr const char* Remote = "Android/remote_b2";
    static constexpr const char* Other = "Android/other_c2";

    // Everything that a request was given.
    struct Requester : Object
    {
        AssetBundleManager::Completion Listen()
        {
            return {this, [this](PackagePtr package) { Got.push_back(package ? *package->LoadText("note") : "none"); }};
        }

        std::vector<std::string> Got;
    };

    PackageFixture()
    {
        WriteFileAtomically(content.Path() / "resources/android_manifest.json", R"({
            "shipped": [{"Name": "a1", "Size": 10, "BuiltIn": true}],
            "remote": [{"Name": "b2", "Size": 1000}, {"Name": "b1", "Size": 900}],
            "other": [{"Name": "c2", "Size": 5000}]})");
        WriteFileAtomically(content.Path() / "shipped/Android/shipped_a1.bundle", Pack("shipped", "from the game"));
        server.On(Remote, {{Pack("remote", "downloaded")}});
        server.On(Other, {{Pack("other", "downloaded too")}});
        for (const char* folder : {"sprites", "sounds"})
            create_symlink(FindFolders().Resources.front() / folder, content.Path() / "resources" / folder);
        platform::GetConfig().ContentDir = content.Path();
        game.emplace();
    }

    // A package whose one asset, "note", is stored as it stands.
    std::string Pack(const std::string& name, const std::string& note) const
    {
        const std::filesystem::path file = content.Path() / "packing.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [entry, text] : {std::pair{"package.name", &name}, {"note.txt", &note}})
        {
            const auto index =
                zip_file_add(archive, entry, zip_source_buffer(archive, text->data(), text->size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        return *ReadFile(file);
    }

    // As at a new start of the game.
    void Launch(const std::string& manifestHash = "", std::vector<std::string> servers = {})
    {
        servers.push_back(server.Url());
        manager = std::make_shared<AssetBundleManager>();
        manager->SetPrioritizationStrategy(PrioritizationStrategy::PrioritizeStreamingAssets).SetBaseUri(servers);
        StartTask(manager->InitializeAsync(manifestHash));
        game->Run(0.2);
    }

    static TaskHandle StartTask(AsyncTask task)
    {
        return Scene::CreateRoot("Tasks").Add<Component>().StartTask(std::move(task));
    }

    // For a server that stalls, which an ordinary frame would wait for.
    void RunImpatiently(double seconds)
    {
        for (long frames = std::lround(seconds * 30); frames > 0; --frames)
        {
            Http::WaitForLoopback(1);
            game->Frame();
        }
    }

    std::vector<std::string> Fetch(const std::string& name, bool downloadWithoutPrompt = true)
    {
        Requester requester;
        manager->GetBundle(name, downloadWithoutPrompt, requester.Listen());
        game->Run(0.3);
        return requester.Got;
    }

    TemporaryFolder content;
    StubServer server;
    std::optional<Headless> game;
    ErrorLog log;
    std::shared_ptr<AssetBundleManager> manager;
};
} // namespace heartwick
