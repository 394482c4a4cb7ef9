/*
 * Loads a skeleton animation from its own asset bundle when the component is enabled, turning a
 * spinner while it waits. OnEnable finds the child nodes and starts Load, which awaits the bundle,
 * passes it to Build and then releases it. Build swaps the spinner for the picture and sets the
 * flag that keeps later enables from loading again. When loading or building fails the flag stays
 * false, so the spinner keeps turning and the next enable tries once more.
 */
#include "romance/dates/LazySpineLoader.h"

#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"

namespace heartwick
{
namespace
{

constexpr float SpinnerDegreesPerSecond = 180;
constexpr float PinupScale = 1;

// The match is case-sensitive and the first name in the package's own order wins; nullopt means
// that no name fits.
std::optional<std::string> FirstEndingIn(const Package& package, std::string_view ending)
{
    for (const std::string& name : package.AssetNames())
        if (name.ends_with(ending))
            return name;
    return std::nullopt;
}

} // namespace

void LazySpineLoader::Describe(Fields& fields)
{
    fields("AssetBundle", AssetBundle);
    fields("AnimationName", AnimationName);
}

void LazySpineLoader::OnEnable()
{
    spinner = Find("Spinner");
    if (const Ref<Node> node = Find("Spine"))
        spine = node->Get<SkeletonGraphic>();
    if (built || !spine || !spinner)
        return;
    spinner->SetActive(true);
    spine->GetNode().SetActive(false);
    StartTask(Load());
}

AsyncTask LazySpineLoader::Load()
{
    if (!GameState::AssetManager)
        co_return;
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(AssetBundle, true);
    const PackagePtr package = co_await request;
    if (!package)
        co_return;
    Build(*package);
    GameState::AssetManager->UnloadBundle(package);
}

bool LazySpineLoader::Build(const Package& package)
{
    const auto skeleton = FirstEndingIn(package, "json");
    const auto atlasText = FirstEndingIn(package, "txt");
    const auto texture = FirstEndingIn(package, "png");
    const auto json = skeleton ? package.LoadText(*skeleton) : std::nullopt;
    const auto atlas = atlasText ? package.LoadText(*atlasText) : std::nullopt;
    const SpritePtr picture = texture ? package.LoadSprite(*texture) : nullptr;
    if (!json || !atlas || !picture)
    {
        Log::Error("Could not load needed assets for animated girl pinup");
        return false;
    }
    try
    {
        auto pages = std::make_shared<TextureAtlas>(TextureAtlas::Parse(*atlas));
        // The picture has to be attached before the atlas is moved into the skeleton data, because
        // the move leaves pages empty.
        pages->SetTexture(0, picture);
        spine->SetSkeletonData(SkeletonData::Parse(*json, std::move(pages), PinupScale));
    }
    catch (const SkeletonFormatError& error)
    {
        Log::Error("{}: {}", package.Name(), error.what());
        return false;
    }
    spine->StartingAnimation = AnimationName;
    spine->StartingLoop = true;
    spine->Initialize();
    built = true;
    spinner->SetActive(false);
    spine->GetNode().SetActive(true);
    return true;
}

void LazySpineLoader::Update()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.1 s
    // turns it by 18 degrees.
    if (spinner && spinner->ActiveSelf())
        spinner->SetRotation(spinner->Rotation() - SpinnerDegreesPerSecond * Clock::DeltaTime());
}

} // namespace heartwick
