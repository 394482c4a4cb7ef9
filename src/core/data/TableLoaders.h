#pragma once

#include "core/data/Universe.h"
#include "engine/storage/Package.h"

// These read a package's tables into the registry. A table that is missing, a row that makes no sense and a second use
// of an id are logged and passed over.
namespace heartwick::TableLoaders
{

// The limited-time events and their tasks.
void LoadEventTables(const Package& package);
// The main universe, and the tables that exist once for the whole game.
void LoadMainTables(const Package& package, UniverseData& universe);
// The characters whom only the tables name take their places in the roster, as the main tables do first.
void EnrolCharacters(const Package& package);
// A parallel event's universe, with its goals, tutorial and introductions.
void LoadPesTables(const Package& package, UniverseData& universe);

// Stores a model under its key; a key that is taken already is the row's fault.
template <typename Model, typename Key>
Model& Insert(IdMap<Model, Key>& map, const Key& key, std::shared_ptr<Model> model)
{
    if (Model* stored = map.Add(key, std::move(model)))
        return *stored;
    throw TableError(fmt::format("{} is already taken", key));
}

// Builds a model and stores it under its id. One that turned its row down has none, and is dropped.
template <typename Model, typename... Arguments>
std::shared_ptr<Model> Build(IdMap<Model>& map, const Arguments&... arguments)
{
    auto model = std::make_shared<Model>(arguments...);
    if (model->Id == 0)
        return nullptr;
    Insert(map, model->Id, model);
    return model;
}

// The entities of a table in which a row without an id, in its second cell, continues the one above.
std::vector<Rows> GroupRows(const Table& table);
std::vector<CreditsModel> ReadCredits(const Table& table);
std::vector<PlatformAchievementModel> ReadPlatformAchievements(const Table& table);
// The rules of the main game and of the parallel events, a column each.
void ReadUniverseRules(const Table& table, UniverseRules& main, UniverseRules& event);
std::vector<TutorialStep> ReadTutorial(const Table& table);
std::map<std::string, std::vector<IntroData>> ReadIntros(const Table& table);

} // namespace heartwick::TableLoaders
