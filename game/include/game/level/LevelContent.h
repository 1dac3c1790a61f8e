#pragma once
// The templates of the level run, registered with a runtime by name:
//   - the road segments "RoadStraight" (40 long), "RoadCrossing" (30) and "RoadOverpass" (50), each with a
//   box
//     volume giving its length and four enemy spawn points;
//   - "SoftCurrencyDrop" (the coin drop) and "SoftCurrencyCoin" (one coin), the names the asset provider
//   gives;
//   - one level template for every entry of the asset provider's main level list and of each bonus mode's
//   list,
//     built from the level data at "Levels/<template name>" in the content folder (LevelTemplateData).
// The level data is read when the templates are registered, so a missing or malformed level fails at once.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace Vexmoor {

struct AssetProvider;
struct LevelTemplateData;

namespace LevelContentNames {
inline constexpr std::string_view RoadStraight = "RoadStraight";
inline constexpr std::string_view RoadCrossing = "RoadCrossing";
inline constexpr std::string_view RoadOverpass = "RoadOverpass";
inline constexpr std::string_view SoftCurrencyDrop = "SoftCurrencyDrop";
inline constexpr std::string_view SoftCurrencyCoin = "SoftCurrencyCoin";
}  // namespace LevelContentNames

// The resource path of a level template's data.
std::string LevelDataPath(std::string_view templateName);

// Registers the loader of LevelTemplateData with the engine's resources. Safe to call again.
void RegisterLevelAssetLoaders();

// Registers the road, coin and drop templates.
void RegisterLevelRunTemplates(engine::Runtime& runtime);

// Registers a level template `name` built from `data` (its road segments must be registered when it is
// built).
void RegisterLevelTemplate(engine::Runtime& runtime, const std::string& name,
                           std::shared_ptr<const LevelTemplateData> data);

// Registers every template above (replacing earlier registrations); the level lists come from
// `assetProvider`.
void RegisterLevelContent(engine::Runtime& runtime, const AssetProvider& assetProvider);

// Registers every template of play: the fighters and car, the enemies, the projectiles, the hit effects and
// the level content above.
void RegisterGameplayContent(engine::Runtime& runtime, const AssetProvider& assetProvider);

}  // namespace Vexmoor
