/*
 * Records each impact played, logs it and passes it to a replaceable backend, with the record and
 * the backend in one process-wide state behind a mutex.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/Log.h"

#include <mutex>
#include <string>

namespace engine {

std::string_view HapticImpactName(HapticImpact impact) noexcept {
    switch (impact) {
        case HapticImpact::Light:
            return "Light";
        case HapticImpact::Soft:
            return "Soft";
        case HapticImpact::Warning:
            return "Warning";
    }
    // Reached only by a value cast from outside the named ones.
    return "Unknown";
}

namespace {

struct HapticsState {
    std::mutex mutex;
    std::vector<HapticImpact> recorded;
    std::function<void(HapticImpact)> backend;
};

HapticsState& H() {
    // Built on the first call, which C++ makes thread-safe.
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Play(HapticImpact impact) {
    std::function<void(HapticImpact)> backend;
    {
        HapticsState& h = H();
        std::lock_guard lock(h.mutex);
        h.recorded.push_back(impact);
        // Called after the lock is released, so a backend may use Haptics without deadlock.
        backend = h.backend;
    }
    Log::Debug("Haptics: " + std::string(HapticImpactName(impact)) + " impact");
    if (backend)
        backend(impact);
}

std::vector<HapticImpact> Haptics::Recorded() {
    HapticsState& h = H();
    std::lock_guard lock(h.mutex);
    return h.recorded;
}

void Haptics::Clear() {
    HapticsState& h = H();
    std::lock_guard lock(h.mutex);
    h.recorded.clear();
}

// An empty function stops the forwarding, while recording goes on.
void Haptics::SetBackend(std::function<void(HapticImpact)> backend) {
    HapticsState& h = H();
    std::lock_guard lock(h.mutex);
    h.backend = std::move(backend);
}

}  // namespace engine
