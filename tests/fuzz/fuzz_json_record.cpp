// libFuzzer target: the JSON record reader in both modes, on the records read from files (the game
// configuration and a squad member's stats). Any text either reads or throws JsonFormatError; what reads
// writes out as JSON that reads back in the strict mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/character_stats/CharacterStats.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/GameConfig.h"

namespace {

template <class T>
void ReadBothModes(std::string_view text) {
    for (const Vexmoor::JsonReadMode mode :
         {Vexmoor::JsonReadMode::Required, Vexmoor::JsonReadMode::Overlay}) {
        T record{};
        try {
            Vexmoor::ReadJsonText(text, record, mode);
        } catch (const Vexmoor::JsonFormatError&) {
            continue;
        }
        T again{};
        Vexmoor::ReadJsonText(Vexmoor::ToJsonText(record, true), again, Vexmoor::JsonReadMode::Required);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadBothModes<Vexmoor::GameConfig>(text);
    ReadBothModes<Dulm::CharacterStats::CharacterStats>(text);
    return 0;
}
