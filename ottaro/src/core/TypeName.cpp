/*
 * Produces dotted type names: FullTypeName replaces each "::" in the engine's name with a dot, and
 * SimpleTypeName cuts that result down to its last part.
 */
#include "ottaro/core/TypeName.h"

#include "engine/base/TypeName.h"

namespace OttaroSDK::Module::Core {

std::string FullTypeName(const std::type_info& type) {
    const std::string name = engine::TypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last component, ignoring dots inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        if (full[i] == '>')
            --depth;
        // "N.Box<N.Item>" gives "Box<N.Item>": the first dot sets start to 2, and the second is
        // skipped because depth is 1 there.
        if (full[i] == '.' && depth == 0)
            start = i + 1;
    }
    return full.substr(start);
}

}  // namespace OttaroSDK::Module::Core
