#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Files of the asset package reached by path or by "file://" URL. Only the package's folders, Resources
// and StreamingAssets below Application::dataPath(), are readable this way: a path is resolved with its
// links and ".." parts and refused when it ends outside them, so neither a crafted URL nor a link in
// the package reaches the rest of the disk.
class PackageFiles {
public:
    struct Read {
        std::vector<std::uint8_t> bytes;
        // Why nothing was read; empty on success.
        std::string error;
    };

    // The resolved `path` when it lies inside `folder` (both resolved), or none. Logs nothing.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& path, const std::filesystem::path& folder);

    static bool IsFileUrl(const std::string& url);
    // The bytes of the file that a URL names: "file://" (or "file://localhost") and an absolute path,
    // percent-escapes decoded. A URL outside the package folders, a missing file or one larger than
    // `maxBytes` reads nothing, with one warning.
    static Read ReadUrl(const std::string& url, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

private:
    static std::optional<std::string> PathOfUrl(const std::string& url);
    static std::optional<std::filesystem::path> InPackage(const std::filesystem::path& path);
};

}  // namespace engine
