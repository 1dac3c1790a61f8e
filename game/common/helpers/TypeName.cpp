/*
 * Demangles type names through the C++ ABI's runtime support.
 */
#include "common/helpers/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vexmoor {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free, not delete, must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) return demangled.get();
    return type.name();
}

}  // namespace Vexmoor
