#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The list of the dates that the current character can be taken on.
class DatePanel : public Component
{
public:
    // Builds the entries once their pictures have arrived.
    AsyncTask Init();
    // Refreshes which entries can be tapped.
    void UpdateEntries() const;

    void Describe(Fields& fields) override { fields("DatePrefab", DatePrefab); }
    void Update() override { UpdateEntries(); }

    Prefab DatePrefab;
};

} // namespace heartwick
