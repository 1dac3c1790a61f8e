/*
 * Checks how assets are found, built, cached and refused when loaded by a path relative to a
 * content folder. A typed load looks for an asset already held under that path, then for a file,
 * which a loader registered for the type turns into an object. Assets can also be registered
 * directly in memory under a path. The root, the loaders and the assets are static state, so the
 * fixture sets up a fresh folder for each test and undoes its registrations afterwards.
 */
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"

#include "svc_temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using engine::InvalidCastError;
using engine::ResourceLoadError;
using engine::Resources;
using engine::UnsafeResourcePathError;

namespace {

struct PackageSettings {
    int logLevel = 0;
    std::string appKey;
};
// Found by the JSON library through the argument type. logLevel is required, since at() throws
// when it is absent, while a missing appKey becomes an empty string.
void from_json(const nlohmann::json& j, PackageSettings& s) {
    s.logLevel = j.at("logLevel").get<int>();
    s.appKey = j.value("appKey", "");
}

// Has no JSON conversion, so a test that wants it from a file registers a loader itself; others
// register finished objects.
struct AdaptersList {
    std::vector<std::string> names;
};

// No loader is ever registered for this type, so it stands for a request that no file can satisfy.
struct Unloadable {};

class SvcResources : public testing::Test {
protected:
    void SetUp() override {
        Write("Ottaro/OttaroSDKSettings.json", R"({"logLevel": 1, "appKey": "k-1"})");
        // Cut off after the colon on purpose, so that parsing fails.
        Write("Ottaro/Broken.json", R"({"logLevel": )");
        Write("notes.txt", "plain notes");
        Write("exact.bin", "raw bytes");
        Resources::SetRoot(content_.path());
        Resources::RegisterJsonLoader<PackageSettings>();
    }
    void TearDown() override {
        // Loaders are kept per type for the whole process. Passing an empty one stops a test's
        // loader from serving the tests after it.
        Resources::RegisterLoader<PackageSettings>({});
        Resources::RegisterLoader<AdaptersList>({});
    }
    // Creates the parent folders first, since opening a file does not. The temporary stream closes
    // at the end of its statement, so the text is on disk before the next load.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = content_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    svc_test::TempDir content_;
    // Declared after content_ and therefore destroyed before it: the assets and the root are let
    // go while the folder still exists.
    engine::Session session_;  // the content folder and the assets end with it
};

TEST_F(SvcResources, LoadsATypedAssetOnceAndCachesItByPath) {
    const auto settings = Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->logLevel, 1);
    EXPECT_EQ(settings->appKey, "k-1");
    // Compares pointers, not contents: the second load must return the very same object.
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings"), settings);
    // The exact file name finds the same file (as another cache entry).
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings.json")->appKey, "k-1");

    // Changing the file does not change the cached asset until the cache is dropped.
    Write("Ottaro/OttaroSDKSettings.json", R"({"logLevel": 2})");
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings")->logLevel, 1);
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings")->logLevel, 2);
}

TEST_F(SvcResources, AMissingPathGivesNothing) {
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/Missing"), nullptr);
    // A missing file is reported as null even for a type without a loader; the cast error further
    // down needs a file that exists.
    EXPECT_EQ(Resources::Load<Unloadable>("Ottaro/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro"), nullptr);  // a folder is not an asset
    EXPECT_EQ(Resources::LoadText("nothing/here"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("Ottaro/Missing"));
    EXPECT_TRUE(Resources::Exists("Ottaro/OttaroSDKSettings"));
}

TEST_F(SvcResources, TheWrongTypeIsACastError) {
    ASSERT_NE(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings"), nullptr);
    // This loader ignores its arguments and cannot fail, so an error below must come from the type
    // already held under the path.
    Resources::RegisterLoader<AdaptersList>(
        [](const std::string&, const std::string&) { return std::make_shared<AdaptersList>(); });
    try {
        (void)Resources::Load<AdaptersList>("Ottaro/OttaroSDKSettings");
        FAIL() << "expected a cast error";
    } catch (const std::bad_cast& e) {
        const std::string what = e.what();
        // The message has to name the path, the type held and the type asked for, so that a wrong
        // call can be found from the log alone.
        EXPECT_NE(what.find("Ottaro/OttaroSDKSettings"), std::string::npos) << what;
        EXPECT_NE(what.find("PackageSettings"), std::string::npos) << what;
        EXPECT_NE(what.find("AdaptersList"), std::string::npos) << what;
    }
    // A type nobody can build from a file.
    EXPECT_THROW((void)Resources::Load<Unloadable>("notes"), InvalidCastError);
    // An in-memory asset keeps its type too.
    Resources::Register("Ottaro/AdaptersData", std::make_shared<AdaptersList>(AdaptersList{{"A", "B"}}));
    EXPECT_EQ(Resources::Load<AdaptersList>("Ottaro/AdaptersData")->names.size(), 2u);
    EXPECT_THROW((void)Resources::Load<PackageSettings>("Ottaro/AdaptersData"), InvalidCastError);
}

TEST_F(SvcResources, TextResources) {
    EXPECT_EQ(Resources::LoadText("notes"), "plain notes");
    EXPECT_EQ(Resources::LoadText("exact.bin"), "raw bytes");
    EXPECT_EQ(Resources::LoadText("Ottaro/OttaroSDKSettings"), R"({"logLevel": 1, "appKey": "k-1"})");
    // Reading the text does not claim the path for the text type.
    EXPECT_NE(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings"), nullptr);
    // Read again after the typed load: an asset cached as PackageSettings does not block access to
    // the file's text.
    EXPECT_EQ(Resources::LoadText("Ottaro/OttaroSDKSettings"), R"({"logLevel": 1, "appKey": "k-1"})");
    // Registered as a std::string, which is the type LoadText also serves from memory when no such
    // file exists.
    Resources::Register("builtin/readme", std::make_shared<std::string>("in memory"));
    EXPECT_EQ(Resources::LoadText("builtin/readme"), "in memory");
}

TEST_F(SvcResources, RegisteredAssetsOutliveRootChangesAndCanBeRemoved) {
    auto list = std::make_shared<AdaptersList>(AdaptersList{{"X"}});
    Resources::Register("Ottaro/AdaptersData", list);
    svc_test::TempDir other;
    Resources::SetRoot(other.path());
    // The same object is returned although the new root is an empty folder, because registered
    // assets do not depend on files.
    EXPECT_EQ(Resources::Load<AdaptersList>("Ottaro/AdaptersData"), list);
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/OttaroSDKSettings"), nullptr);  // not in the new root
    // Registering null removes the entry. The type must be spelled out because it cannot be
    // deduced from nullptr.
    Resources::Register<AdaptersList>("Ottaro/AdaptersData", nullptr);
    EXPECT_EQ(Resources::Load<AdaptersList>("Ottaro/AdaptersData"), nullptr);
}

TEST_F(SvcResources, ABrokenFileIsALoadErrorNamingIt) {
    try {
        (void)Resources::Load<PackageSettings>("Ottaro/Broken");
        FAIL() << "expected a load error";
    } catch (const ResourceLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Ottaro/Broken"), std::string::npos) << e.what();
    }
    // Nothing half-built is cached: a repaired file loads.
    Write("Ottaro/Broken.json", R"({"logLevel": 3})");
    // The failed load above must not leave a null or partial entry under the path, or this call
    // would return that instead of reading the repaired file.
    EXPECT_EQ(Resources::Load<PackageSettings>("Ottaro/Broken")->logLevel, 3);
}

TEST_F(SvcResources, PathsThatLeaveTheContentFolderAreRefused) {
    // With the root one level down, "../notes" would reach a real file.
    Resources::SetRoot(content_ / "Ottaro");
    // Besides climbing out, the list covers forms that could give one file several names, such as
    // "./Broken" and "a//b". The last entry passes its length so that the embedded zero byte is
    // kept; as a plain literal it would end at "Bro".
    const std::vector<std::string> unsafe = {
        "",     "/etc/passwd",    "../notes", "Broken/../../notes",      "./Broken",
        "a//b", "Ottaro\\Broken", "Broken/",  std::string("Bro\0ken", 7)};
    for (const std::string& path : unsafe) {
        SCOPED_TRACE("path \"" + path + "\"");
        EXPECT_THROW((void)Resources::Load<PackageSettings>(path), UnsafeResourcePathError);
        EXPECT_THROW((void)Resources::LoadText(path), UnsafeResourcePathError);
        // Register reads no file but applies the same path rule, so no asset can sit under a name
        // that Load would refuse.
        EXPECT_THROW(Resources::Register(path, std::make_shared<AdaptersList>()), UnsafeResourcePathError);
    }
}

TEST_F(SvcResources, TheDefaultRootComesFromTheEnvironmentFirst) {
    ::setenv("VEXMOOR_CONTENT_DIR", content_.path().c_str(), 1);
    // The variable is process-wide and is removed right after this check, so the second half sees
    // the fallback.
    EXPECT_EQ(Resources::DefaultRoot(), content_.path());
    ::unsetenv("VEXMOOR_CONTENT_DIR");
    // Without it: content beside the executable, else the source tree's content folder.
    EXPECT_EQ(Resources::DefaultRoot().filename(), "content");
}

}  // namespace
