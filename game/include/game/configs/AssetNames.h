#pragma once
// Named references from configuration assets to things the engine holds: object templates, images and audio
// clips are referred to by the name they are registered under. An empty name refers to nothing.

#include <string>

namespace Vexmoor {

using TemplateName = std::string;
using SpriteName = std::string;
using AudioClipName = std::string;

}  // namespace Vexmoor
