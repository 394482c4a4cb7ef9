/*
 * Packs the entries with libzip into a file in a temporary folder and returns its bytes.
 */
#include "support/Zip.h"

#include "engine/storage/Files.h"
#include "support/Headless.h"

#include <zip.h>

namespace heartwick
{

std::string Zip(const std::map<std::string, std::string>& entries)
{
    const TemporaryFolder folder;
    const auto path = folder.Path() / "package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    // libzip reads the entries' buffers only now, so they must live until here.
    zip_close(archive);
    return *ReadFile(path);
}

} // namespace heartwick
