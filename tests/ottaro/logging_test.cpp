/*
 * Checks the exact text and severity of the lines the logger writes, and which lines it drops. The
 * first tests drive a Logger directly; the last two go through the Ottaro facade, whose logger
 * takes its level from the settings. The fixture's log_ captures the output, and its clock stands
 * still at 03/07/2024 09:05:02.000042, which is why whole lines can be compared.
 */
#include "OttaroTestSupport.h"

#include "ottaro/core/Exceptions.h"
#include "ottaro/core/logging/LogColor.h"
#include "ottaro/core/logging/Logger.h"
#include "text/Culture.h"

namespace {

using namespace OttaroSDK;
using OttaroSDK::Module::Core::Logging::Logger;
using OttaroSDK::Module::Core::Logging::LogLevel;
using OttaroSDK::Module::Core::Logging::LogColor::ColorToHex;

class LoggingTest : public ottaro_test::PackageTest {};

TEST_F(LoggingTest, TheTimeStampTakesItsDateSeparatorFromTheCurrentCulture) {
    // The last argument is microseconds; 42 is padded to six digits as .000042.
    const engine::DateTime time = engine::DateTime::FromLocal(2024, 3, 7, 9, 5, 2, 42);
    const std::vector<std::pair<std::string, std::string>> cases = {{"", "03/07/2024 09:05:02.000042"},
                                                                    {"en-US", "03/07/2024 09:05:02.000042"},
                                                                    {"de-DE", "03.07.2024 09:05:02.000042"},
                                                                    {"ru-RU", "03.07.2024 09:05:02.000042"},
                                                                    {"fr-FR", "03/07/2024 09:05:02.000042"}};
    for (const auto& [culture, expected] : cases) {
        // The culture holds for one round of the loop, so one case can't leak into the next.
        const text::ScopedCulture scoped(*text::Culture::Find(culture));
        EXPECT_EQ(Logger::FormatTimestamp(time), expected) << culture;
    }
}

TEST_F(LoggingTest, WritesTheExactLineFormAtTheMatchingSeverity) {
    Logger logger;
    logger.LogInfo("hello");
    logger.LogWarning("careful");
    logger.LogError("broken");
    const auto lines = log_.Lines();
    // An assertion rather than an expectation, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "03/07/2024 09:05:02.000042 Ottaro:I: hello");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, "03/07/2024 09:05:02.000042 Ottaro:W: careful");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[2].text, "03/07/2024 09:05:02.000042 Ottaro:E: broken");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);

    // Moves the fixed clock to a time that fills all six fraction digits. The empty message that
    // follows shows that the prefix keeps its trailing space.
    engine::WallClock::SetFixed(engine::DateTime::FromLocal(2031, 12, 31, 23, 59, 59, 999999));
    logger.LogInfo("");
    EXPECT_EQ(log_.Lines().back().text, "12/31/2031 23:59:59.999999 Ottaro:I: ");
}

TEST_F(LoggingTest, DropsLinesBelowItsLevel) {
    struct Case {
        LogLevel level;
        std::vector<std::string> letters;
    };
    const Case cases[] = {
        {LogLevel::Info, {"I", "W", "E"}},
        {LogLevel::Warning, {"W", "E"}},
        {LogLevel::Error, {"E"}},
    };
    for (const auto& c : cases) {
        // The captured log grows across cases, so it is emptied before each one.
        log_.Clear();
        Logger logger(c.level);
        logger.LogInfo("x");
        logger.LogWarning("x");
        logger.LogError("x");
        std::vector<std::string> letters;
        // "Ottaro:" is seven characters long, so seven past its start is the severity letter:
        // "Ottaro:W: x" gives W.
        for (const auto& line : log_.Texts())
            letters.push_back(line.substr(line.find("Ottaro:") + 7, 1));
        EXPECT_EQ(letters, c.letters);
    }
    Logger logger;
    logger.SetLogLevel(LogLevel::Error);
    EXPECT_EQ(logger.LogLevel(), LogLevel::Error);
}

// The tags enclose the time stamp and the prefix as well as the message.
TEST_F(LoggingTest, AColourWrapsTheWholeLine) {
    Logger logger;
    logger.LogInfo("green", "#00FF00");
    EXPECT_EQ(log_.Texts().back(), "<color=#00FF00>03/07/2024 09:05:02.000042 Ottaro:I: green</color>");
}

// The order of the two checks in Log matters. Level 7 passes the minimum, has no severity of its
// own and throws; -1 is dropped by the minimum before anyone asks whether it is supported. With
// the checks swapped, -1 would throw too.
TEST_F(LoggingTest, AnUnsupportedLevelFailsUnlessFilteredFirst) {
    Logger logger;
    try {
        logger.Log(static_cast<LogLevel>(7), "x");
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "logLevel");
        EXPECT_EQ(e.Message(), "Unsupported OttaroSDK.Module.Core.Logging.LogLevel");
    }
    EXPECT_NO_THROW(logger.Log(static_cast<LogLevel>(-1), "x"));  // below Info: dropped
    // The refused call must not leave a partial line behind either.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(LoggingTest, ColourCodes) {
    using OttaroSDK::Module::Core::Data::Color;
    EXPECT_EQ(ColorToHex(Color{1, 0, 0, 1}), "#FF0000");
    EXPECT_EQ(ColorToHex(Color{0, 1, 1, 0}), "#00FFFF");
    // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128, hex 80, where
    // cutting off would give 7F; 2.0 ends as FF and -1.0 as 00. Alpha has no digits in the result,
    // as the case before with alpha 0 shows.
    EXPECT_EQ(ColorToHex(Color{0.5f, 2.0f, -1.0f, 1}), "#80FF00");
    EXPECT_EQ(OttaroSDK::Module::Core::Logging::LogColor::Yellow, "#FFEB04");
}

TEST_F(LoggingTest, TheFacadeLoggerFollowsTheReleaseLevelOfTheSettingsItWasMadeWith) {
    UseSettings(R"({"_loggingSettings": {"_releaseBuildLogLevel": "Warning"}})");
    EXPECT_EQ(Ottaro::LogLevel(), LogLevel::Warning);
    EXPECT_FALSE(Ottaro::IsExternalSdkInfoLogEnabled());
    Ottaro::LogInfo("GDPR initialization time 00:00:00");
    // Event lines count as info, so the Warning level drops this one together with the LogInfo
    // before it; the warning and the error remain.
    Ottaro::LogEvent("AppMetrica", "game_start_level");
    Ottaro::LogWarning("w");
    Ottaro::LogError("e");
    EXPECT_EQ(log_.Texts().size(), 2u);

    // New settings bring a new level for the facade's logger within the same test.
    UseSettings(ottaro_test::kInfoSettings);
    EXPECT_TRUE(Ottaro::IsExternalSdkInfoLogEnabled());
    Ottaro::LogInfo("now shown");
    EXPECT_EQ(LinesWith("now shown").size(), 1u);
}

TEST_F(LoggingTest, EventLines) {
    // Event lines are written at info level, so these settings have to let info through.
    UseSettings();
    clients::EventParameters parameters{{"level_number", 5}, {"levelID", 4}, {"ratio", 1.5f}};
    Ottaro::LogEvent("AppMetrica", "game_start_level", parameters);
    Ottaro::LogEvent("AppMetrica", "no_params");
    // An empty list reads like no list: the line ends after the event name, without "with
    // parameters:".
    Ottaro::LogEvent("AppMetrica", "empty_params", clients::EventParameters{});
    // Text parameters are a separate type but take the same bracketed form, and a value with a
    // space gets no quotes.
    Ottaro::LogEvent("AppsFlyer", "af_level_achieved5",
                     std::optional<clients::TextParameters>(clients::TextParameters{{"a", "x y"}}));
    const auto texts = log_.Texts();
    ASSERT_EQ(texts.size(), 4u);
    // Parameters appear in the order given, not sorted, and 1.5f is written in its short form.
    EXPECT_EQ(ottaro_test::Body(texts[0]),
              "Send Event to AppMetrica: game_start_level with parameters: [level_number, 5] [levelID, 4] "
              "[ratio, 1.5]");
    EXPECT_EQ(ottaro_test::Body(texts[1]), "Send Event to AppMetrica: no_params");
    EXPECT_EQ(ottaro_test::Body(texts[2]), "Send Event to AppMetrica: empty_params");
    EXPECT_EQ(ottaro_test::Body(texts[3]),
              "Send Event to AppsFlyer: af_level_achieved5 with parameters: [a, x y]");
}

}  // namespace
