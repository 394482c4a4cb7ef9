/*
 * Creates the single runner on first use, on the AdManager node if there is one and on a new root
 * otherwise, and keeps that node across scene loads.
 */
#include "core/hub/CoroutineRunner.h"

namespace heartwick
{

CoroutineRunner& CoroutineRunner::Instance()
{
    static Ref<CoroutineRunner> instance;
    if (!instance)
    {
        const Ref<Node> adManager = Scene::Find("AdManager");
        Node& host = adManager ? *adManager : Scene::CreateRoot("CoroutineRunner");
        Scene::KeepAcrossLoads(host);
        instance = host.Add<CoroutineRunner>();
    }
    return *instance;
}

} // namespace heartwick
