/*
 * Checks the settings asset from its defaults to its use through the facade. Many tests hand JSON
 * text straight to SettingsFile::Parse and look at the values or at the error, which names the
 * source and the field. Others work on the setters and their change events, on the dialog texts,
 * and on how the facade finds the asset in the content folder and keeps it. Change events and the
 * sample singleton are static state shared by all tests, so a test that uses them has to take its
 * listener off or reset the instance.
 */
#include "OttaroTestSupport.h"

#include "ottaro/core/Exceptions.h"
#include "ottaro/core/SingletonAsset.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>
#include <string_view>

namespace {

using namespace OttaroSDK;
using namespace OttaroSDK::Module::Core;
using namespace OttaroSDK::Module::Core::ModuleSettings;
using Data::Advertising::AdType;
using Data::PrivacyPolicy::PrivacyPolicyTexts;
using Logging::LogLevel;

// The error a settings text is refused with; none (and a test failure) when it is read.
std::optional<SettingsFormatError> Refusal(const char* json, std::string_view source) {
    try {
        (void)SettingsFile::Parse(json, source);
    } catch (const SettingsFormatError& e) {
        // Returned by value, so the caller can still read the field and the message after the
        // handler has ended.
        return e;
    }
    // Records the failure without stopping the test. Callers check the optional before they use
    // it, and the remaining cases still run.
    ADD_FAILURE() << "no error for " << json;
    return std::nullopt;
}

class SettingsTest : public ottaro_test::PackageTest {};

// These values also fill the gaps of a partial settings file, so changing one changes what such a
// file means. The core switches start on while the single analytics and ad services start off.
TEST_F(SettingsTest, AFreshAssetHasTheDefaults) {
    const Settings s;
    EXPECT_TRUE(s.CoreSettings().IsPrivacyPolicyEnabled());
    EXPECT_TRUE(s.CoreSettings().IsAttEnabled());
    EXPECT_TRUE(s.CoreSettings().IsAnalyticsEnabled());
    EXPECT_TRUE(s.CoreSettings().IsAdvertisingEnabled());
    EXPECT_FALSE(s.AnalyticsSettings().IsAnyAnalyticsEnabled());
    EXPECT_FALSE(s.AnalyticsSettings().UseLegacyEventSystem());
    EXPECT_FALSE(s.AdvertisingSettings().IsAnyAdsEnabled());
    EXPECT_EQ(s.LoggingSettings().ReleaseBuildLogLevel(), LogLevel::Warning);
    EXPECT_EQ(s.LoggingSettings().EditorLogLevel(), LogLevel::Info);
    // The supported ad types are a bit set, and 7 is 1 + 2 + 4. The lookup test further down
    // relies on this default containing interstitials and rewarded videos together.
    EXPECT_EQ(static_cast<int>(s.AdvertisingSettings().SupportedAdModules()), 7);
    EXPECT_EQ(s.AppLovinSdkSettings().AppLovinBannerPosition(), BannerPosition::BottomCenter);
    EXPECT_EQ(s.AppLovinSdkSettings().BannerBackgroundColor(), Data::Color{});
    // Absent, which differs from present with empty ids.
    EXPECT_FALSE(s.AppLovinSdkSettings().AdMobAppLovinSettings().has_value());
    const auto& modules = s.AppLovinSdkSettings().AdModulesSettings();
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0].AdType(), AdType::Banner);
    EXPECT_EQ(modules[1].AdType(), AdType::Interstitial);
    EXPECT_EQ(modules[2].AdType(), AdType::RewardedVideo);
    // The default entries name their ad type but leave both platform ids empty.
    for (const auto& m : modules)
        EXPECT_TRUE(m.AndroidModuleId().empty() && m.IosModuleID().empty());
    EXPECT_EQ(s.QuorvanSettings().PlatformServerName(), "EU1");
    EXPECT_EQ(s.IronSourceSettings().BannerSize(), IronSourceSdkBannerSize::Smart);
    EXPECT_EQ(s.IronSourceSettings().BannerPosition(), IronSourceSdkBannerPosition::Bottom);
    EXPECT_FALSE(s.PrivacyPolicySettings().PrivacyPolicyTexts.has_value());
    EXPECT_TRUE(s.PrivacyPolicySettings().PrivacyPolicyPrefab().empty());
    EXPECT_FALSE(s.IsDebug());
}

// Ties the shipped file to the code: a field added to the settings has to be added to the file
// too, or this test fails.
TEST_F(SettingsTest, TheShippedFileHasEveryFieldEnablesTheDeploymentAndHoldsNoKey) {
    // The default root is used here instead of the test's own content folder, because the shipped
    // file itself is under test.
    const auto path = engine::Resources::DefaultRoot() / "Ottaro" / "OttaroSDKSettings.json";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // In this mode a field left out is an error instead of taking its default.
    const Settings s = SettingsFile::Parse(text, path.string(), SettingsFile::MissingFields::Fail);
    EXPECT_TRUE(s.CoreSettings().IsPrivacyPolicyEnabled());
    EXPECT_FALSE(s.PrivacyPolicySettings().PrivacyPolicyPrefab().empty());
    EXPECT_TRUE(s.CoreSettings().IsAttEnabled());
    EXPECT_TRUE(s.AnalyticsSettings().IsAppMetricaEnabled());
    EXPECT_TRUE(s.AnalyticsSettings().IsAppsFlyerEnabled());
    EXPECT_TRUE(s.AnalyticsSettings().IsGameAnalyticsEnabled());
    EXPECT_TRUE(s.AnalyticsSettings().IsFacebookEnabled());
    EXPECT_TRUE(s.AdvertisingSettings().IsAppLovinEnabled());
    EXPECT_FALSE(s.AdvertisingSettings().IsIronSourceEnabled());

    // Keys, application ids and ad-unit ids are deployment data: every such text is empty.
    const auto json = nlohmann::json::parse(text);
    // A std::function, since the lambda has to call itself by name. It carries the path walked so
    // far, for example ".appLovinSdkSettings._adModulesSettings[]._iosModuleID".
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& where) {
        if (j.is_object()) {
            for (const auto& [key, value] : j.items())
                walk(value, where + "." + key);
        } else if (j.is_array()) {
            for (const auto& value : j)
                walk(value, where + "[]");
        } else if (j.is_string()) {
            // The match is case-sensitive and looks at the whole path, so a text below a parent
            // with such a name counts as well. "_appMetricaApiKey" matches through "Key", while
            // "_androidPrivacyPolicyLink" does not, because its "id" is in lower case.
            const bool secret =
                where.find("Key") != std::string::npos || where.find("Id") != std::string::npos ||
                where.find("ID") != std::string::npos || where.find("Token") != std::string::npos;
            if (secret) {
                EXPECT_EQ(j.get<std::string>(), "") << where;
            }
        }
    };
    walk(json, "");
}

// Gaps are filled at both depths: the other switches of a section that is present, and whole
// sections that are absent.
TEST_F(SettingsTest, FieldsLeftOutKeepTheirDefaults) {
    const Settings s = SettingsFile::Parse(R"({"_analyticsSettings": {"_isAppsFlyerEnabled": true}})", "t");
    EXPECT_TRUE(s.AnalyticsSettings().IsAppsFlyerEnabled());
    EXPECT_FALSE(s.AnalyticsSettings().IsAppMetricaEnabled());
    EXPECT_TRUE(s.CoreSettings().IsAttEnabled());
    EXPECT_THROW(SettingsFile::Parse(R"({"_analyticsSettings": {}})", "t", SettingsFile::MissingFields::Fail),
                 SettingsFormatError);
}

// Pairs a faulty text with the dotted path its error must name. The cases cover a wrong type, a
// misspelt field (refused, not skipped), unknown enum names, a list entry without its ad type, a
// blank dialog text and a list where an object belongs. List positions count from zero, so the
// first entry is [0].
TEST_F(SettingsTest, InvalidFilesNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_coreSettings": {"_isAttEnabled": "yes"}})", "_coreSettings._isAttEnabled"},
        {R"({"_coreSettings": {"_isAtEnabled": true}})", "_coreSettings._isAtEnabled"},
        {R"({"_loggingSettings": {"_releaseBuildLogLevel": "Verbose"}})",
         "_loggingSettings._releaseBuildLogLevel"},
        {R"({"_advertisingSettings": {"_supportedAdModules": ["Rewarded"]}})",
         "_advertisingSettings._supportedAdModules"},
        {R"({"appLovinSdkSettings": {"_adModulesSettings": [{"_iosModuleID": ""}]}})",
         "appLovinSdkSettings._adModulesSettings[0]._adType"},
        {R"({"_privacyPolicySettings": {"PrivacyPolicyTexts": {"Header": "h", "Description": "d", "Link": " ", "AcceptButton": "a"}}})",
         "_privacyPolicySettings.PrivacyPolicyTexts.Link"},
        {R"({"_appMetricaSettings": []})", "_appMetricaSettings"},
    };
    for (const auto& [json, field] : cases) {
        if (const auto e = Refusal(json, "Ottaro/OttaroSDKSettings")) {
            EXPECT_EQ(e->Field(), field);
            const std::string what = e->what();
            // The source given to Parse has to be in the message too, so that a reader of the log
            // knows which file to open.
            EXPECT_NE(what.find("Ottaro/OttaroSDKSettings"), std::string::npos) << what;
            EXPECT_NE(what.find(field), std::string::npos) << what;
        }
    }
    EXPECT_THROW(SettingsFile::Parse("{ not json", "t"), SettingsFormatError);
    // Valid JSON, but the top level has to be an object.
    EXPECT_THROW(SettingsFile::Parse("[]", "t"), SettingsFormatError);
    // A number beyond the range of a double (found by the settings file's fuzz target).
    EXPECT_THROW(SettingsFile::Parse(R"({"_coreSettings": 8e33338})", "t"), SettingsFormatError);
}

// Values are read by the same checked reader as the game's records: the problem names the kind found, and a
// number beyond the single-precision range is refused rather than read as an infinity.
TEST_F(SettingsTest, ValueProblemsSayWhatWasFound) {
    // An explicit null is refused rather than treated as a field left out. 1e300 fits a double but
    // lies far above the largest float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_coreSettings": {"_isAttEnabled": "yes"}})", "expected a boolean, found a string"},
        {R"({"_appMetricaSettings": {"_appMetricaApiKey": 5}})", "expected a string, found an integer"},
        {R"({"appLovinSdkSettings": {"_bannerBackgroundColor": {"r": null}}})",
         "expected a number, found null"},
        {R"({"appLovinSdkSettings": {"_bannerBackgroundColor": {"g": 1e300}}})",
         "the number is out of the single-precision range"},
        {R"({"_appMetricaSettings": []})", "expected an object, found an array"},
    };
    for (const auto& [json, problem] : cases) {
        if (const auto e = Refusal(json, "t")) {
            EXPECT_NE(std::string(e->what()).find(problem), std::string::npos) << e->what();
        }
    }
}

// One text with strings, a nested object, lists of flags, enum names and a colour, read in the
// mode that allows gaps.
TEST_F(SettingsTest, ReadsEveryKindOfValue) {
    const Settings s = SettingsFile::Parse(R"({
        "_privacyPolicySettings": {"_privacyPolicyPrefab": "Dialog", "_androidPrivacyPolicyLink": "https://example.org/p",
            "PrivacyPolicyTexts": {"Header": "H", "Description": "D", "Link": "L", "AcceptButton": "OK"}},
        "_firebaseSettings": {"_activeModules": ["Crashlytics", "RemoteConfig"]},
        "_advertisingSettings": {"_supportedAdModules": ["Interstitial"]},
        "appLovinSdkSettings": {"_adModulesSettings": [{"_adType": "RewardedVideo", "_androidModuleId": "unit"}],
            "_appLovinBannerPosition": "TopLeft", "_bannerBackgroundColor": {"r": 1, "g": 0.5, "b": 0, "a": 1},
            "_adMobSettings": {"_adMobIosAppID": "", "_aDMobAndroidAppId": ""}}
    })",
                                           "t");
    EXPECT_EQ(s.PrivacyPolicySettings().PrivacyPolicyPrefab(), "Dialog");
    EXPECT_EQ(s.PrivacyPolicySettings().AndroidPrivacyPolicyLink(), "https://example.org/p");
    ASSERT_TRUE(s.PrivacyPolicySettings().PrivacyPolicyTexts.has_value());
    EXPECT_EQ(s.PrivacyPolicySettings().PrivacyPolicyTexts->AcceptButton(), "OK");
    // The list is read as written: Analytics is not in the text and is not added here, unlike with
    // the setter tested further down.
    EXPECT_EQ(s.FirebaseSettings().ActiveModules(),
              FirebaseModule::Crashlytics | FirebaseModule::RemoteConfig);
    EXPECT_EQ(s.AdvertisingSettings().SupportedAdModules(), AdType::Interstitial);
    // A list in the file replaces the three default entries instead of being merged with them.
    ASSERT_EQ(s.AppLovinSdkSettings().AdModulesSettings().size(), 1u);
    EXPECT_EQ(s.AppLovinSdkSettings().AdModulesSettings()[0].AndroidModuleId(), "unit");
    EXPECT_EQ(s.AppLovinSdkSettings().AppLovinBannerPosition(), BannerPosition::TopLeft);
    // Exact comparison works because 1, 0.5 and 0 have exact binary forms.
    EXPECT_EQ(s.AppLovinSdkSettings().BannerBackgroundColor(), (Data::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // The presence of the object counts, even though both ids in it are empty.
    EXPECT_TRUE(s.AppLovinSdkSettings().AdMobAppLovinSettings().has_value());
}

TEST_F(SettingsTest, AdModuleLookupAndSupportedTypes) {
    const Settings s = SettingsFile::Parse(R"({
        "appLovinSdkSettings": {"_adModulesSettings": [{"_adType": "Banner", "_androidModuleId": "first"},
                                                       {"_adType": "Banner", "_androidModuleId": "second"}]},
        "_advertisingSettings": {"_supportedAdModules": ["RewardedVideo", "Banner"]}})",
                                           "t");
    // With two entries for one type the first wins. The result points into the settings, or is
    // null when no entry fits, so it is asserted before use.
    const auto* banner = s.AppLovinSdkSettings().GetAdModuleSettingsForAdType(AdType::Banner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->AndroidModuleId(), "first");
    EXPECT_EQ(s.AppLovinSdkSettings().GetAdModuleSettingsForAdType(AdType::Interstitial), nullptr);

    const auto& ads = s.AdvertisingSettings();
    EXPECT_TRUE(ads.IsAdTypeEnabled(AdType::RewardedVideo));
    // A combination is enabled when all its flags are. Interstitial is missing from the list, so
    // this is false, while the defaults below contain both.
    EXPECT_FALSE(ads.IsAdTypeEnabled(AdType::RewardedVideo | AdType::Interstitial));
    EXPECT_TRUE(
        Settings().AdvertisingSettings().IsAdTypeEnabled(AdType::RewardedVideo | AdType::Interstitial));
}

TEST_F(SettingsTest, SwitchesAnnounceOnlyRealChanges) {
    std::vector<bool> seen;
    // The event is static and hears changes from any AnalyticsSettings object. The listener writes
    // to a local vector, so the token must be removed before the test ends.
    const auto token =
        AnalyticsSettings::OnAppMetricaAvailabilityValueChange.Add([&](bool v) { seen.push_back(v); });
    AnalyticsSettings a;
    // Of four assignments two change the value: false to true, then true to false. The other two
    // repeat what is stored and stay silent.
    a.IsAppMetricaEnabled(false);  // unchanged
    a.IsAppMetricaEnabled(true);
    a.IsAppMetricaEnabled(true);
    a.IsAppMetricaEnabled(false);
    AnalyticsSettings::OnAppMetricaAvailabilityValueChange.Remove(token);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(a.IsAnyAnalyticsEnabled() == false);
}

TEST_F(SettingsTest, FirebaseAlwaysKeepsAnalyticsActive) {
    UseSettings(R"({"_analyticsSettings": {"_isFirebaseEnabled": true}})");
    int updates = 0;
    const auto token = FirebaseSettings::ActiveModulesUpdated.Add([&] { ++updates; });
    FirebaseSettings f;
    // Asking for no module at all still leaves Analytics in the set.
    f.ActiveModules(FirebaseModule::None);
    EXPECT_EQ(f.ActiveModules(), FirebaseModule::Analytics);
    f.ActiveModules(FirebaseModule::Analytics);
    // The two assignments together raise the event once; the second sets what is already stored.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(f.IsModuleActive(FirebaseModule::Analytics));
    // As with ad types, a combination needs all its flags, and Crashlytics is off.
    EXPECT_FALSE(f.IsModuleActive(FirebaseModule::Analytics | FirebaseModule::Crashlytics));
    FirebaseSettings::ActiveModulesUpdated.Remove(token);
}

TEST_F(SettingsTest, DialogTextsAreCheckedInOrder) {
    // Gives the name of the parameter the constructor refuses, or an empty text when it accepts
    // all four.
    const auto paramOf = [](const char* h, const char* d, const char* l, const char* a) -> std::string {
        try {
            PrivacyPolicyTexts texts(h, d, l, a);
            return "";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Invalid text!");
            return e.ParamName();
        }
    };
    // White space alone counts as empty.
    EXPECT_EQ(paramOf("Header", "Text", " \t", "OK"), "link");
    // Header and link are both empty here and the header is named, since the first bad text in
    // order ends the check. The next case shows the same for description and acceptButton.
    EXPECT_EQ(paramOf("", "Text", "", "OK"), "header");
    EXPECT_EQ(paramOf("H", "\n", "L", ""), "description");
    EXPECT_EQ(paramOf("H", "D", "L", " "), "acceptButton");
    EXPECT_EQ(paramOf("H", "D", "L", "OK"), "");
}

// None is refused whether or not texts were set before.
TEST_F(SettingsTest, ReplacingTheDialogTextsRefusesNone) {
    UseSettings();
    EXPECT_THROW(Ottaro::SetPrivacyPolicyTexts(std::nullopt), NullReferenceException);
    // The refused call leaves the settings as they were.
    EXPECT_FALSE(Ottaro::RequiredSettings().PrivacyPolicySettings().PrivacyPolicyTexts.has_value());
    Ottaro::SetPrivacyPolicyTexts(PrivacyPolicyTexts("H", "D", "L", "OK"));
    EXPECT_EQ(Ottaro::RequiredSettings().PrivacyPolicySettings().PrivacyPolicyTexts->Header(), "H");
    try {
        Ottaro::SetPrivacyPolicyTexts(std::nullopt);
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Texts overrides object is null!");
    }
}

// No settings are installed at first. Asking for the settings themselves then gives null, while
// calls that need a value from them throw an error naming the asset and the folder searched.
TEST_F(SettingsTest, AMissingAssetIsNamedClearly) {
    EXPECT_EQ(Ottaro::Settings(), nullptr);
    try {
        (void)Ottaro::LogLevel();
        ADD_FAILURE() << "no error without settings";
    } catch (const SettingsNotFoundError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Ottaro/OttaroSDKSettings"), std::string::npos) << what;
        EXPECT_NE(what.find(content_.path().string()), std::string::npos) << what;
    }
    EXPECT_THROW(SettingsFile::Load("Ottaro/OttaroSDKSettings"), SettingsNotFoundError);
    EXPECT_THROW(Ottaro::IsDebug(), SettingsNotFoundError);

    // Found once it appears (the facade looks again while it is missing).
    UseSettings();
    EXPECT_NE(Ottaro::Settings(), nullptr);
    EXPECT_FALSE(Ottaro::IsDebug());
}

TEST_F(SettingsTest, LoadsTheFileFromTheContentFolderAndKeepsOneCopy) {
    // An output stream does not create missing folders, so the folder has to come first.
    std::filesystem::create_directories(content_.path() / "Ottaro");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // facade reads it.
    std::ofstream(content_.path() / "Ottaro" / "OttaroSDKSettings.json")
        << R"({"_analyticsSettings": {"_isFacebookEnabled": true}})";
    Settings* s = Ottaro::Settings();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->AnalyticsSettings().IsFacebookEnabled());
    // Changes the copy in memory. The next call returns the same object with this change, so the
    // file, which still says true, is not read again.
    s->AnalyticsSettings().IsFacebookEnabled(false);
    EXPECT_EQ(Ottaro::Settings(), s);
    EXPECT_FALSE(Ottaro::Settings()->AnalyticsSettings().IsFacebookEnabled());

    // The asset exists but its content is wrong: 1 is no boolean. Loading reports this as a
    // resource error that still names the field.
    std::ofstream(content_.path() / "Ottaro" / "Broken.json") << R"({"_coreSettings": {"_isAttEnabled": 1}})";
    try {
        (void)SettingsFile::Load("Ottaro/Broken");
        ADD_FAILURE();
    } catch (const engine::ResourceLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("_coreSettings._isAttEnabled"), std::string::npos) << e.what();
    }
}

// A minimal asset whose default of 3 can be told apart from the 11 loaded later.
struct SampleAsset : public SingletonAsset<SampleAsset> {
    int value = 3;
};

TEST_F(SettingsTest, ASingletonAssetFallsBackToDefaultsWithAWarning) {
    UseSettings();
    // Teaches the resource system to turn a text file into this asset; the whole text has to start
    // with a number for stoi.
    engine::Resources::RegisterLoader<SampleAsset>([](const std::string& text, const std::string&) {
        auto asset = std::make_shared<SampleAsset>();
        asset->value = std::stoi(text);
        return asset;
    });
    EXPECT_EQ(SampleAsset::FileName(), "SampleAsset");
    // The instance is static, so one left from before would hide the missing file.
    SampleAsset::ResetInstance();
    EXPECT_FALSE(SampleAsset::DoesInstanceExist());
    EXPECT_EQ(SampleAsset::Instance()->value, 3);
    EXPECT_EQ(LinesWith("No instance of SampleAsset found, using default values").size(), 1u);
    // True now without a file, because the default instance made by the call above is kept.
    EXPECT_TRUE(SampleAsset::DoesInstanceExist());

    SampleAsset::ResetInstance();
    // The asset is looked up by its type name in the content folder. Only after the reset can this
    // file count, since the kept default would otherwise be returned.
    std::ofstream(content_.path() / "SampleAsset.txt") << "11";
    EXPECT_TRUE(SampleAsset::DoesInstanceExist());
    EXPECT_EQ(SampleAsset::Instance()->value, 11);
    // Leaves no instance behind for code that runs later in the same process.
    SampleAsset::ResetInstance();
}

}  // namespace
