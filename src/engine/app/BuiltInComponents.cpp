/*
 * Fills a registry with the engine's component types and a few actions, each under a string name.
 * The Runtime constructor runs this on the shared registry before it loads the theme. The node
 * actions work on the node they are handed, while the quit action takes none.
 */
#include "engine/app/BuiltInComponents.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Registry.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SliderBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine
{

void RegisterBuiltIns(Registry& registry)
{
    registry.Add<AspectFitter>("AspectFitter");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<GridGroup>("GridGroup");
    registry.Add<HorizontalGroup>("HorizontalGroup");
    registry.Add<Image>("Image");
    registry.Add<Label>("Label");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<Mask>("Mask");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<SizeFitter>("SizeFitter");
    registry.Add<SkeletonGraphic>("SkeletonGraphic");
    registry.Add<SliderBar>("SliderBar");
    registry.Add<TextField>("TextField");
    registry.Add<Toggle>("Toggle");
    registry.Add<VerticalGroup>("VerticalGroup");

    // The unary plus turns a lambda without captures into a plain function pointer, the same kind
    // of argument as the address of Application::Quit below.
    registry.Action(
        "Node.Show", +[](Ref<Node> node) { node->SetActive(true); });
    registry.Action(
        "Node.Hide", +[](Ref<Node> node) { node->SetActive(false); });
    registry.Action(
        "Node.Toggle", +[](Ref<Node> node) { node->SetActive(!node->ActiveSelf()); });
    registry.Action(
        "Node.Destroy", +[](Ref<Node> node) { node->Destroy(); });
    // Quit only sets a flag, so the action returns to its caller and the process does not end
    // inside it.
    registry.Action("Application.Quit", &Application::Quit);
}

} // namespace engine
