#pragma once

#include "app/Game.h"
#include "content/packages/AssetBundleManager.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "support/Headless.h"
#include "support/StubServer.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <span>
#include <zip.h>

namespace heartwick
{
// A package manager with content of its own: "shipped" is built in, and "remote" and "other" are on a stub server.
class PackageFixture : public testing::Test
{
protected:
    // Where the stub server offers the versions of "remote" and "other" that the manifest names.
    std::string Remote;
    std::string Other;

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
        WriteFileAtomically(content.Path() / "shipped/Android/shipped_a1.bundle", Pack("shipped", "from the game"));
        server.On(RemoteAs("downloaded"), {{Pack("remote", "downloaded")}});
        Other = "Android/other_" + VersionOf(Pack("other", "downloaded too"));
        server.On(Other, {{Pack("other", "downloaded too")}});
        WriteManifest();
        for (const char* folder : {"sprites", "sounds"})
            create_symlink(FindFolders().Resources.front() / folder, content.Path() / "resources" / folder);
        platform::GetConfig().ContentDir = content.Path();
        game.emplace();
    }

    // A package whose one asset, "note", is stored as it stands. The same name and note give the same bytes.
    std::string Pack(const std::string& name, const std::string& note) const
    {
        const std::filesystem::path file = content.Path() / "packing.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [entry, text] : {std::pair{"package.name", &name}, {"note.txt", &note}})
        {
            const auto index =
                zip_file_add(archive, entry, zip_source_buffer(archive, text->data(), text->size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            zip_file_set_mtime(archive, index, 0, 0);
        }
        zip_close(archive);
        return *ReadFile(file);
    }

    // A package's version is the hash of its bytes, as the content build makes it.
    static std::string VersionOf(const std::string& bytes)
    {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
        const std::string hashed = bytes + '\0';
        SHA256(reinterpret_cast<const unsigned char*>(hashed.data()), hashed.size(), digest.data());
        std::string hex;
        for (const unsigned char byte : std::span(digest).first(16))
            hex += fmt::format("{:02x}", byte);
        return hex;
    }

    // Has the manifest name, as the newest version of "remote", the package with this note, and gives its path.
    const std::string& RemoteAs(const std::string& note)
    {
        remoteVersion = VersionOf(Pack("remote", note));
        WriteManifest();
        return Remote = "Android/remote_" + remoteVersion;
    }

    // The older version of "remote" that the manifest names.
    std::string OlderRemote() const { return "remote_" + VersionOf(Pack("remote", "older")); }

    void WriteManifest() const
    {
        WriteFileAtomically(content.Path() / "resources/android_manifest.json",
                            fmt::format(R"({{
            "shipped": [{{"Name": "a1", "Size": 10, "BuiltIn": true}}],
            "remote": [{{"Name": "{}", "Size": 1000}}, {{"Name": "{}", "Size": 900}}],
            "other": [{{"Name": "{}", "Size": 5000}}]{}}})",
                                        remoteVersion, VersionOf(Pack("remote", "older")),
                                        Other.substr(Other.rfind('_') + 1), moreEntries));
    }

    // Adds a package to the manifest, under the version that its bytes make, and gives the version.
    std::string List(const std::string& name, const std::string& bytes)
    {
        const std::string version = VersionOf(bytes);
        moreEntries += fmt::format(R"(, "{}": [{{"Name": "{}", "Size": {}}}])", name, version, bytes.size());
        WriteManifest();
        return version;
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
    std::string remoteVersion;
    std::string moreEntries;
    StubServer server;
    std::optional<Headless> game;
    ErrorLog log;
    std::shared_ptr<AssetBundleManager> manager;
};
} // namespace heartwick
