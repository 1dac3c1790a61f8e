/*
 * Checks how ServicesInitializer starts a set of services, waits for their answers and raises one
 * final status. FakeService notes its start in the fixture's started_ list and answers either
 * inside Initialize or when a test calls Report. ObservedInitializer writes down the hooks it
 * receives, and the fixture's listener collects the final reports. A pass ends when its last
 * pending service has answered, and a single Failed among the answers makes the whole result
 * Failed.
 */
#include "OttaroTestSupport.h"

#include "ottaro/core/InitializableService.h"
#include "ottaro/core/ServicesInitializer.h"

#include <climits>
#include <optional>
#include <stdexcept>

namespace initializer_test {

using namespace OttaroSDK::Module::Core;

// A service that records its start in a shared list and reports at once (when given a status) or on command.
class FakeService : public InitializableService<IInitializable> {
public:
    // The list is taken by reference so that several services share one start order; it has to
    // live until the last of them has been started. Without a status to report at once, the
    // service stays pending until Report is called.
    FakeService(std::string name, std::int32_t priority, std::vector<std::string>& started,
                std::optional<InitializationStatus> reportAtOnce = std::nullopt)
        : InitializableService(priority),
          name_(std::move(name)),
          started_(started),
          reportAtOnce_(reportAtOnce) {}

    void Initialize(bool isTrackingEnabled) override {
        // Noted before the possible throw, so a service that refuses to start still shows in the
        // start order.
        started_.push_back(name_);
        tracking = isTrackingEnabled;
        // Leaves before any status is reported, so the initializer itself has to count the service
        // as failed.
        if (throwOnStart)
            throw std::runtime_error("client refused to start");
        if (reportAtOnce_)
            ReportInitialized(*reportAtOnce_);
    }
    void Report(InitializationStatus status) { ReportInitialized(status); }

    bool tracking = false;
    bool throwOnStart = false;

private:
    std::string name_;
    std::vector<std::string>& started_;
    std::optional<InitializationStatus> reportAtOnce_;
};

class ObservedInitializer : public ServicesInitializer {
public:
    std::vector<std::string> calls;

protected:
    void BeforeInitializationCallback(InitializationStatus status) override {
        // The suffix would appear if the initializer already called itself initialized at this
        // point. The expected texts have none, so the flag has to be set after this hook.
        calls.push_back("before " + ToString(status) + (IsInitialized() ? " (initialized)" : ""));
    }
    void AfterInitializationCallback(InitializationStatus status) override {
        calls.push_back("after " + ToString(status));
    }
    void AvailableServicesOnCollectionChanged(const ObservableCollection<ServicePtr>&,
                                              const CollectionChange<ServicePtr>& change) override {
        // Any action other than Add is noted as removed.
        calls.push_back(change.action == CollectionChangeAction::Add ? "added" : "removed");
    }
};

class ServicesInitializerTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        UseSettings();
        initializer_.OnInitialized().Add([this](InitializationStatus s) {
            reports_.push_back(s);
            // Read inside the listener, because listeners must already see the initializer as
            // finished when the event reaches them.
            initializedWhenReported_ = initializer_.IsInitialized();
        });
    }
    std::shared_ptr<FakeService> Make(std::string name, std::int32_t priority,
                                      std::optional<InitializationStatus> atOnce = std::nullopt) {
        return std::make_shared<FakeService>(std::move(name), priority, started_, atOnce);
    }

    ObservedInitializer initializer_;
    std::vector<std::string> started_;
    std::vector<InitializationStatus> reports_;
    bool initializedWhenReported_ = false;
};

// With nothing to wait for, the pass ends inside Initialize with None. The before hook runs and
// the after hook does not.
TEST_F(ServicesInitializerTest, AnEmptySetEndsAtOnceWithNoneAndWithoutTheAfterCallback) {
    initializer_.Initialize({}, true);
    EXPECT_TRUE(initializer_.IsInitialized());
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::None}));
    EXPECT_EQ(initializer_.calls, (std::vector<std::string>{"before None"}));
    // A second empty pass raises nothing more: the final report comes once.
    initializer_.Initialize({}, true);
    EXPECT_EQ(reports_.size(), 1u);
}

// Lower numbers start first, and maxA stays ahead of maxB because equal priorities keep the order
// given. INT_MIN next to INT_MAX would overflow a comparison done by subtraction.
TEST_F(ServicesInitializerTest, StartsByPriorityStablyAndEachServiceOnce) {
    auto maxA = Make("maxA", INT_MAX);
    auto minus = Make("minus", -1);
    auto maxB = Make("maxB", INT_MAX);
    auto min = Make("min", INT_MIN);
    const std::vector<ServicesInitializer::ServicePtr> services{maxA, minus, maxB, min, minus};
    initializer_.Initialize(services, true);
    EXPECT_EQ(started_, (std::vector<std::string>{"min", "minus", "maxA", "maxB"}));
    EXPECT_TRUE(min->tracking);
    // Five entries, but minus is listed twice and counts once. None has answered yet, so all four
    // are pending.
    EXPECT_EQ(initializer_.PendingServiceCount(), 4u);
    EXPECT_FALSE(initializer_.IsInitialized());
}

// The first two services answer inside Initialize and the third keeps the pass open, so the final
// report has to wait for it.
TEST_F(ServicesInitializerTest, ReportsOnceAfterTheLastAnswerWithFailedWhenAnyFailed) {
    auto first = Make("first", 0, InitializationStatus::Success);
    auto second = Make("second", 1, InitializationStatus::Failed);
    auto third = Make("third", 2);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{first, second, third}, false);

    EXPECT_TRUE(reports_.empty());
    EXPECT_FALSE(initializer_.IsInitialized());
    // The failed answer is logged with its type; the successful one leaves no such line.
    const auto errors = LinesWith("initialized with status");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(ottaro_test::Body(errors[0]),
              "Service initializer_test.FakeService initialized with status Failed");

    // The last answer is a success, yet the earlier failure decides the result.
    third->Report(InitializationStatus::Success);
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_TRUE(initializedWhenReported_);
    // Services that answered Success are available, in the order of their answers; the failed one
    // is left out.
    ASSERT_EQ(initializer_.AvailableServices().size(), 2u);
    EXPECT_EQ(initializer_.AvailableServices()[0], first);
    EXPECT_EQ(initializer_.AvailableServices()[1], third);
    EXPECT_EQ(initializer_.calls,
              (std::vector<std::string>{"added", "added", "before Failed", "after Failed"}));

    // A late second report changes the collections but not the final report.
    third->Report(InitializationStatus::Failed);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(initializer_.AvailableServices().size(), 1u);
}

// Ending well and being available are different things: None and Warning do not spoil the final
// Success, but neither service gets into the available list.
TEST_F(ServicesInitializerTest, NoneAndWarningStillEndInSuccess) {
    auto a = Make("a", 0, InitializationStatus::None);
    auto b = Make("b", 0, InitializationStatus::Warning);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{a, b}, true);
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Success}));
    EXPECT_TRUE(initializer_.AvailableServices().empty());
}

// The lower priority makes quick start first, although it is listed second, and it answers before
// slow has started. The initializer must already know of slow by then, or its pending count would
// reach zero and the final report would come too early.
TEST_F(ServicesInitializerTest, AServiceReportingDuringItsOwnStartDoesNotEndThePassEarly) {
    auto quick = Make("quick", 0, InitializationStatus::Success);
    auto slow = Make("slow", 5);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{slow, quick}, true);
    EXPECT_TRUE(reports_.empty());
    slow->Report(InitializationStatus::Success);
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Success}));
}

// A later pass still starts its services and adds them to those of the first, so two are available
// at the end, while listeners hear the final status once.
TEST_F(ServicesInitializerTest, ASecondPassRecordsItsServicesButRaisesNoSecondReport) {
    auto a = Make("a", 0, InitializationStatus::Success);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{a}, true);
    auto b = Make("b", 0, InitializationStatus::Success);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{b}, true);
    EXPECT_EQ(started_, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(initializer_.AvailableServices().size(), 2u);
}

// The exception stays inside the pass: fine is started after broken, and the throw counts as an
// answer, so nothing is left pending.
TEST_F(ServicesInitializerTest, AServiceWhoseStartThrowsCountsAsFailed) {
    auto broken = Make("broken", 0);
    broken->throwOnStart = true;
    auto fine = Make("fine", 1, InitializationStatus::Success);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{broken, fine}, true);
    EXPECT_EQ(started_, (std::vector<std::string>{"broken", "fine"}));
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    // Two lines come from one failure: this one with the exception's text, the next with the
    // status.
    EXPECT_EQ(LinesWith("failed to initialize: client refused to start").size(), 1u);
    EXPECT_EQ(LinesWith("initialized with status Failed").size(), 1u);
}

TEST_F(ServicesInitializerTest, AServiceThatNeverReportsKeepsThePassPending) {
    // Gets no status to report at once, and the test never calls Report on it.
    auto silent = Make("silent", 0);
    initializer_.Initialize(std::vector<ServicesInitializer::ServicePtr>{silent}, true);
    EXPECT_FALSE(initializer_.IsInitialized());
    EXPECT_EQ(initializer_.PendingServiceCount(), 1u);
}

// The service outlives the initializer that listened to it. Its answer must not be passed on to
// the destroyed object.
TEST_F(ServicesInitializerTest, AReportAfterTheInitializerIsGoneReachesNobody) {
    auto late = Make("late", 0);
    {
        // The inner block ends the initializer's life before the report below.
        ServicesInitializer shortLived;
        shortLived.Initialize(std::vector<ServicesInitializer::ServicePtr>{late}, true);
    }
    EXPECT_NO_THROW(late->Report(InitializationStatus::Success));
}

}  // namespace initializer_test
