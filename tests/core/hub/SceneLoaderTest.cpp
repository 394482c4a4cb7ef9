#include "core/hub/SceneLoader.h"

#include "core/economy/PlayerResources.h"
#include "core/hub/HubFixture.h"
#include "engine/storage/KeyValueStore.h"
#include "romance/character/Girl.h"

namespace heartwick
{
namespace
{

// The characters' rows go with the scene, so the roster lets go of them as the load is asked for; and the game is on
// the disk before the scene goes.
TEST_F(HubFixture, LeavingTheMainSceneSavesAndEmptiesTheRoster)
{
    Start();
    ASSERT_FALSE(Girl::ActiveGirls.empty());
    const Ref<SceneLoader> loader = Scene::FindFirst<SceneLoader>(true);
    ASSERT_TRUE(loader);
    PlayerResources::SetDiamonds(321);

    loader->Load();
    EXPECT_TRUE(Girl::ActiveGirls.empty());
    EXPECT_EQ(KeyValueStore::Instance().GetInt(ToBase64("GameStateDiamonds"), -1), 321);
}

} // namespace
} // namespace heartwick
