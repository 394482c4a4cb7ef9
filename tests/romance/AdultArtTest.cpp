/*
 * Builds a temporary copy of the game's content with one more art package in it, then checks when
 * Dado's portrait uses that package. The constructor links the shipped files, points the
 * configuration at the copy and adds the package, all before a test calls Begin. ShowsTheHeart
 * recognises the added picture by its size.
 */
#include "romance/Suitor.h"

#include "app/Game.h"
#include "core/data/Universe.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

#include <zip.h>

namespace heartwick
{
namespace
{

// The game ships no adult art. This content adds one such package for Dado, which holds a picture of a heart.
class AdultArt : public Suitor
{
protected:
    AdultArt()
    {
        const std::filesystem::path shipped = FindFolders().Resources.front().parent_path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped))
        {
            const std::filesystem::path link = content.Path() / entry.path().lexically_relative(shipped);
            // Folders are created and files are linked, so new files can be put here without
            // adding them to the shipped content.
            if (entry.is_directory())
                create_directory(link);
            else
                create_symlink(entry.path(), link);
        }
        platform::GetConfig().ContentDir = content.Path();

        const std::string name = "dado/dado_mobile_nsfw";
        const std::filesystem::path manifest = content.Path() / "resources/android_manifest.json";
        const std::string entries = ReadFile(manifest)->substr(1);
        // The link goes first, so that writing the manifest cannot reach the shipped file behind
        // it.
        remove(manifest);
        WriteFileAtomically(manifest, "{\"" + name + R"(": [{"Name": "a1", "Size": 1, "BuiltIn": true}],)" + entries);

        const std::filesystem::path file = content.Path() / "shipped/Android" / (name + "_a1.bundle");
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
        // libzip reads its sources at zip_close, so the name's bytes must live until then.
        zip_file_add(archive, "package.name", zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        zip_file_add(archive, "human_likesyou.png",
                     zip_source_file(archive, (shipped / "resources/sprites/heart.png").c_str(), 0, 0), 0);
        zip_close(archive);
    }

    bool ShowsTheHeart()
    {
        game.Wait(1);
        return Screen().Image->GetSprite()->Size() == Screen().HeartIcon->Size();
    }

    TemporaryFolder content;
};

TEST_F(AdultArt, IsPreferredOnlyWhileTheSwitchIsOn)
{
    Begin("set GirlDadoLove int 9\nallow _nsfw");
    EXPECT_FALSE(ShowsTheHeart());

    GameState::NSFW = true;
    Screen().SetGirl(Boy());
    EXPECT_TRUE(ShowsTheHeart());
    Screen().PokeGirl();
    EXPECT_FALSE(ShowsTheHeart());
    EXPECT_EQ(PortraitName(), "human_tickle") << "the plain package serves the faces that the other lacks";
}

TEST_F(AdultArt, AnAdultOutfitComesOffWithTheSwitch)
{
    Begin("set GirlDadoLove int 9\nset GirlDadoClothing int 1");
    EXPECT_EQ(PortraitName(), "boxers_human_likesyou");
    // The outfit becomes an adult one while the switch is left off, so the refreshed portrait
    // loses its boxers_ prefix.
    Universe::Outfits[1].NSFW = true;
    Screen().SetGirl();
    game.Wait(1);
    EXPECT_EQ(PortraitName(), "human_likesyou");
}

} // namespace
} // namespace heartwick
