#pragma once
// Readable type names for error messages.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Vexmoor {

// The demangled name of a type ("Vexmoor::CurrencyService"), or the raw name when it cannot be demangled.
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace Vexmoor
