/*
 * Makes scene objects from templates found by path and destroys copies that lack the wanted
 * component. InstantiateTemplate returns null when the path has no template, so its caller must
 * check before it uses the result.
 */
#include "ottaro/core/ResourcesUtility.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "ottaro/Ottaro.h"

namespace OttaroSDK::Module::Core::ResourcesUtility::detail {

engine::GameObject* InstantiateTemplate(std::string_view path, engine::Transform* parent,
                                        const std::string& typeName) {
    const engine::Template original = engine::Runtime::Current().FindTemplate(path);
    if (!original) {
        Ottaro::LogError("[" + std::string(path) + "] with type [" + typeName + "] not found");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(original, parent);
    // Gives the copy the template's exact name, which the log line below then shows.
    copy.name(original.name());
    Ottaro::LogInfo("[" + copy.name() + "] instantiated");
    return &copy;
}

void RejectCopy(engine::GameObject& copy, const std::string& typeName) {
    Ottaro::LogError("[" + copy.name() + "] has no component [" + typeName + "]");
    engine::Destroy(copy);
}

}  // namespace OttaroSDK::Module::Core::ResourcesUtility::detail
