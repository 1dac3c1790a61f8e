#pragma once
// Looking up the object templates that configuration assets name.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Template.h"
#include "game/configs/AssetNames.h"

namespace Vexmoor {

// A configuration names a template that is not registered (or names none where one is needed).
class MissingTemplateError : public std::runtime_error {
public:
    explicit MissingTemplateError(const std::string& message) : std::runtime_error(message) {}
};

// The template registered under `name` with the current runtime. `field` names where the name came from
// ("AssetProvider.CameraPrefab") for the error, thrown when the name is empty or nothing is registered under
// it.
engine::Template RequireTemplate(const TemplateName& name, std::string_view field);

}  // namespace Vexmoor
