#pragma once
// The package's templates: the consent dialog "OttaroPrivacyPolicy" and the client objects "AppMetrica" and
// "GameAnalytics" (each a root holding the client's component with a fresh local client).

#include <string_view>

namespace engine {
class Runtime;
}

namespace OttaroSDK {

// Registers each of the package's templates that `runtime` does not hold yet (a template registered earlier
// under the same name, e.g. by a test, is kept).
void RegisterPackageTemplates(engine::Runtime& runtime);

}  // namespace OttaroSDK
