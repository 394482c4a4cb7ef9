#include "engine/storage/Files.h"

#include "engine/base/Strings.h"

#include <fstream>
#include <glib.h>

namespace engine
{

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    return g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), flags,
                                    access == FileAccess::OwnerOnly ? 0600 : 0666, nullptr);
}

bool IsSafeRelativePath(std::string_view name)
{
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

} // namespace engine
