#pragma once

namespace engine
{
class Registry;
}

namespace heartwick
{

// Everything of the game's that a scene file can name, and the answers to what its lower parts ask of its higher
// ones. It fails, naming them, when a request is left without an answer.
void RegisterGame(engine::Registry& registry);

void RegisterHub(engine::Registry& registry);
void RegisterContent(engine::Registry& registry);
void RegisterPresentation(engine::Registry& registry);
void RegisterProgression(engine::Registry& registry);
void RegisterRomance(engine::Registry& registry);
void RegisterAlbum(engine::Registry& registry);
void RegisterConversations(engine::Registry& registry);
void RegisterStore(engine::Registry& registry);
void RegisterServices(engine::Registry& registry);
void RegisterTutorial(engine::Registry& registry);
void RegisterDevmenu(engine::Registry& registry);

} // namespace heartwick
