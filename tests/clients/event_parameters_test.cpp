/*
 * Checks that an event's parameter list works as an ordered map with typed values. Keys go in
 * through an insert that throws or refuses on a duplicate, or through an in-place replace, and are
 * read back by iteration, index and key. The values are then checked alone, by stored type and by
 * text form, and last as a whole list turned into JSON.
 */
#include "clients/EventParameters.h"

#include <gtest/gtest.h>

namespace {

using clients::EventParameters;
using clients::EventValue;

TEST(EventParameters, KeepsInsertionOrderAndRefusesDuplicateKeys) {
    EventParameters p;
    p.Add("level_number", 3);
    p.Add("levelID", 7);
    p.Add("cameraSetupID", 1);
    EXPECT_THROW(p.Add("levelID", 9), clients::DuplicateKeyError);
    // Neither refusal may touch the stored value: the At check below expects the first one, 7, and
    // not 9.
    EXPECT_FALSE(p.TryAdd("levelID", 9));

    std::vector<std::string> keys;
    for (const auto& [key, value] : p)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "levelID", "cameraSetupID"}));
    EXPECT_EQ(p.At("levelID"), EventValue(7));
    EXPECT_THROW((void)p.At("missing"), clients::KeyNotFoundError);

    // Set replaces in place, so the order stays.
    p.Set("level_number", 4);
    EXPECT_EQ(p[0].first, "level_number");
    EXPECT_EQ(p[0].second, EventValue(4));
    EXPECT_TRUE(p.Remove("levelID"));
    EXPECT_EQ(p.size(), 2u);
}

TEST(EventParameters, ValuesKeepTheirExactTypes) {
    EXPECT_TRUE(EventValue(5).Is<std::int32_t>());
    EXPECT_TRUE(EventValue(std::int64_t{5}).Is<std::int64_t>());
    EXPECT_TRUE(EventValue(1.5f).Is<float>());
    EXPECT_TRUE(EventValue(true).Is<bool>());
    EXPECT_TRUE(EventValue("ATK").Is<std::string>());  // a literal is a text, not a flag
    // Equality covers the stored type as well as the number.
    EXPECT_NE(EventValue(5), EventValue(std::int64_t{5}));
}

TEST(EventParameters, TextFormsFollowThePlatform) {
    const std::pair<EventValue, std::string> cases[] = {
        {EventValue(5), "5"},
        {EventValue(-12), "-12"},
        {EventValue(std::int64_t{1} << 40), "1099511627776"},
        {EventValue(1.5f), "1.5"},
        {EventValue(0.1f), "0.1"},
        {EventValue(true), "True"},
        {EventValue(false), "False"},
        {EventValue("HP Recovery"), "HP Recovery"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
}

TEST(EventParameters, JsonKeepsOrderAndShortestReals) {
    EventParameters p{{"waveNumber", 2}, {"playerPower", 0.1f}, {"statName", "ATK"}, {"first", true}};
    // Widened to double, 0.1f would print as 0.10000000149011612, so this text needs the float's
    // own shortest form.
    EXPECT_EQ(clients::ToJson(p).dump(),
              R"({"waveNumber":2,"playerPower":0.1,"statName":"ATK","first":true})");
}

}  // namespace
