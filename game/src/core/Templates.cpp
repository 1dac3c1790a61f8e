/*
 * Turns a template name from configuration into a registered engine template, or throws
 * MissingTemplateError naming the caller's field when the name is empty or the current Runtime
 * does not know it.
 */
#include "game/core/Templates.h"

#include "engine/core/Runtime.h"

namespace Vexmoor {

engine::Template RequireTemplate(const TemplateName& name, std::string_view field) {
    if (name.empty())
        throw MissingTemplateError(std::string(field) + " names no template");
    engine::Template found = engine::Runtime::Current().FindTemplate(name);
    if (!found) {
        throw MissingTemplateError(std::string(field) + " names the template \"" + name +
                                   "\", which is not registered");
    }
    return found;
}

}  // namespace Vexmoor
