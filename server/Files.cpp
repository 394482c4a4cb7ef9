/*
 * Reads whole files, resolves requested names within a folder, and replaces secrets through a
 * temporary file that is renamed into place.
 */
#include "Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace server
{
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::optional<fs::path> FindInside(const fs::path& folder, const std::string& name)
{
    if (name.find('\0') != std::string::npos)
        return std::nullopt;

    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return std::nullopt;
    // With links and dots resolved on both sides, the comparison goes by whole path components:
    // for the root /data, /data/a lies inside and /database/a doesn't. A name that doesn't exist
    // already fails here.
    fs::path file = fs::canonical(root / name, error);
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

void WriteSecretFile(const fs::path& file, const std::string& bytes)
{
    // mkstemp creates the file for its owner alone, so the secret is never readable in between.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    const bool written = descriptor >= 0 && write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
    if (descriptor >= 0)
        close(descriptor);
    if (!written)
        throw std::runtime_error("Can't write " + file.string() + ".");
    // The temporary file lies beside its target, so the rename stays within one folder and readers
    // see either the old content or the new.
    fs::rename(temporary, file);
}
} // namespace server
