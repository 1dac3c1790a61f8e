/*
 * Turns settings JSON into a Settings object and rejects input that does not fit, naming the
 * offending field by its full path. Parse walks the sections with one Reader per JSON object, and
 * the Readers write straight into the settings fields. Each Reader remembers the keys it was asked
 * for, and its Finish reports the rest as unknown. Load goes through the engine's resource system,
 * so it registers the loader first, and it returns a copy of the asset.
 */
#include "ottaro/core/settings/SettingsFile.h"

#include "engine/base/JsonRead.h"
#include "engine/platform/Resources.h"
#include "ottaro/core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace OttaroSDK {

using Module::Core::Data::Advertising::AdType;
using Module::Core::Data::Advertising::ParseAdType;
using nlohmann::json;

SettingsNotFoundError::SettingsNotFoundError(const std::string& resourcePath,
                                             const std::string& contentFolder)
    : std::runtime_error("Ottaro settings not found: no resource \"" + resourcePath + "\" (" + resourcePath +
                         ".json) in the content folder \"" + contentFolder + "\""),
      resourcePath_(resourcePath) {}

// An empty field means the problem concerns the whole document, and the message then leaves out
// the field part. With a field it reads like: Ottaro settings "main": field
// "_coreSettings._isAttEnabled": missing field.
SettingsFormatError::SettingsFormatError(const std::string& source, const std::string& field,
                                         const std::string& problem)
    : std::runtime_error("Ottaro settings \"" + source +
                         "\": " + (field.empty() ? std::string() : "field \"" + field + "\": ") + problem),
      field_(field) {}

namespace {

// Reads the fields of one JSON object, remembering which keys were read so that unknown ones can be reported.
class Reader {
public:
    // The object and the source name are held by reference and must outlive the Reader; the prefix
    // is its own copy.
    Reader(const json& object, const std::string& source, std::string prefix,
           SettingsFile::MissingFields missing)
        : object_(object), source_(source), prefix_(std::move(prefix)), missing_(missing) {}

    // Callers rely on this not returning: several of them use a value right after the check that
    // calls it, with no else branch.
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const {
        throw SettingsFormatError(source_, FieldName(key), problem);
    }

    // The shared checked reader's failure handler for one key.
    auto Failing(std::string_view key) const {
        // The handler captures this and a view of the key, so it may be used only while both are
        // alive, as in the calls below where it lasts for one expression.
        return [this, key](const std::string& problem) { Fail(key, problem); };
    }

    // When Find returns null the output is left alone, so the default already in the settings
    // object stays. Text, Float and Enum work the same way.
    void Bool(std::string_view key, bool& out) {
        if (const json* v = Find(key))
            out = engine::JsonRead::Bool(*v, Failing(key));
    }

    void Text(std::string_view key, std::string& out) {
        if (const json* v = Find(key))
            out = engine::JsonRead::String(*v, Failing(key));
    }

    void Float(std::string_view key, float& out) {
        if (const json* v = Find(key))
            out = engine::JsonRead::Float(*v, Failing(key));
    }

    template <class E>
    void Enum(std::string_view key, E& out, std::optional<E> (*parse)(std::string_view)) {
        if (const json* v = Find(key))
            out = EnumValue(key, *v, parse);
    }

    // A flag set written as an array of value names.
    template <class E>
    void Flags(std::string_view key, E& out, std::optional<E> (*parse)(std::string_view)) {
        const json* v = Find(key);
        if (!v)
            return;
        if (!v->is_array())
            Fail(key, "expected an array of names");
        // Starting from zero makes the array replace the default flags instead of adding to them.
        // An empty array therefore gives 0, and a repeated name changes nothing because the bits
        // are ORed.
        std::int32_t bits = 0;
        for (const json& element : *v)
            bits |= static_cast<std::int32_t>(EnumValue(key, element, parse));
        out = static_cast<E>(bits);
    }

    // The nested Reader carries the path down: "_bannerBackgroundColor" inside
    // "appLovinSdkSettings" gives the prefix "appLovinSdkSettings._bannerBackgroundColor", and a
    // bad "r" is reported with ".r" after it. Finish has to follow the callback, which is what
    // marks the keys as read.
    template <class Fn>
    void Object(std::string_view key, Fn&& read) {
        const json* v = Find(key);
        if (!v)
            return;
        engine::JsonRead::CheckObject(*v, Failing(key));
        Reader inner(*v, source_, FieldName(key), missing_);
        read(inner);
        inner.Finish();
    }

    // An object or null (none).
    template <class T, class Fn>
    void OptionalObject(std::string_view key, std::optional<T>& out, Fn&& read) {
        const json* v = Find(key);
        if (!v)
            return;
        // Null and absent differ here: null clears the value, while an absent key leaves the
        // default, or fails in the strict mode.
        if (v->is_null()) {
            out.reset();
            return;
        }
        if (!v->is_object())
            Fail(key, "expected an object or null");
        Reader inner(*v, source_, FieldName(key), missing_);
        out = read(inner);
        inner.Finish();
    }

    // An array of objects; `read` gets a reader per element and returns the element.
    template <class T, class Fn>
    void ObjectArray(std::string_view key, std::vector<T>& out, Fn&& read) {
        const json* v = Find(key);
        if (!v)
            return;
        engine::JsonRead::CheckArray(*v, Failing(key));
        // Elements are collected aside and moved over at the end, so the array replaces the
        // default entries as a whole, and a failure halfway leaves the output untouched.
        std::vector<T> items;
        for (std::size_t i = 0; i < v->size(); ++i) {
            // The index becomes part of the path, so the third entry is reported as
            // "appLovinSdkSettings._adModulesSettings[2]".
            const std::string element = FieldName(key) + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_object())
                throw SettingsFormatError(source_, element, "expected an object");
            Reader inner((*v)[i], source_, element, missing_);
            items.push_back(read(inner));
            inner.Finish();
        }
        out = std::move(items);
    }

    // A field every record of its kind must have, whatever the missing-field mode.
    const json& Required(std::string_view key) {
        // With required set, Find throws instead of returning null, so the dereference below needs
        // no check.
        const json* v = Find(key, /*required=*/true);
        return *v;
    }

    // Checks the keys of this object alone, since nested objects are finished by their own Reader.
    // It must run after all reads, or fields not yet asked for would be reported as unknown.
    void Finish() const {
        for (const auto& [key, value] : object_.items()) {
            if (read_.count(key) == 0)
                throw SettingsFormatError(source_, FieldName(key), "unknown field");
        }
    }

    std::string FieldName(std::string_view key) const {
        return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key);
    }

private:
    const json* Find(std::string_view key, bool required = false) {
        // The key is recorded before the lookup, even if it turns out to be absent. That does no
        // harm, because Finish walks the keys of the file and not this set.
        read_.insert(std::string(key));
        const auto it = object_.find(std::string(key));
        if (it == object_.end()) {
            if (required || missing_ == SettingsFile::MissingFields::Fail)
                Fail(key, "missing field");
            return nullptr;
        }
        // The pointer leads into the parsed document, so it is valid as long as the root object in
        // Parse lives.
        return &*it;
    }

    template <class E>
    E EnumValue(std::string_view key, const json& v, std::optional<E> (*parse)(std::string_view)) const {
        // For a flag array the key is that of the array, so the error names the list and the bad
        // value but not the position of the element.
        if (!v.is_string())
            Fail(key, "expected a value name");
        const auto parsed = parse(v.get<std::string>());
        if (!parsed)
            Fail(key, "unknown value \"" + v.get<std::string>() + "\"");
        return *parsed;
    }

    const json& object_;
    const std::string& source_;
    std::string prefix_;
    SettingsFile::MissingFields missing_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace

// Parses a whole settings document or throws SettingsFormatError. The source is used in error
// messages. Every section is read through the root Reader, so the missing-field mode passed here
// applies at all depths.
Settings SettingsFile::Parse(std::string_view text, std::string_view source, MissingFields missing) {
    using namespace Module::Core::ModuleSettings;
    using Module::Core::Logging::ParseLogLevel;

    const std::string sourceName(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Syntax errors, and numbers beyond the range of a double (out_of_range).
        throw SettingsFormatError(sourceName, "", std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object())
        throw SettingsFormatError(sourceName, "", "expected a JSON object");

    // Default construction supplies the values that remain for fields the file leaves out when
    // missing fields are allowed.
    Settings s;
    Reader r(root, sourceName, "", missing);
    // Shared by the ironSource and AppLovin sections, which both hold an optional AdMob block of
    // the same shape.
    const auto readAdMob = [](Reader& a) {
        AdMobSettings adMob;
        a.Text("_adMobIosAppID", adMob._adMobIosAppID);
        a.Text("_aDMobAndroidAppId", adMob._aDMobAndroidAppId);
        return adMob;
    };

    // The sections assign the fields directly and not through setters such as
    // CoreSettings::IsAttEnabled, so loading raises no change events.
    r.Object("_coreSettings", [&](Reader& b) {
        auto& c = s._coreSettings;
        b.Bool("_isPrivacyPolicyEnabled", c._isPrivacyPolicyEnabled);
        b.Bool("_isAttEnabled", c._isAttEnabled);
        b.Bool("_isAnalyticsEnabled", c._isAnalyticsEnabled);
        b.Bool("_isAdvertisingEnabled", c._isAdvertisingEnabled);
    });
    r.Object("_privacyPolicySettings", [&](Reader& b) {
        auto& p = s._privacyPolicySettings;
        b.Text("_privacyPolicyPrefab", p._privacyPolicyPrefab);
        b.Text("_iosPrivacyPolicyLink", p._iosPrivacyPolicyLink);
        b.Text("_androidPrivacyPolicyLink", p._androidPrivacyPolicyLink);
        b.OptionalObject("PrivacyPolicyTexts", p.PrivacyPolicyTexts, [](Reader& t) {
            std::string texts[4];
            static constexpr const char* kKeys[4] = {"Header", "Description", "Link", "AcceptButton"};
            for (int i = 0; i < 4; ++i) {
                // Once the texts object is present, all four texts must be there, even in the mode
                // that tolerates missing fields.
                texts[i] = engine::JsonRead::String(t.Required(kKeys[i]), t.Failing(kKeys[i]));
            }
            try {
                return Module::Core::Data::PrivacyPolicy::PrivacyPolicyTexts(texts[0], texts[1], texts[2],
                                                                             texts[3]);
            } catch (const ArgumentException& e) {
                // The constructor names its own parameter, which is mapped back to the JSON key so
                // that the error points at the file: "acceptButton" becomes "AcceptButton". A name
                // that matches none of the three comparisons is reported as "Link".
                const std::string& param = e.ParamName();
                const std::string key = param == "acceptButton"  ? "AcceptButton"
                                        : param == "header"      ? "Header"
                                        : param == "description" ? "Description"
                                                                 : "Link";
                t.Fail(key, "a blank text (" + e.Message() + ")");
            }
        });
    });
    r.Object("_loggingSettings", [&](Reader& b) {
        auto& l = s._loggingSettings;
        b.Enum("_editorLogLevel", l._editorLogLevel, &ParseLogLevel);
        b.Enum("_debugBuildLogLevel", l._debugBuildLogLevel, &ParseLogLevel);
        b.Enum("_releaseBuildLogLevel", l._releaseBuildLogLevel, &ParseLogLevel);
    });
    r.Object("_analyticsSettings", [&](Reader& b) {
        auto& a = s._analyticsSettings;
        b.Bool("_useLegacyEventSystem", a._useLegacyEventSystem);
        b.Bool("_isFacebookEnabled", a._isFacebookEnabled);
        b.Bool("_isGameAnalyticsEnabled", a._isGameAnalyticsEnabled);
        b.Bool("_isAppMetricaEnabled", a._isAppMetricaEnabled);
        b.Bool("_isAppsFlyerEnabled", a._isAppsFlyerEnabled);
        b.Bool("_isFirebaseEnabled", a._isFirebaseEnabled);
        b.Bool("_isQuorvanEnabled", a._isQuorvanEnabled);
    });
    r.Object("_facebookSDKSettings", [&](Reader& b) {
        auto& f = s._facebookSDKSettings;
        b.Text("_appName", f._appName);
        b.Text("_appId", f._appId);
        b.Text("_clientToken", f._clientToken);
    });
    r.Object("_gameAnalyticsSettings", [&](Reader& b) {
        auto& g = s._gameAnalyticsSettings;
        b.Text("_iosGameAnalyticsGameKey", g._iosGameAnalyticsGameKey);
        b.Text("_iosGameAnalyticsSecretKey", g._iosGameAnalyticsSecretKey);
        b.Text("_androidGameAnalyticsGameKey", g._androidGameAnalyticsGameKey);
        b.Text("_androidGameAnalyticsSecretKey", g._androidGameAnalyticsSecretKey);
    });
    r.Object("_appMetricaSettings",
             [&](Reader& b) { b.Text("_appMetricaApiKey", s._appMetricaSettings._appMetricaApiKey); });
    r.Object("_firebaseSettings", [&](Reader& b) {
        b.Flags("_activeModules", s._firebaseSettings._activeModules, &ParseFirebaseModule);
    });
    r.Object("_appsFlyerSettings", [&](Reader& b) {
        auto& a = s._appsFlyerSettings;
        b.Text("_appsFlyerDevKey", a._appsFlyerDevKey);
        b.Text("_appsFlyerAndroidDevKey", a._appsFlyerAndroidDevKey);
        b.Text("_iosAppId", a._iosAppId);
    });
    r.Object("_quorvanSettings", [&](Reader& b) {
        auto& q = s._quorvanSettings;
        b.Text("_iosApiKey", q._iosApiKey);
        b.Text("_androidApiKey", q._androidApiKey);
        b.Text("_iosServerName", q._iosServerName);
        b.Text("_adnroidServerName", q._adnroidServerName);
    });
    r.Object("_advertisingSettings", [&](Reader& b) {
        auto& a = s._advertisingSettings;
        b.Bool("_isEditorAdsEnabled", a._isEditorAdsEnabled);
        b.Bool("_isIronSourceEnabled", a._isIronSourceEnabled);
        b.Bool("_isAppLovinEnabled", a._isAppLovinEnabled);
        b.Flags("_supportedAdModules", a._supportedAdModules, &ParseAdType);
    });
    r.Object("_ironSourceSettings", [&](Reader& b) {
        auto& i = s._ironSourceSettings;
        b.Text("_ironSourceIosAppKey", i._ironSourceIosAppKey);
        b.Text("_ironSourceAndroidAppKey", i._ironSourceAndroidAppKey);
        b.Enum("_bannerPosition", i._bannerPosition, &ParseIronSourceSdkBannerPosition);
        b.Enum("_bannerSize", i._bannerSize, &ParseIronSourceSdkBannerSize);
        b.OptionalObject("_adMobSettings", i._adMobSettings, readAdMob);
    });
    r.Object("appLovinSdkSettings", [&](Reader& b) {
        auto& m = s.appLovinSdkSettings;
        b.Text("_sdkKey", m._sdkKey);
        b.ObjectArray("_adModulesSettings", m._adModulesSettings, [](Reader& e) {
            // The type is read first because the entry cannot be constructed without it. A value
            // that is not a string becomes nullopt, so it shares the failure below with an unknown
            // name.
            const json& type = e.Required("_adType");
            const std::optional<AdType> adType =
                type.is_string() ? ParseAdType(type.get<std::string>()) : std::nullopt;
            if (!adType)
                e.Fail("_adType", "expected an ad type name");
            AdModuleSettings entry(*adType);
            e.Text("_iosModuleID", entry._iosModuleID);
            e.Text("_androidModuleId", entry._androidModuleId);
            return entry;
        });
        b.Enum("_appLovinBannerPosition", m._appLovinBannerPosition, &ParseBannerPosition);
        // The channels are separate fields, so when missing fields are allowed a file may set "a"
        // alone and keep the default r, g and b.
        b.Object("_bannerBackgroundColor", [&](Reader& c) {
            c.Float("r", m._bannerBackgroundColor.r);
            c.Float("g", m._bannerBackgroundColor.g);
            c.Float("b", m._bannerBackgroundColor.b);
            c.Float("a", m._bannerBackgroundColor.a);
        });
        b.OptionalObject("_adMobSettings", m._adMobSettings, readAdMob);
    });
    // Catches unknown top-level sections, such as a misspelled section name, which would otherwise
    // be ignored when missing fields are allowed.
    r.Finish();
    return s;
}

// Load calls this each time; the once flag keeps the registration to a single run, even with
// several threads loading at once.
void SettingsFile::RegisterLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Resources::RegisterLoader<Settings>([](const std::string& text, const std::string& path) {
            // The resource path serves as the source name in error messages, and the missing-field
            // mode is the default one of Parse.
            return std::make_shared<Settings>(Parse(text, path));
        });
    });
}

std::shared_ptr<Settings> SettingsFile::Load(std::string_view resourcePath) {
    RegisterLoader();
    const auto asset = engine::Resources::Load<Settings>(resourcePath);
    if (!asset)
        throw SettingsNotFoundError(std::string(resourcePath), engine::Resources::Root().string());
    // The caller gets its own copy, so assigning to its fields does not alter the asset that the
    // resource system returned.
    return std::make_shared<Settings>(*asset);
}

}  // namespace OttaroSDK
