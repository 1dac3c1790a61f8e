#pragma once
// SoftFloatMath: the elementary functions of SoftFloat, in integer code only.
//
// Every function takes and returns SoftFloat by value, never throws, and is evaluated in a fixed order of
// SoftFloat operations (which truncate), so its result bits are the same on every processor and compiler.
// The functions fall into three families, each in its own header:
//   SoftFloatMathArithmetic.h     Fmod, Remquo, Remainder, Round, Floor, Ceil, Trunc, Sqrt
//   SoftFloatMathTranscendental.h Exp, Scalbn, Log, Log2, Pow
//   SoftFloatMathTrigonometry.h   Sin, Cos, Tan, Hypot, Atan, Atan2, Acos, Asin
// Including this header brings in all of them.

#include <Pellum/Mathematics/SoftFloatMathArithmetic.h>
#include <Pellum/Mathematics/SoftFloatMathTranscendental.h>
#include <Pellum/Mathematics/SoftFloatMathTrigonometry.h>
