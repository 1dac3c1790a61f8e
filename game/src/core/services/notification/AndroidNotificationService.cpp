/*
 * Schedules a single reminder that first fires 24 hours after the call and then repeats daily.
 */
#include "game/core/services/notification/AndroidNotificationService.h"

#include <chrono>
#include <string>

#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"

namespace Vexmoor {

void AndroidNotificationService::AddNotification(std::string_view text) {
    // Clears earlier notifications first, so repeated calls leave one reminder instead of a
    // growing pile. This cancels every notification, not just those sent from here.
    engine::Notifications::CancelAllNotifications();

    engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.importance = engine::kNotificationImportanceDefault;
    channel.description = ChannelDescription;
    // The channel has to exist before the send below, which refers to it by ChannelId.
    engine::Notifications::RegisterChannel(channel);

    constexpr std::chrono::microseconds oneDay = std::chrono::hours(24);
    engine::Notification notification;
    notification.title = Title;
    notification.text = std::string(text);
    notification.fireTime = engine::WallClock::Now() + oneDay;
    notification.repeatInterval = oneDay;
    notification.largeIcon = LargeIcon;
    notification.smallIcon = SmallIcon;
    engine::Notifications::SendNotification(notification, ChannelId);
}

}  // namespace Vexmoor
