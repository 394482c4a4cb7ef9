#pragma once

#include "core/Prelude.h"
#include "engine/ui/SliderBar.h"

namespace heartwick
{

// A progress bar over weighted loading jobs. It hides itself when all of them are done.
class LoadingScreen final : public Component
{
public:
    Ref<Label> ProgressText;
    Ref<SliderBar> ProgressSlider;
    Trigger OnComplete;

    // Returns the job's id. Throws unless `max` is above zero.
    int AddLoad(float max);
    void UpdateLoad(int id, float current);
    void CompleteLoad(int id);
    void RemoveLoad(int id);

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

private:
    struct LoadProgress
    {
        float Current = 0;
        // Zero once the job is removed.
        float Max = 0;
        bool Done = false;
    };

    LoadProgress& Change(int id);

    std::vector<LoadProgress> load;
    float maxLoad = 0;
    bool dirty = false;
};

} // namespace heartwick
