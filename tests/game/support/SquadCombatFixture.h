#pragma once
// The squad's headless world (SquadCombatWorld.h) as a test fixture, seeded with a fixed seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "support/SquadCombatWorld.h"

namespace combat_test {

class SquadCombatFixture : public ::testing::Test, public SquadCombatWorld {
protected:
    void SetUp() override { Build(Seed()); }
    virtual std::uint32_t Seed() const { return 7u; }
};

}  // namespace combat_test
