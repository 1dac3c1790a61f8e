#pragma once
// Local notifications of the platform: channels the application registers, and notifications it schedules on
// a channel for the system to show later (once, or repeating). Headless, nothing is shown: the facility keeps
// what is registered and scheduled so that tests and tools can see it; a device backend can be plugged in to
// forward every call. Safe to call from any thread.
//
//     engine::Notifications::RegisterChannel({"news", "News", 3, "What is new"});
//     engine::Notifications::SendNotification({"Title", "Text", engine::WallClock::Now() +
//     std::chrono::hours(24),
//                                               std::chrono::hours(24), "icon_1", "icon_0"}, "news");

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// Importance levels of a channel, as the platform numbers them (0 none .. 5 max; 3 is the default).
inline constexpr int kNotificationImportanceNone = 0;
inline constexpr int kNotificationImportanceDefault = 3;
inline constexpr int kNotificationImportanceMax = 5;

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = kNotificationImportanceDefault;
    std::string description;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    // Shown again every interval after the fire time; none: shown once.
    std::optional<std::chrono::microseconds> repeatInterval;
    std::string largeIcon;
    std::string smallIcon;
};

struct ScheduledNotification {
    int id = 0;  // positive, unique within the process
    std::string channelId;
    Notification notification;
};

// What a device backend is told; the facility has already checked and recorded the call.
class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

class Notifications {
public:
    Notifications() = delete;

    // Registers a channel, replacing the one with the same id. Throws std::invalid_argument for an empty id
    // or name or an importance outside 0..5.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules a notification on a registered channel and returns its id. Throws std::invalid_argument for
    // an unknown channel, an empty title or a repeat interval that is not positive.
    static int SendNotification(const Notification& notification, std::string_view channelId);
    // Cancels every scheduled notification of the application (the channels stay).
    static void CancelAllNotifications();

    // The registered channels in the order they were first registered.
    static std::vector<NotificationChannel> Channels();
    // The notifications scheduled and not cancelled, in the order they were sent.
    static std::vector<ScheduledNotification> Scheduled();

    // Forgets every channel and notification (tests; the backend stays).
    static void Reset();
    // The device backend (none headless); null removes it.
    static void SetBackend(std::shared_ptr<NotificationBackend> backend);
};

}  // namespace engine
