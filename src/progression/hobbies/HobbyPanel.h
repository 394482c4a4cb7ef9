#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Hobby2;

// The hobbies panel, which makes a row for each hobby of the current universe.
class HobbyPanel : public Component
{
public:
    static inline std::map<int, Ref<Hobby2>> Hobbies;

    // Empty when the hobby has no row.
    static Ref<Hobby2> FindHobby(int id);
    // The player's level in a skill; 0 when its hobby has no row.
    static int GetHobbyLevel(int id);

    AsyncTask Init();

    void Describe(Fields& fields) override { fields("HobbyPrefab", HobbyPrefab); }
    ~HobbyPanel() override;

    Prefab HobbyPrefab;
};

} // namespace heartwick
