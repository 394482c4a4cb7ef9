#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

namespace heartwick
{

struct CreditsModel;

// The credits roll: it rises until the thank-you text is in place, which then fades, and the roll closes itself.
class Credits : public Component
{
public:
    // The rich text of one block.
    static std::string BlockText(const CreditsModel& entry);

    void Skip() { GetNode().SetActive(false); }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    AsyncTask Build();
    void AddBlock(const CreditsModel& entry, const PackagePtr& pictures);
    void ShowTemplates(bool shown);

    std::vector<Ref<Node>> creditsObjects;
    float currentTime = 0;
    float fadeTime = 0;
    bool isReady = false;
};

} // namespace heartwick
