/*
 * Plays a timed overlay and reports its end from Update, Close or OnDisable, which all meet in
 * End. The stored callback doubles as the playing flag.
 */
#include "platform/AdSpot.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <cmath>
#include <fmt/format.h>

namespace platform
{
engine::Ref<AdSpot> AdSpot::Current()
{
    return engine::Scene::FindFirst<AdSpot>(true);
}

void AdSpot::Describe(engine::Fields& fields)
{
    fields("Countdown", Countdown);
    fields("Card", Card);
}

void AdSpot::Play(engine::Callback<bool> onEnded)
{
    ended = std::move(onEnded);
    elapsed = 0;
    GetNode().SetActive(true);
}

void AdSpot::Update()
{
    if (!ended)
        return;
    elapsed += engine::Clock::UnscaledDeltaTime();
    // Rounded up, so 4.2 seconds left shows 5.
    if (Countdown)
        Countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(std::max(0.f, Length - elapsed)))));
    if (elapsed >= Length)
        End(true);
}

void AdSpot::Close()
{
    End(elapsed >= Length);
}

void AdSpot::OnDisable()
{
    End(false);
}

void AdSpot::End(bool finished)
{
    // Cleared first, because SetActive(false) leads back here through OnDisable; that inner call
    // then finds no callback to answer.
    const engine::Callback<bool> onEnded = std::exchange(ended, {});
    if (GetNode().ActiveSelf())
        GetNode().SetActive(false);
    if (onEnded)
        onEnded(finished);
}

} // namespace platform
