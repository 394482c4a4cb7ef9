/*
 * Writes a theme and three small prefabs into the data folder, builds nodes from them and reads
 * back the merged result. It shows how an instance's attributes and children are laid over those
 * of the prefab, also through a prefab inside a prefab.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ThemeStyles.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

struct PrefabTest : testing::Test
{
    PrefabTest()
    {
        const auto write = [this](const char* name, std::string_view xml) {
            WriteFileAtomically(engine.DataFolder() / name, xml);
        };
        write("theme.xml",
              R"(<Theme><Color name="ink" value="#f00"/><Style name="big" size="80" color="ink/0.5"/></Theme>)");
        write("prefabs/tag.xml", R"(<Prefab size="10 20"><Param name="text" default="OK"/>
            <Node name="Text"><Label size="30" bold="true">$text for $250</Label></Node></Prefab>)");
        write("prefabs/card.xml", R"(<Prefab><Node name="Tag" prefab="tag" text="Card"/></Prefab>)");
        write("prefabs/loop.xml", R"(<Prefab><Node name="Again" prefab="loop"/></Prefab>)");
        // The theme is loaded from these folders, so they are set first.
        Resources::SetFolders({engine.DataFolder()});
        Theme::Load();
    }

    Headless engine;
    ErrorLog log;
};

TEST_F(PrefabTest, AnInstanceIsLaidOverItsPrefabAtEveryDepth)
{
    Node& card = engine.Build(R"(<Node name="Card" prefab="card"><Node name="Tag" text="Buy" pos="5 6">
        <Node name="Text"><Label style="big"/></Node></Node></Node>)");
    const Label& label = card.At<Label>("Tag/Text");
    EXPECT_EQ(card.ChildCount(), 1);
    EXPECT_EQ(card.At("Tag").Size(), Vec2(10, 20));
    // "Buy" replaces the "Card" that the outer prefab passes on. $250 names no parameter and stays
    // as written.
    EXPECT_EQ(label.Text(), "Buy for $250");
    // The style laid over the label replaces its size of 30 but says nothing of bold, which
    // therefore remains.
    EXPECT_EQ(label.Style().Size, 80);
    EXPECT_TRUE(label.Style().Bold);
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 0.5f}));
    // Made directly, the prefab gets no text and falls back on its default.
    EXPECT_EQ(Prefab{"tag"}.Instantiate(card).At<Label>("Text").Text(), "OK for $250");
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(PrefabTest, APrefabThatContainsItselfIsAnErrorNotAHang)
{
    engine.Build(R"(<Node prefab="loop"/>)");
    EXPECT_TRUE(log.Has("prefabs/loop.xml:1: a prefab, style or include contains itself"));
}

} // namespace
} // namespace heartwick
