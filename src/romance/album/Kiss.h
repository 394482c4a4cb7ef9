#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "engine/storage/Package.h"

namespace heartwick
{

class Girl;

// The popup that shows one picture at full size, with or without a line of text. A parallel event never shows it.
class Kiss : public Component
{
public:
    static constexpr std::string_view AcceptButtonPath = "Dialog/Text Box/Accept Button";

    // The picture's width over its height on a wide screen, whose own aspect is its height over its width.
    static float WidePictureRatio(float screenAspect, bool hasText, bool canRemember);
    // The translated story line with this id; empty when there is none.
    static std::string StoryText(const std::string& id);

    // Speed dating leaves the screen behind it half visible.
    void InitAlbum(SpritePtr kiss, const std::string& text, bool speedDate);
    // A picture alone: no overlay, and no button but the one that closes it.
    void Init(SpritePtr kiss, const std::string& text);
    // One step of a sequence, which `action` continues.
    void InitWithButtonCallback(SpritePtr sprite, const std::string& text, Callback<> action);
    // The final transformation, without and with adult art.
    void Init(SpritePtr transformation, SpritePtr kiss, GirlName girlName);
    void InitNSFW(const Girl& girl);
    void Close();
    // Goes on with the sequence.
    void Accept();

    // A burst of hearts at the pointer.
    void SpawnParticles();
    void DestroyParticles();

    void Describe(Fields& fields) override;
    void OnDisable() override;

    Ref<Image> KissImage;
    Ref<Image> KissOverlay;
    Prefab HeartBurst;

private:
    bool CloseInParallelEvent();
    void HandleWideResolutions(bool hasText);
    void PlayAdultSequence(const PackagePtr& package, GirlName girl);
    void ShowStep(SpritePtr picture, GirlName girl, std::string_view line, Callback<> next);

    bool onSpeedDate = false;
    Callback<> nextStep;
    std::vector<Ref<Node>> particles;
};

} // namespace heartwick
