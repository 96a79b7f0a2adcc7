/*
 * Checks how Resources turns names and file URLs into package content, and what it refuses. The
 * first two tests build a throwaway package, with links and a secret file beside it, and ask for
 * content by name or URL. The last two point the static data path at the real assets and put the
 * old value back. Failed loads show up as an empty result plus a warning, which LogCapture counts.
 */
#include "engine/resources/Resources.h"

#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/net/support/TempPackage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TempPackage;

namespace {

TEST(ResourcesTest, ResourcesAndPackageFilesAreRead) {
    TempPackage package;
    package.Write("Resources/db/table.json", "{\"a\": 1}");
    package.Write("StreamingAssets/Images/Common/tire.bytes", "tire");
    package.Link("Resources/db/alias.json", package.root() / "Resources/db/table.json");
    // The name carries no extension, yet table.json is found.
    EXPECT_EQ(Resources::LoadText("db/table"), "{\"a\": 1}");
    EXPECT_EQ(Resources::LoadText("db/alias"), "{\"a\": 1}");  // a link that stays in the package
    const auto bytes = Resources::ReadUrl(TempPackage::Url(package.root() / "StreamingAssets/Images/Common/tire.bytes"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "tire");
}

TEST(ResourcesTest, NothingOutsideThePackageIsReached) {
    TempPackage package;
    package.Link("Resources/db/leak.json", package.secret());
    package.Link("Resources/outside", package.outside());
    package.Write("StreamingAssets/secret.txt", "streaming, not a resource");
    const std::string climb = "../../outside/secret";  // from Resources/ up to the temporary folder
    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::LoadText(climb));
    EXPECT_FALSE(Resources::LoadText("db/leak"));
    EXPECT_FALSE(Resources::LoadText("outside/secret"));
    // This path stays inside the package but leaves Resources/, so text loads must be confined to
    // that folder and not merely to the package.
    EXPECT_FALSE(Resources::LoadText("../StreamingAssets/secret"));
    EXPECT_EQ(Resources::FindFile("db/leak", {".json"}), "");
    EXPECT_FALSE(Resources::ReadUrl(TempPackage::Url(package.secret())));
    EXPECT_FALSE(Resources::ReadUrl(TempPackage::Url(package.root() / "StreamingAssets/../../outside/secret.txt")));
    // The same climb as above with its dots percent-encoded, which a search for a literal ".."
    // would not notice.
    EXPECT_FALSE(Resources::ReadUrl(TempPackage::Url(package.root() / "StreamingAssets/%2e%2e/%2e%2e/outside/secret.txt")));
    EXPECT_FALSE(Resources::ReadUrl("http://127.0.0.1/x"));
    EXPECT_EQ(log.Warnings().size(), 8u);  // one for each refusal (FindFile leaves it to its caller)
}

TEST(ResourcesTest, MissingResourceGivesNoneAndOneWarning) {
    const std::string previous = Application::dataPath();
    Application::SetDataPath(CARWASH_ASSET_DIR);
    // The capture must exist before the four loads, because each of them is expected to add one
    // warning.
    testing_support::LogCapture log;
    EXPECT_EQ(Resources::LoadSprite("no/such/sprite"), nullptr);
    EXPECT_FALSE(Resources::LoadText("no/such/text"));
    EXPECT_EQ(Resources::Instantiate("no such template"), nullptr);
    EXPECT_FALSE(Resources::ReadUrl(TempPackage::Url(std::string(CARWASH_ASSET_DIR) + "/StreamingAssets/none.bytes")));
    EXPECT_EQ(log.Warnings().size(), 4u);
    Application::SetDataPath(previous);
}

TEST(ResourcesTest, PackagePicturesLoadAsTextures) {
    const std::string previous = Application::dataPath();
    Application::SetDataPath(CARWASH_ASSET_DIR);
    const auto flag = Resources::LoadTexture("db/iconFlag/English");
    ASSERT_NE(flag, nullptr);
    // A non-null result is not enough: a texture one pixel wide fails here.
    EXPECT_GT(flag->width(), 1);
    EXPECT_EQ(Resources::LoadTexture("db/iconFlag/English"), flag);  // cached while in use
    Application::SetDataPath(previous);
}

}  // namespace
