#pragma once
// The one pending real-time wait a format module remembers (the reward grace, the banner impression delay):
// a newer wait replaces the remembered one, an older routine still runs to its end; ending the remembered
// wait lets its routine go on at its next check.

#include "engine/core/Routine.h"
#include "ottaro/advertising/EventAdsImplementor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace OttaroSDK::Module::Core::Data::Advertising {

class RealtimeWaiter {
public:
    // Waits `seconds` of real time on `runner`, then forgets the wait (unless a newer one replaced it) and
    // calls `then` while `alive` lasts. False, without waiting, when the runner cannot run routines.
    bool Start(const AdRoutineRunner& runner, float seconds, std::weak_ptr<const void> alive,
               std::function<void()> then);
    // Ends the remembered wait early.
    void End();
    bool IsPending() const noexcept { return wait_.has_value(); }

private:
    std::optional<engine::WaitForSecondsRealtime> wait_;
    std::uint64_t count_ = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
