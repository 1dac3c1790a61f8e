#pragma once
// Readable names of C++ types for messages and log lines.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The demangled name of a type ("Vexmoor::Enemy"), or the raw name when it cannot be demangled.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
