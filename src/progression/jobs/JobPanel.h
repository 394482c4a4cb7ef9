#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Job2;

// The jobs panel, which makes a row for each job of the current universe.
class JobPanel : public Component
{
public:
    static inline std::map<int, Ref<Job2>> Jobs;

    // Empty when the job has no row.
    static Ref<Job2> FindJob(int id);

    AsyncTask Init();

    void Describe(Fields& fields) override { fields("JobPrefab", JobPrefab); }
    ~JobPanel() override;

    Prefab JobPrefab;
};

} // namespace heartwick
