// The game started behind the package, as the executable runs it: headless sessions on one data folder with
// the shipped settings and content.

#include "../../clients/ClientsTestTempDir.h"
#include "AppSession.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace consent_run_test {

class ConsentRunTest : public ::testing::Test {
protected:
    // One headless session of `frames` frames on the test's data folder; the lines it wrote.
    std::vector<std::string> Run(bool acceptConsent, std::int64_t frames = 120) {
        Vexmoor::AppOptions options;
        options.frames = frames;
        options.headless = true;
        options.seed = 7;
        options.dataDir = data_.path();
        options.acceptConsent = acceptConsent;
        engine::LogCapture capture;
        Vexmoor::RunSession(options, [] { return false; });
        return capture.Texts();
    }

    static std::size_t Count(const std::vector<std::string>& lines, std::string_view fragment) {
        std::size_t count = 0;
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos)
                ++count;
        return count;
    }

    int StoredConsent() {
        engine::PlayerPrefs::Open(data_.path());
        const int value = engine::PlayerPrefs::GetInt("OttaroGDPR");
        engine::PlayerPrefs::Close();
        return value;
    }

    clients_test::TempDir data_;
};

TEST_F(ConsentRunTest, WithConsentAcceptedTheGameStartsAndLaterRunsKeepIt) {
    // --accept-consent on a fresh data folder: the dialog is answered, the consent stored, the game started.
    const auto first = Run(/*acceptConsent=*/true);
    EXPECT_EQ(Count(first, "Start Game Init..."), 1u);
    EXPECT_EQ(StoredConsent(), 1);

    // Later runs find the stored consent: no dialog is left to press, and the game starts.
    const auto second = Run(/*acceptConsent=*/true);
    EXPECT_EQ(Count(second, "--accept-consent: pressed"), 0u);
    EXPECT_EQ(Count(second, "Start Game Init..."), 1u);
    const auto third = Run(/*acceptConsent=*/false);
    EXPECT_EQ(Count(third, "Start Game Init..."), 1u);
    EXPECT_EQ(StoredConsent(), 1);
}

TEST(AcceptConsentOption, IsAFlagWithoutValue) {
    const std::vector<std::string_view> plain = {"--frames", "10"};
    EXPECT_FALSE(Vexmoor::ParseAppOptions(plain).acceptConsent);
    const std::vector<std::string_view> flagged = {"--accept-consent", "--frames", "10"};
    EXPECT_TRUE(Vexmoor::ParseAppOptions(flagged).acceptConsent);
    const std::vector<std::string_view> valued = {"--accept-consent=yes"};
    EXPECT_THROW(Vexmoor::ParseAppOptions(valued), Vexmoor::OptionsError);
    EXPECT_NE(Vexmoor::Usage().find("--accept-consent"), std::string::npos);
}

}  // namespace consent_run_test
