#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// One setting of a date, on its container: where its art is, and which loader builds it. The container's name is
// what a "transition" tag names.
class SceneDescription final : public Component
{
public:
    // The package that holds the art; empty when there is nothing to load.
    std::string Resource;
    // Empty for none.
    std::string Loader;
    // Asset names inside the package, as the loader wants them.
    std::vector<std::string> Dependencies;

    Node& Container() const { return GetNode(); }

    void Describe(Fields& fields) override
    {
        fields("Resource", Resource);
        fields("Loader", Loader);
        fields("Dependencies", Dependencies);
    }
};

} // namespace heartwick
