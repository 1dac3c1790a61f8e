// One part of the swizzle cases: the lines of the generated list for the vector type SWIZZLE_PART (set by the
// build, together with SWIZZLE_IS_<type> = SWIZZLE_TAKE for that type); every other type's lines expand to
// nothing here.
#include "gen_swizzle_support.h"

#ifndef SWIZZLE_PART
#error "SWIZZLE_PART names the vector type this part is built for"
#endif

namespace swizzle_test {

#define SWIZZLE_TAKE(T, name, R) cases.push_back(SWIZZLE_MAKE(T, name, R));
#define SWIZZLE_SKIP(T, name, R)
#ifndef SWIZZLE_IS_Bool2
#define SWIZZLE_IS_Bool2 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Bool3
#define SWIZZLE_IS_Bool3 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Bool4
#define SWIZZLE_IS_Bool4 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Float2
#define SWIZZLE_IS_Float2 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Float3
#define SWIZZLE_IS_Float3 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Float4
#define SWIZZLE_IS_Float4 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Int2
#define SWIZZLE_IS_Int2 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Int3
#define SWIZZLE_IS_Int3 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_Int4
#define SWIZZLE_IS_Int4 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_UInt2
#define SWIZZLE_IS_UInt2 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_UInt3
#define SWIZZLE_IS_UInt3 SWIZZLE_SKIP
#endif
#ifndef SWIZZLE_IS_UInt4
#define SWIZZLE_IS_UInt4 SWIZZLE_SKIP
#endif
#define SWIZZLE_CASE(T, name, R) SWIZZLE_IS_##T(T, name, R)
#define SWIZZLE_PART_FUNCTION(T) SWIZZLE_PART_FUNCTION_NAME(T)
#define SWIZZLE_PART_FUNCTION_NAME(T) AddSwizzleCases##T

void SWIZZLE_PART_FUNCTION(SWIZZLE_PART)(std::vector<SwizzleCase>& cases) {
#include "gen_swizzle_cases.inc"
}

}  // namespace swizzle_test
