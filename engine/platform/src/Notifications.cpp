/*
 * Keeps the notification channels and the scheduled notifications in one process-wide record and
 * forwards each change to an optional backend. A channel has to be registered before a
 * notification can be sent to it. The changing calls check their input, update the record under
 * the mutex, copy the backend pointer and call the backend after unlocking. Without a backend the
 * record still works on its own, and Channels and Scheduled return copies of it.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

struct NotificationState {
    std::mutex mutex;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::shared_ptr<NotificationBackend> backend;
    // Grows with each accepted notification and is not set back by CancelAllNotifications or
    // Reset, so an id is not handed out twice because the list was emptied.
    int nextId = 1;
};

NotificationState& State() {
    static NotificationState state;
    return state;
}

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty())
        throw std::invalid_argument("Notifications: a channel needs an id");
    if (channel.name.empty())
        throw std::invalid_argument("Notifications: channel '" + channel.id + "' needs a name");
    // The checks come before any change, so a refused channel leaves both the record and the
    // backend as they were.
    if (channel.importance < kNotificationImportanceNone || channel.importance > kNotificationImportanceMax) {
        throw std::invalid_argument("Notifications: channel '" + channel.id + "' has the importance " +
                                    std::to_string(channel.importance) + " outside 0..5");
    }
    std::shared_ptr<NotificationBackend> backend;
    {
        NotificationState& state = State();
        std::lock_guard lock(state.mutex);
        auto it = std::find_if(state.channels.begin(), state.channels.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
        // A second registration under the same id replaces the first in place, which keeps ids
        // unique and the order of the list stable.
        if (it != state.channels.end()) {
            *it = channel;
        } else {
            state.channels.push_back(channel);
        }
        // The shared pointer keeps the backend alive for the call below even if SetBackend
        // replaces it meanwhile, and calling it unlocked lets it call back into this class.
        backend = state.backend;
    }
    if (backend)
        backend->RegisterChannel(channel);
}

int Notifications::SendNotification(const Notification& notification, std::string_view channelId) {
    if (notification.title.empty())
        throw std::invalid_argument("Notifications: a notification needs a title");
    // An absent interval passes; zero and negative ones are refused.
    if (notification.repeatInterval && notification.repeatInterval->count() <= 0) {
        throw std::invalid_argument("Notifications: the repeat interval must be positive");
    }
    ScheduledNotification scheduled;
    std::shared_ptr<NotificationBackend> backend;
    {
        NotificationState& state = State();
        std::lock_guard lock(state.mutex);
        const bool known = std::any_of(state.channels.begin(), state.channels.end(),
                                       [&](const NotificationChannel& c) { return c.id == channelId; });
        if (!known) {
            throw std::invalid_argument("Notifications: no channel is registered under '" +
                                        std::string(channelId) + "'");
        }
        // The id is taken only after the channel is known, so a refused notification uses up no
        // number: after ids 1 and 2, a failed call is still followed by 3.
        scheduled.id = state.nextId++;
        scheduled.channelId = std::string(channelId);
        scheduled.notification = notification;
        state.scheduled.push_back(scheduled);
        backend = state.backend;
    }
    if (backend)
        backend->Send(scheduled);
    return scheduled.id;
}

void Notifications::CancelAllNotifications() {
    std::shared_ptr<NotificationBackend> backend;
    {
        NotificationState& state = State();
        std::lock_guard lock(state.mutex);
        state.scheduled.clear();
        backend = state.backend;
    }
    if (backend)
        backend->CancelAll();
}

std::vector<NotificationChannel> Notifications::Channels() {
    NotificationState& state = State();
    std::lock_guard lock(state.mutex);
    return state.channels;
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
    NotificationState& state = State();
    std::lock_guard lock(state.mutex);
    return state.scheduled;
}

// Empties the record only: the backend stays installed and is not told, unlike in
// CancelAllNotifications.
void Notifications::Reset() {
    NotificationState& state = State();
    std::lock_guard lock(state.mutex);
    state.channels.clear();
    state.scheduled.clear();
}

// Channels and notifications recorded earlier are not replayed to the new backend. Null turns
// forwarding off.
void Notifications::SetBackend(std::shared_ptr<NotificationBackend> backend) {
    NotificationState& state = State();
    std::lock_guard lock(state.mutex);
    state.backend = std::move(backend);
}

}  // namespace engine
