/*
 * Turns a file URL into bytes by stages that can each refuse: the scheme check, the decoding into
 * a path, the confinement to one of two folders, then the size check and the read. Escapes are
 * decoded before the confinement, so an encoded ".." is judged as the directory step it becomes.
 * The stages return an empty optional without logging, and ReadUrl turns each refusal into one
 * warning and an error text.
 */
#include "engine/net/internal/PackageFiles.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScheme = "file://";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

PackageFiles::Read Failed(const std::string& url, const std::string& reason) {
    Log::Warning("Package file {} not read: {}", url, reason);
    PackageFiles::Read read;
    read.error = reason;
    return read;
}

}  // namespace

std::optional<fs::path> PackageFiles::Confine(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    // Iterating a path that ends in a separator yields an empty last part, which would match no
    // part of a file below the folder.
    if (!root.has_filename()) root = root.parent_path();  // a trailing separator
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    // Below the folder part by part: "StreamingAssets2" is not inside "StreamingAssets".
    const auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    // The whole root must be matched and at least one part must follow: below "/a/b", "/a/b/c"
    // passes, while "/a" and "/a/b" itself are refused.
    if (inRoot != root.end() || inPath == resolved.end()) return std::nullopt;
    return resolved;
}

bool PackageFiles::IsFileUrl(const std::string& url) { return url.starts_with(kScheme); }

// Escapes are decoded as URLs have them; one that is not two hex digits stays as written, and an
// encoded NUL, which no file name holds, refuses the URL.
std::optional<std::string> PackageFiles::PathOfUrl(const std::string& url) {
    // Needs a URL that starts with the scheme, which ReadUrl has checked; substr throws on a start
    // beyond the end.
    std::string_view rest = std::string_view(url).substr(kScheme.size());
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (!rest.starts_with('/')) return std::nullopt;  // another machine's file
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the very end is kept as written.
        // "%41" gives 4 and 1, then 4 * 16 + 1 = 65, the letter A.
        const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
        if (rest[i] != '%' || high < 0 || low < 0) {
            path += rest[i];
            continue;
        }
        const char decoded = static_cast<char>(high * 16 + low);
        if (decoded == '\0') return std::nullopt;
        path += decoded;
        i += 2;
    }
    return path;
}

std::optional<fs::path> PackageFiles::InPackage(const fs::path& path) {
    for (const fs::path& folder : {fs::path(Application::dataPath()) / "Resources", fs::path(Application::streamingAssetsPath())}) {
        if (auto inside = Confine(path, folder)) return inside;
    }
    return std::nullopt;
}

PackageFiles::Read PackageFiles::ReadUrl(const std::string& url, std::size_t maxBytes) {
    if (!IsFileUrl(url)) return Failed(url, "not a file URL");
    const auto path = PathOfUrl(url);
    if (!path) return Failed(url, "not a local file path");
    const auto file = InPackage(*path);
    if (!file) return Failed(url, "file outside the package folders");
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return Failed(url, "file not found");
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec) return Failed(url, "file not found");
    // Compared before the buffer is sized, so an oversized file costs no memory.
    if (size > maxBytes) return Failed(url, "larger than " + std::to_string(maxBytes) + " bytes");
    Read read;
    read.bytes.resize(static_cast<std::size_t>(size));
    std::ifstream in(*file, std::ios::binary);
    // A read that comes up short also fails the stream, so partial bytes are not returned.
    if (!in.read(reinterpret_cast<char*>(read.bytes.data()), static_cast<std::streamsize>(size))) return Failed(url, "file could not be read");
    return read;
}

}  // namespace engine
