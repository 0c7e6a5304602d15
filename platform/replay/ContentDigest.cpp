/*
 * Lists the regular files below a folder, joins their relative paths and bytes into one string in
 * memory and hashes that once.
 */
#include "platform/replay/ContentDigest.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/io/Digest.h"
#include "platform/io/Storage.h"

namespace engine {

std::string ContentDigest::OfFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec).generic_string());
        if (ec) throw StorageError("Cannot list " + folder + ": " + ec.message());
    }
    // Directory iteration has no fixed order, so without the sort the same files could give
    // different digests on two machines.
    std::sort(files.begin(), files.end());
    // Length-prefixed, so no two different folders give the same stream.
    std::string stream;
    for (const std::string& name : files) {
        const std::string bytes = Storage::ReadAllText(folder + "/" + name);
        // A file "a" holding "hi" adds "1:a2:hi".
        stream += std::to_string(name.size()) + ":" + name + std::to_string(bytes.size()) + ":" + bytes;
    }
    return Digest::Sha256Hex(stream);
}

}  // namespace engine
