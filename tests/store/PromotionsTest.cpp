#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "presentation/navigation/StoreRequests.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The promotions live on the main scene's canvas. What the features below the store ask of them before that scene is
// there, as on the title, or once it is gone, asks nothing of anybody.
TEST(Promotions, WithoutTheMainSceneTheRequestsForThemDoNothing)
{
    engine::Registry registry;
    RegisterGame(registry);
    for (const Request<void()>* request : {&StoreRequests::OfferPromotions, &StoreRequests::CheckForSale,
                                           &StoreRequests::ForgetEventButtons, &StoreRequests::BuildEventButtons})
        EXPECT_NO_THROW((*request)()) << request->Name();
}

} // namespace
} // namespace heartwick
