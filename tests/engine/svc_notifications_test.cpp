/*
 * Tests the notification service, whose channels, scheduled entries and backend are static and so
 * shared by the whole process. A channel must be registered before a notification can be sent to
 * it; sending returns an id and adds an entry that stays until the notifications are cancelled. A
 * recording backend stands in for the device and shows which calls are passed on, and in what
 * order. Because the state is shared, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Notifications.h"

namespace {

using engine::Notification;
using engine::NotificationChannel;
using engine::Notifications;

class SvcNotifications : public ::testing::Test {
protected:
    void SetUp() override { Notifications::Reset(); }
    void TearDown() override {
        // Detaches the test's backend, so that calls made by later tests do not reach it.
        Notifications::SetBackend(nullptr);
        Notifications::Reset();
    }

    // Builds a notification that is accepted as it stands, so a test can spoil one field and know
    // what caused the refusal.
    static Notification Make(std::string title) {
        Notification n;
        n.title = std::move(title);
        n.text = "text";
        n.fireTime = engine::DateTime::FromLocal(2024, 6, 1, 12, 0, 0);
        return n;
    }
};

// Records what a device would be told.
class RecordingBackend : public engine::NotificationBackend {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        calls.push_back("channel " + channel.id);
    }
    void Send(const engine::ScheduledNotification& n) override {
        calls.push_back("send " + std::to_string(n.id) + " " + n.notification.title);
    }
    void CancelAll() override { calls.push_back("cancel"); }
    // One line of text for each call, in the order of arrival, so a whole sequence can be compared
    // at once.
    std::vector<std::string> calls;
};

TEST_F(SvcNotifications, ChannelsAreKeptByIdAndNotificationsUntilCancelled) {
    Notifications::RegisterChannel({"a", "A", 3, "first"});
    Notifications::RegisterChannel({"b", "B", 2, ""});
    // Registering an id again replaces the channel in its place: it is still at index 0 and the
    // count stays 2.
    Notifications::RegisterChannel({"a", "A again", 4, "replaced"});
    ASSERT_EQ(Notifications::Channels().size(), 2u);
    EXPECT_EQ(Notifications::Channels()[0], (NotificationChannel{"a", "A again", 4, "replaced"}));

    Notification daily = Make("Daily");
    daily.repeatInterval = std::chrono::hours(24);
    const int first = Notifications::SendNotification(daily, "a");
    const int second = Notifications::SendNotification(Make("Once"), "b");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, first);
    EXPECT_EQ(scheduled[0].channelId, "a");
    // The interval is held in microseconds; 24 hours convert to that without loss.
    EXPECT_EQ(scheduled[0].notification.repeatInterval, std::chrono::microseconds(std::chrono::hours(24)));
    EXPECT_FALSE(scheduled[1].notification.repeatInterval.has_value());

    Notifications::CancelAllNotifications();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    // Cancelling clears the notifications but leaves the channels registered.
    EXPECT_EQ(Notifications::Channels().size(), 2u);
}

TEST_F(SvcNotifications, BadInputIsRefusedAndChangesNothing) {
    EXPECT_THROW(Notifications::RegisterChannel({"", "Name", 3, ""}), std::invalid_argument);
    EXPECT_THROW(Notifications::RegisterChannel({"id", "", 3, ""}), std::invalid_argument);
    // The third field has limits at both ends: 6 and -1 are refused, while 0 is accepted below.
    EXPECT_THROW(Notifications::RegisterChannel({"id", "Name", 6, ""}), std::invalid_argument);
    EXPECT_THROW(Notifications::RegisterChannel({"id", "Name", -1, ""}), std::invalid_argument);
    EXPECT_TRUE(Notifications::Channels().empty());

    EXPECT_THROW(Notifications::SendNotification(Make("Lost"), "nowhere"), std::invalid_argument);
    Notifications::RegisterChannel({"id", "Name", 0, ""});
    EXPECT_THROW(Notifications::SendNotification(Make(""), "id"), std::invalid_argument);
    Notification zeroRepeat = Make("Zero");
    // A repeat of zero length is refused. Leaving the interval unset is how a notification is sent
    // once.
    zeroRepeat.repeatInterval = std::chrono::microseconds(0);
    EXPECT_THROW(Notifications::SendNotification(zeroRepeat, "id"), std::invalid_argument);
    EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST_F(SvcNotifications, ABackendIsToldEveryAcceptedCall) {
    // Shared ownership lets the test read the recorded calls while the service holds the backend.
    auto backend = std::make_shared<RecordingBackend>();
    Notifications::SetBackend(backend);
    Notifications::RegisterChannel({"id", "Name", 3, ""});
    const int id = Notifications::SendNotification(Make("Hello"), "id");
    EXPECT_THROW(Notifications::SendNotification(Make("Lost"), "nowhere"), std::invalid_argument);
    Notifications::CancelAllNotifications();
    // The refused send left no entry between "send" and "cancel": input is checked before the
    // backend is told.
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"channel id", "send " + std::to_string(id) + " Hello", "cancel"}));
}

}  // namespace
