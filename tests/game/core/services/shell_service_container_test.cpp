/*
 * Checks that the service container keys its table by the type named at the call, refuses a second
 * registration of a type, shares ownership of services given as shared pointers and only borrows
 * those given by reference. Each container test runs on a fixture whose session provides a fresh
 * table, so registrations do not carry over between tests. The singleton test needs no session and
 * counts constructor calls instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Session.h"
#include "game/common/singletons/NoMonoSingleton.h"
#include "game/core/services/ServiceContainer.h"

namespace {

using Vexmoor::IService;
using Vexmoor::ServiceContainer;

// Id answers 1 here and 2 in the override, so a call through a BaseInput reference shows which
// object is really stored.
class BaseInput : public IService {
public:
    virtual int Id() const { return 1; }
};
class MobileInput : public BaseInput {
public:
    int Id() const override { return 2; }
};
class Other : public IService {};

class ShellServiceContainer : public ::testing::Test {
protected:
    engine::Session session;  // a fresh table for every test
};

TEST_F(ShellServiceContainer, GetReturnsTheObjectRegisteredUnderTheDeclaredType) {
    auto mobile = std::make_shared<MobileInput>();
    // The explicit template argument decides the key. Without it, the pointer's own type could not
    // lead to an entry under BaseInput.
    ServiceContainer::Instance().Set<BaseInput>(mobile);

    BaseInput& first = ServiceContainer::Instance().Get<BaseInput>();
    BaseInput& second = ServiceContainer::Instance().Get<BaseInput>();
    EXPECT_EQ(&first, mobile.get());
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.Id(), 2);
    // Nothing is registered under the object's own type.
    EXPECT_THROW(ServiceContainer::Instance().Get<MobileInput>(), std::out_of_range);
    EXPECT_THROW(ServiceContainer::Instance().Get<Other>(), std::out_of_range);
}

TEST_F(ShellServiceContainer, SecondRegistrationOfATypeFailsAndTheFirstStays) {
    auto first = std::make_shared<BaseInput>();
    auto second = std::make_shared<MobileInput>();
    ServiceContainer::Instance().Set<BaseInput>(first);
    EXPECT_THROW(ServiceContainer::Instance().Set<BaseInput>(second), std::invalid_argument);
    EXPECT_EQ(&ServiceContainer::Instance().Get<BaseInput>(), first.get());

    // The same object may be registered under another type.
    ServiceContainer::Instance().Set<MobileInput>(second);
    EXPECT_EQ(&ServiceContainer::Instance().Get<MobileInput>(), second.get());
}

TEST_F(ShellServiceContainer, KeepsOwnedServicesAliveAndBorrowsOthers) {
    std::weak_ptr<BaseInput> watch;
    {
        auto service = std::make_shared<BaseInput>();
        watch = service;
        // The move leaves no owner in the test once the block ends, so a live watch afterwards
        // proves that the container holds the object.
        ServiceContainer::Instance().Set<BaseInput>(std::move(service));
    }
    EXPECT_FALSE(watch.expired());

    Other borrowed;
    // Registered by reference, so the container answers this very stack object. It must outlive
    // its entry, which Clear removes before the test ends.
    ServiceContainer::Instance().Set<Other>(borrowed);
    EXPECT_EQ(&ServiceContainer::Instance().Get<Other>(), &borrowed);
    EXPECT_THROW(ServiceContainer::Instance().Set<Other>(std::shared_ptr<Other>()), std::invalid_argument);

    ServiceContainer::Clear();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ShellServiceContainer, TheTableIsSharedByEveryPathToTheContainer) {
    ServiceContainer::Instance().Set<BaseInput>(std::make_shared<BaseInput>());
    ServiceContainer another;
    EXPECT_TRUE(another.Has<BaseInput>());
    EXPECT_EQ(&another.Get<BaseInput>(), &ServiceContainer::Instance().Get<BaseInput>());
}

struct CountedSingleton : NoMonoSingleton<CountedSingleton> {
    // The count lasts for the whole process and is not reset, so the first check below holds only
    // while nothing has called Instance() earlier.
    static inline int constructed = 0;
    CountedSingleton() { ++constructed; }
};

TEST(ShellNoMonoSingleton, CreatesItsObjectOnlyOnFirstAccess) {
    EXPECT_EQ(CountedSingleton::constructed, 0);
    CountedSingleton& a = CountedSingleton::Instance();
    EXPECT_EQ(CountedSingleton::constructed, 1);
    CountedSingleton& b = CountedSingleton::Instance();
    EXPECT_EQ(CountedSingleton::constructed, 1);
    EXPECT_EQ(&a, &b);
}

}  // namespace
