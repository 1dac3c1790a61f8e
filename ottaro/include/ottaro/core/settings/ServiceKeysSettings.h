/*
 * Groups each analytics service's credentials in a small block of its own, so that a service needs
 * to see only its own keys. Outside code gets const references to the stored strings, and
 * SettingsFile, a friend of each block, can write them. The references stay valid only while the
 * block lives. An empty key means that nothing was configured, so callers should check for it
 * before starting a service.
 */
#pragma once
// The outside analytics services' keys and application ids: deployment data, empty in a fresh block.

#include <string>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

class AppMetricaSettings {
public:
    const std::string& AppMetricaApiKey() const noexcept { return _appMetricaApiKey; }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _appMetricaApiKey;
};

class AppsFlyerSettings {
public:
    const std::string& AppsFlyerDevKey() const noexcept { return _appsFlyerDevKey; }
    const std::string& AppsFlyerAndroidDevKey() const noexcept { return _appsFlyerAndroidDevKey; }
    const std::string& IosAppId() const noexcept { return _iosAppId; }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _appsFlyerDevKey;
    std::string _appsFlyerAndroidDevKey;
    std::string _iosAppId;
};

// Keys come in pairs, a game key and a secret key for each platform. This block has no platform
// shortcut, so the caller must take both keys from the same platform.
class GameAnalyticsSettings {
public:
    const std::string& IosGameAnalyticsGameKey() const noexcept { return _iosGameAnalyticsGameKey; }
    const std::string& IosGameAnalyticsSecretKey() const noexcept { return _iosGameAnalyticsSecretKey; }
    const std::string& AndroidGameAnalyticsGameKey() const noexcept { return _androidGameAnalyticsGameKey; }
    const std::string& AndroidGameAnalyticsSecretKey() const noexcept {
        return _androidGameAnalyticsSecretKey;
    }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _iosGameAnalyticsGameKey;
    std::string _iosGameAnalyticsSecretKey;
    std::string _androidGameAnalyticsGameKey;
    std::string _androidGameAnalyticsSecretKey;
};

class FacebookSDKSettings {
public:
    const std::string& AppName() const noexcept { return _appName; }
    const std::string& AppId() const noexcept { return _appId; }
    const std::string& ClientToken() const noexcept { return _clientToken; }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _appName;
    std::string _appId;
    std::string _clientToken;
};

// Besides the per-platform getters, this block has Platform getters that return the Android values
// directly, so code using them needs no platform check. A build for another target would have to
// change what they return.
class QuorvanSettings {
public:
    static constexpr const char* DefaultServerName = "EU1";

    const std::string& IosApiKey() const noexcept { return _iosApiKey; }
    const std::string& AndroidApiKey() const noexcept { return _androidApiKey; }
    const std::string& IosServerName() const noexcept { return _iosServerName; }
    const std::string& AndroidServerName() const noexcept { return _adnroidServerName; }
    // The values of the target platform (Android).
    const std::string& PlatformApiKey() const noexcept { return _androidApiKey; }
    // Unlike the API key, the server name is not empty in a fresh block: PlatformApiKey gives an
    // empty text while this gives "EU1". A filled server name therefore does not show that the
    // service is configured.
    const std::string& PlatformServerName() const noexcept { return _adnroidServerName; }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _iosApiKey;
    std::string _androidApiKey;
    // Both platforms start from the same default but are separate fields, so changing one leaves
    // the other at "EU1".
    std::string _iosServerName = DefaultServerName;
    std::string _adnroidServerName = DefaultServerName;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
