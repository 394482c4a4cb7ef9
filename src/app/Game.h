#pragma once

#include "app/GameFolders.h"
#include "engine/app/Runtime.h"

namespace heartwick
{

// One run of the game: the engine, the local back-end and the title scene. The window and the test driver share it.
class Game
{
public:
    Game();
    ~Game();

    engine::Runtime& Engine() { return runtime; }
    // Starts the back-end and shows the title.
    void Begin();

private:
    engine::Runtime runtime;
};

} // namespace heartwick
