#pragma once
// Notifications on the phone: one daily reminder on the game's channel.

#include <string_view>

#include "game/core/services/notification/NotificationService.h"

namespace Vexmoor {

class AndroidNotificationService : public NotificationService {
public:
    static constexpr std::string_view ChannelId = "marrowick";
    static constexpr std::string_view ChannelName = "Marrowick Channel";
    static constexpr std::string_view ChannelDescription = "Game Notification";
    static constexpr std::string_view Title = "Marrowick";
    static constexpr std::string_view LargeIcon = "icon_1";
    static constexpr std::string_view SmallIcon = "icon_0";

    // Cancels every notification of the application, registers the game's channel and schedules `text` on it
    // for one day from now, repeating every day.
    void AddNotification(std::string_view text) override;
};

}  // namespace Vexmoor
