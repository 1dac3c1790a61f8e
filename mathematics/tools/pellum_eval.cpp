// pellum-eval: evaluates SoftFloat operations and the scalar Math functions ("math.lerp HEX HEX HEX", ...)
// given on standard input, one "OP HEX [HEX ...]" line each
// ("to_int32 HEX" and "from_int32 DECIMAL" for the conversions), and prints each result's raw hex (decimal
// for to_int32) on its own line. A malformed line is reported on standard error with exit status 2.
//
//   printf 'add 3DCCCCCD 3E4CCCCD\n' | pellum-eval      # 3E999999

#include "pellum_eval_run.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    return Pellum::Mathematics::Eval::Run(std::cin, std::cout, std::cerr);
}
