#pragma once

#include "engine/scene/Fields.h"
#include "platform/GamesServices.h"

namespace platform
{

// The desktop's stand-in for the achievements screen of the games services: a plain list with check marks.
class AchievementList final : public engine::Component
{
public:
    void Show(const std::vector<GamesServices::AchievementListing>& listings,
              const std::vector<std::string>& completed);

    void Describe(engine::Fields& fields) override { fields("RowPrefab", rowPrefab); }

private:
    engine::Prefab rowPrefab;
};

} // namespace platform
