// Prints a few SoftFloat results through the installed headers and library.
#include <Pellum/Mathematics.h>

#include <text/Culture.h>

#include <cstdio>

int main() {
    using Pellum::Mathematics::SoftFloat;
    const SoftFloat sum = SoftFloat::FromRaw(0x3DCCCCCDu) + SoftFloat::FromRaw(0x3E4CCCCDu);
    const SoftFloat quotient = SoftFloat::One() / SoftFloat(3);
    const SoftFloat remainder = SoftFloat(7) % SoftFloat(4);
    std::printf("sum=%08X quotient=%08X remainder=%08X one=%s\n", static_cast<unsigned>(sum.RawValue()),
                static_cast<unsigned>(quotient.RawValue()), static_cast<unsigned>(remainder.RawValue()),
                SoftFloat::One().ToString({}, &text::Culture::Invariant()).c_str());
    return 0;
}
