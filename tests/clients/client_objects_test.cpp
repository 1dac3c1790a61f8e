/*
 * Checks the components that hold analytics clients on game objects. The AppMetrica one puts its
 * client into a process-wide slot when it wakes, and on destruction empties the slot only if its
 * own client is still there. That slot is shared by all tests in the process, so the fixture
 * resets it before and after each one. The GameAnalytics one is checked just for which client it
 * holds.
 */
#include "clients/AppMetricaObject.h"
#include "clients/GameAnalyticsObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace client_objects_test {

class ClientObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { clients::AppMetrica::ResetCurrent(); }
    void TearDown() override { clients::AppMetrica::ResetCurrent(); }

    engine::Runtime runtime_;
};

TEST_F(ClientObjectsTest, TheAppMetricaObjectMakesItsClientCurrentWhileItLives) {
    EXPECT_EQ(clients::AppMetrica::Current(), nullptr);
    auto& first = engine::GameObject::Create("AppMetrica").AddComponent<clients::AppMetricaObject>();
    ASSERT_NE(first.Client(), nullptr);
    EXPECT_EQ(clients::AppMetrica::Current(), first.Client());

    // A later object takes over; destroying the earlier one then leaves the slot alone.
    auto scripted = std::make_shared<clients::LocalAppMetricaClient>();
    auto& second = engine::GameObject::Create("AppMetrica").AddComponent<clients::AppMetricaObject>(scripted);
    EXPECT_EQ(clients::AppMetrica::Current(), scripted);
    engine::Destroy(first.gameObject());
    // The slot is checked after a step, which gives the runtime a frame to carry out the
    // destruction.
    runtime_.Step(0.02f);
    EXPECT_EQ(clients::AppMetrica::Current(), scripted);

    engine::Destroy(second.gameObject());
    runtime_.Step(0.02f);
    // The test still holds the scripted client, so the slot is empty because the component cleared
    // it, not because the client died.
    EXPECT_EQ(clients::AppMetrica::Current(), nullptr);
}

TEST_F(ClientObjectsTest, AnInactiveAppMetricaObjectDoesNotTakeTheSlotUntilItWakes) {
    auto& object = engine::GameObject::Create("AppMetrica");
    // Must come before the component is added; on an active object it would take the slot
    // immediately, as in the test above.
    object.SetActive(false);
    auto& host = object.AddComponent<clients::AppMetricaObject>();
    EXPECT_EQ(clients::AppMetrica::Current(), nullptr);
    object.SetActive(true);
    EXPECT_EQ(clients::AppMetrica::Current(), host.Client());
}

TEST_F(ClientObjectsTest, TheGameAnalyticsObjectHoldsALocalClientUnlessGivenOne) {
    auto& plain = engine::GameObject::Create("GameAnalytics").AddComponent<clients::GameAnalyticsObject>();
    EXPECT_NE(std::dynamic_pointer_cast<clients::LocalGameAnalyticsClient>(plain.Client()), nullptr);
    auto given = std::make_shared<clients::LocalGameAnalyticsClient>();
    auto& scripted =
        engine::GameObject::Create("GameAnalytics").AddComponent<clients::GameAnalyticsObject>(given);
    EXPECT_EQ(scripted.Client(), given);
}

}  // namespace client_objects_test
