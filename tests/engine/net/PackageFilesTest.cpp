/*
 * Reads file URLs from a temporary package and checks which paths are let through. A path must end
 * inside StreamingAssets or Resources once percent escapes, ".." steps and links are resolved;
 * otherwise the read gives an error, no bytes and one logged warning. Each test creates its
 * TempPackage first, because the URLs are built from its root, and a LogCapture around the reads
 * counts the warnings.
 */
#include "engine/net/internal/PackageFiles.h"

#include "tests/engine/net/support/TempPackage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::PackageFiles;
using testing_support::TempPackage;

// Copies by range, so a zero byte would not cut the text short.
std::string Text(const PackageFiles::Read& read) { return std::string(read.bytes.begin(), read.bytes.end()); }

TEST(PackageFilesTest, FilesOfThePackageFoldersAreRead) {
    TempPackage package;
    package.Write("StreamingAssets/Images/Cars/v_3/v_front3.bytes", "front");
    package.Write("StreamingAssets/Images/with space.bytes", "spaced");
    package.Write("Resources/db/dbLanguage.json", "{}");
    package.Link("StreamingAssets/Images/alias.bytes", package.root() / "Resources/db/dbLanguage.json");
    const std::string images = TempPackage::Url(package.root() / "StreamingAssets/Images");
    // Different spellings of allowed files: localhost means this machine, %20 is a space, and %43
    // is C, so /%43ars names /Cars.
    const struct {
        std::string url;
        std::string content;
    } cases[] = {
        {images + "/Cars/v_3/v_front3.bytes", "front"},
        {"file://localhost" + (package.root() / "StreamingAssets/Images/Cars/v_3/v_front3.bytes").string(), "front"},
        {images + "/Cars/v_3/../v_3/v_front3.bytes", "front"},  // a ".." that stays inside
        {images + "/with space.bytes", "spaced"},
        {images + "/with%20space.bytes", "spaced"},
        {images + "/%43ars/v_3/v_front3.bytes", "front"},
        {TempPackage::Url(package.root() / "Resources/db/dbLanguage.json"), "{}"},
        {images + "/alias.bytes", "{}"},  // a link from one package folder to the other
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        const PackageFiles::Read read = PackageFiles::ReadUrl(c.url);
        EXPECT_EQ(read.error, "") << c.url;
        EXPECT_EQ(Text(read), c.content) << c.url;
    }
    // A read that succeeds logs nothing, even when it went through a link.
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(PackageFilesTest, UrlsThatLeadOutOfThePackageFoldersAreRefused) {
    TempPackage package;
    package.Write("StreamingAssets/Images/a.bytes", "inside");
    package.Write("StreamingAssets2/b.bytes", "a sibling folder, not the package's");
    package.Write("Fonts/font.ttf", "in the package root, outside its readable folders");
    package.Link("StreamingAssets/Images/leak.bytes", package.secret());
    package.Link("StreamingAssets/Images/outside", package.outside());
    package.Link("Resources/up", package.root() / "..");
    // One level below the root, so two ".." steps reach the folder that holds outside; from Images
    // it takes three.
    const std::string streaming = TempPackage::Url(package.root() / "StreamingAssets");
    const std::string outside = package.outside().string();
    // StreamingAssets2 begins with the name of an allowed folder, so comparing paths as plain text
    // would let it through. %00 decodes to a zero byte, at which a C file call would stop and open
    // a.bytes despite the .png ending. Images itself exists but is a folder, so it counts as not
    // found.
    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {streaming + "/../../outside/secret.txt", "outside"},
        {streaming + "/Images/../../../outside/secret.txt", "outside"},
        {streaming + "/%2e%2e/%2E%2E/outside/secret.txt", "outside"},
        {streaming + "/..%2f..%2foutside%2fsecret.txt", "outside"},
        {TempPackage::Url(package.secret()), "outside"},
        {"file:///etc/passwd", "outside"},
        {streaming + "/Images/leak.bytes", "outside"},
        {streaming + "/Images/outside/secret.txt", "outside"},
        {TempPackage::Url(package.root() / "Resources/up/outside/secret.txt"), "outside"},
        {TempPackage::Url(package.root() / "StreamingAssets2/b.bytes"), "outside"},
        {TempPackage::Url(package.root() / "Fonts/font.ttf"), "outside"},
        {TempPackage::Url(package.root()), "outside"},
        {"file://otherhost" + outside + "/secret.txt", "local file path"},
        {"file:" + outside + "/secret.txt", "not a file URL"},
        {streaming + "/Images/a.bytes%00.png", "local file path"},
        {"http://127.0.0.1/Images/a.bytes", "not a file URL"},
        {streaming + "/Images/missing.bytes", "not found"},
        {streaming + "/Images", "not found"},
    };
    for (const auto& c : cases) {
        // Created anew for each URL, so the single warning belongs to this refusal and not to an
        // earlier one.
        testing_support::LogCapture log;
        const PackageFiles::Read read = PackageFiles::ReadUrl(c.url);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.url << ": " << read.error;
        EXPECT_TRUE(read.bytes.empty()) << c.url;
        EXPECT_EQ(log.Warnings().size(), 1u) << c.url;
    }
}

TEST(PackageFilesTest, AFileLargerThanTheLimitIsNotRead) {
    TempPackage package;
    const auto file = package.Write("StreamingAssets/big.bytes", std::string(1001, 'x'));
    testing_support::LogCapture log;
    // The file is one byte over the first limit and exactly at the second, so a file as large as
    // the limit is still read. Only the refused read warns, which makes one warning for two calls.
    EXPECT_EQ(PackageFiles::ReadUrl(TempPackage::Url(file), 1000).error, "larger than 1000 bytes");
    EXPECT_EQ(PackageFiles::ReadUrl(TempPackage::Url(file), 1001).bytes.size(), 1001u);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
