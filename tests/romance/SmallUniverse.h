#pragma once

#include "core/data/GiftModel.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/UniverseData.h"
#include "romance/models/BoyModel.h"
#include "romance/models/DateModel.h"

namespace heartwick
{

// Tables with round numbers. "Gift N" pays 2 to the power N - 1 and "Date N" pays 1000 N. The skills are "Skill 1" and
// "Skill 2". Each of three jobs has six levels; the second needs skill 35 and the third 70.
inline UniverseData SmallUniverse(std::string universeId = "main")
{
    UniverseData universe(std::move(universeId));
    const auto add = []<typename Model>(IdMap<Model>& table, int id, const std::string& name) -> Model& {
        Model& model = *table.Add(static_cast<short>(id), std::make_shared<Model>());
        model.Id = static_cast<short>(id);
        model.Name = fmt::format("{} {}", name, id);
        return model;
    };
    for (int id = 1; id <= 44; ++id)
        add(universe.Gifts, id, "Gift").Hearts = std::int64_t{1} << (id - 1);
    for (int id = 1; id <= DateKindCount; ++id)
        add(universe.Dates, id, "Date").Human = DateModel::DateTransformation{.Hearts = 1000 * id};
    for (int id = 1; id <= 3; ++id)
    {
        JobModel& job = add(universe.Jobs, id, "Job");
        job.Available = true;
        job.States.resize(6);
        if (id > 1)
            job.UnlockLevel = {35 * (id - 1)};
    }

    short resourceId = 0;
    for (const std::string name : {"Money", "DiamondConsumed", "Skill 1", "Skill 2"})
    {
        const auto resource =
            std::make_shared<ResourceModel>(Row{name, std::to_string(++resourceId), name, name, name, ""});
        universe.StringToResource.Add(name, resource);
        if (name.starts_with("Skill"))
            add(universe.Hobbies, resourceId - 2, "Hobby").Resource = resource.get();
    }
    return universe;
}

// A character's block. `settings` are "key`value" pairs, and `levels` gives the cells that follow "Heart" for some of
// the levels; the others ask for 100 hearts and nothing else.
inline Table BoyBlock(const std::string& name, int id, std::vector<std::string> settings,
                      std::map<int, std::string> levels = {})
{
    settings.resize(9, "`");
    Table block;
    for (int level = 0; level < 9; ++level)
    {
        const std::string head = level == 0 ? fmt::format("{}`{}", name, id) : name + "`";
        const std::string& needs = levels.try_emplace(level, "100").first->second;
        block.push_back(Split(
            fmt::format("{}`{}`{}`Heart`{}", head, settings[static_cast<std::size_t>(level)], level, needs), '`'));
        block.back().resize(17);
    }
    return block;
}

} // namespace heartwick
