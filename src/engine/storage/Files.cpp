/*
 * Reads, writes and hashes whole files, and judges relative names by their text alone. The
 * functions share no state, and report a failed file operation as an empty optional or false.
 */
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
    // Exactly `size` bytes are asked for, so a file that shrank since it was measured gives
    // nothing, while an empty file gives an empty string.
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

std::optional<std::string> Sha256OfFile(const std::filesystem::path& path, std::string_view trailer)
{
    constexpr std::size_t PieceBytes = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                          g_checksum_free);
    std::vector<char> piece(PieceBytes);
    // A short last piece makes `read` fail, yet `gcount` still tells how many bytes came: 2.5 MiB
    // give two full pieces and a half one. The end of the file and a read error both stop the
    // loop, so `bad` has to tell them apart.
    while (file.read(piece.data(), std::ssize(piece)) || file.gcount() > 0)
        g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(piece.data()), file.gcount());
    if (file.bad())
        return std::nullopt;
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(trailer.data()), std::ssize(trailer));
    return g_checksum_get_string(checksum.get());
}

bool IsSafeRelativePath(std::string_view name)
{
    // The explicit length 2 brings the null character into the search; the literal would otherwise
    // end after the backslash.
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    // Only a whole part counts: `a/../b` is refused, and `a..b` passes.
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

} // namespace engine
