#include "engine/text/FallbackFont.h"

namespace engine
{
namespace
{

std::string fallbackFont;

} // namespace

void SetFallbackFont(std::string name)
{
    fallbackFont = std::move(name);
}

const std::string& FallbackFont()
{
    return fallbackFont;
}

} // namespace engine
