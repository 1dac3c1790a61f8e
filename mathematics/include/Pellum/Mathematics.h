#pragma once
// Pellum.Mathematics: every public header of the library.

#include <Pellum/Mathematics/Object.h>
#include <Pellum/Mathematics/SoftFloat.h>
#include <Pellum/Mathematics/SoftFloatMath.h>

// Boolean and signed integer vectors and matrices
#include <Pellum/Mathematics/Bool2.h>
#include <Pellum/Mathematics/Bool2x2.h>
#include <Pellum/Mathematics/Bool2x3.h>
#include <Pellum/Mathematics/Bool2x4.h>
#include <Pellum/Mathematics/Bool3.h>
#include <Pellum/Mathematics/Bool3x2.h>
#include <Pellum/Mathematics/Bool3x3.h>
#include <Pellum/Mathematics/Bool3x4.h>
#include <Pellum/Mathematics/Bool4.h>
#include <Pellum/Mathematics/Bool4x2.h>
#include <Pellum/Mathematics/Bool4x3.h>
#include <Pellum/Mathematics/Bool4x4.h>
#include <Pellum/Mathematics/BoolLanes.h>
#include <Pellum/Mathematics/Int2.h>
#include <Pellum/Mathematics/Int2x2.h>
#include <Pellum/Mathematics/Int2x3.h>
#include <Pellum/Mathematics/Int2x4.h>
#include <Pellum/Mathematics/Int3.h>
#include <Pellum/Mathematics/Int3x2.h>
#include <Pellum/Mathematics/Int3x3.h>
#include <Pellum/Mathematics/Int3x4.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/Int4x2.h>
#include <Pellum/Mathematics/Int4x3.h>
#include <Pellum/Mathematics/Int4x4.h>
#include <Pellum/Mathematics/IntLanes.h>
#include <Pellum/Mathematics/Lanes.h>

// Unsigned integer and real vectors and matrices, and the lane rules that cross between the families
#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float2x2.h>
#include <Pellum/Mathematics/Float2x3.h>
#include <Pellum/Mathematics/Float2x4.h>
#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x2.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float3x4.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x2.h>
#include <Pellum/Mathematics/Float4x3.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/FloatLanes.h>
#include <Pellum/Mathematics/LaneConversions.h>
#include <Pellum/Mathematics/UInt2.h>
#include <Pellum/Mathematics/UInt2x2.h>
#include <Pellum/Mathematics/UInt2x3.h>
#include <Pellum/Mathematics/UInt2x4.h>
#include <Pellum/Mathematics/UInt3.h>
#include <Pellum/Mathematics/UInt3x2.h>
#include <Pellum/Mathematics/UInt3x3.h>
#include <Pellum/Mathematics/UInt3x4.h>
#include <Pellum/Mathematics/UInt4.h>
#include <Pellum/Mathematics/UInt4x2.h>
#include <Pellum/Mathematics/UInt4x3.h>
#include <Pellum/Mathematics/UInt4x4.h>
#include <Pellum/Mathematics/UIntLanes.h>

// The function library Math: constants, reinterpretations and predicates, component-wise arithmetic,
// elementary functions, geometry and reductions
#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathConstants.h>
#include <Pellum/Mathematics/MathElementary.h>
#include <Pellum/Mathematics/MathGeometry.h>
#include <Pellum/Mathematics/MathPredicates.h>
#include <Pellum/Mathematics/MathReductions.h>
#include <Pellum/Mathematics/MathReinterpret.h>

// The function library Math: bit operations and buffer hashing, wide hashes, construction shortcuts,
// shuffles and transposes
#include <Pellum/Mathematics/MathBitOps.h>
#include <Pellum/Mathematics/MathBufferHash.h>
#include <Pellum/Mathematics/MathHashWide.h>
#include <Pellum/Mathematics/MathShortcuts.h>
#include <Pellum/Mathematics/MathShuffle.h>
#include <Pellum/Mathematics/MathTranspose.h>

// Math: products, determinants and inverses
#include <Pellum/Mathematics/MathInverse.h>
#include <Pellum/Mathematics/MathProducts.h>

// Rotations: the rotation order, quaternions, rigid transforms and the Math builders of the square real
// matrices (their rotation, scale, affine and projection members are declared with the matrix types)
#include <Pellum/Mathematics/MathRotationOrder.h>
#include <Pellum/Mathematics/MatrixMath.h>
#include <Pellum/Mathematics/Quaternion.h>
#include <Pellum/Mathematics/RigidTransform.h>
