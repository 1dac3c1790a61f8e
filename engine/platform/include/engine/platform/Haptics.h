#pragma once
// The device's haptic feedback with named impacts. Headless, every impact is recorded (and logged at debug
// level) so that tests and tools can see what would have been felt; a device backend can be plugged in.

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticImpact { Light, Soft, Warning };

std::string_view HapticImpactName(HapticImpact impact) noexcept;

class Haptics {
public:
    Haptics() = delete;

    static void Play(HapticImpact impact);
    // Every impact played since the last Clear, in order.
    static std::vector<HapticImpact> Recorded();
    static void Clear();
    // The device backend that makes an impact felt (none headless).
    static void SetBackend(std::function<void(HapticImpact)> backend);
};

}  // namespace engine
