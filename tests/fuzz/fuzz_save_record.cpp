// libFuzzer target: the save files' record-stream reader. Any bytes either decode or throw SaveFormatError;
// a decoded text encodes and decodes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/save/SaveFileFormat.h"
#include "text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text;
    try {
        text = Vexmoor::SaveFileFormat::Decode(bytes);
    } catch (const Vexmoor::SaveFormatError&) {
        return 0;
    }
    if (!text::IsValidUtf8(text))
        std::abort();
    if (Vexmoor::SaveFileFormat::Decode(Vexmoor::SaveFileFormat::Encode(text)) != text)
        std::abort();
    return 0;
}
