#pragma once

#include <cstdint>
#include <string>

namespace heartwick
{

struct TaskData;
enum class GirlName : std::int32_t;

namespace Utilities
{

// The character's untranslated name, which is also the stem of his save keys and packages; or "Unknown".
std::string ToFriendlyString(GirlName girl);
// The translated name of a love level, or the number of an endless one.
std::string ToFriendlyString(int loveLevel);
// The translated label of a task's reward.
std::string ToDescriptiveString(const TaskData& task);

} // namespace Utilities
} // namespace heartwick
