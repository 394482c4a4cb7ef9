#pragma once

#include "core/Prelude.h"
#include "engine/particles/ParticleSystem.h"

namespace heartwick
{

// Draws its node's particle system on a layer of its own, and can pull the particles into a point as they age.
class ParticleLayer : public Component
{
public:
    // Whether the particles are drawn above the popups too.
    bool AlbumParticles = false;
    Ref<Node> MagnetPoint;
    // In seconds from the first particle; a negative value never pulls.
    int TimeUntilPull = 0;

    // Off screen it emits twice: now and at the end of the frame.
    void Emit(int quantity, SpritePtr mainTexture = nullptr);

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override { waitCalled = false; }

private:
    AsyncTask EmitParticles(int quantity);
    AsyncTask WaitForPull();
    void Pull();

    bool waitCalled = false;
};

} // namespace heartwick
