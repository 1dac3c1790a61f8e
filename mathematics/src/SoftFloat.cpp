/*
 * Compares with a boxed value, unwrapping a SoftFloat or throwing ArgumentException if there is
 * none.
 */
#include <Pellum/Mathematics/SoftFloat.h>

namespace Pellum::Mathematics {

int32_t SoftFloat::CompareTo(const Object& obj) const {
    const SoftFloat* value = obj.As<SoftFloat>();
    if (value == nullptr)
        throw ArgumentException("obj");
    return CompareTo(*value);
}

}  // namespace Pellum::Mathematics
