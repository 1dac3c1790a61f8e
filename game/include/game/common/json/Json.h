#pragma once
// The game's JSON value type: members keep their insertion order (records are written in declaration order)
// and real numbers are single precision, so a float field is written in its shortest exact form ("0.1", not
// "0.10000000149011612").

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmoor {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace Vexmoor
