/*
 * Boots the package's facade with a privacy dialog switched on in its settings and checks how the
 * answer holds back or releases the rest of start-up. The settings text is built first, then the
 * facade boots and frames are stepped, and the dialog is looked up after at least one frame.
 * Presses reach it through the input driver, the accept helper or the buttons' own click events.
 * Results are read from the stored OttaroGDPR value, the log lines and the facade's initialized
 * and failed states, so a stored value left by one run decides whether a later boot shows the
 * dialog.
 */
#include "FacadeTestSupport.h"

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSnapshot.h"
#include "ottaro/privacypolicy/PrivacyPolicyController.h"
#include "ottaro/privacypolicy/PrivacyPolicyService.h"

namespace consent_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using ottaro_test::InOrder;
using PrivacyPolicy::PrivacyPolicyController;

// Pastes its arguments into the JSON without escaping. The prefab and link land between quotes, so
// they must hold no quote or backslash, while texts lands bare and must be a complete JSON value:
// an object, or null to keep the template's own texts.
std::string SettingsWithDialog(std::string_view prefab, std::string_view link = "https://example.com/privacy",
                               std::string_view texts = "null") {
    return std::string(R"({"_loggingSettings": {"_releaseBuildLogLevel": "Info"},
        "_coreSettings": {"_isPrivacyPolicyEnabled": true, "_isAttEnabled": true},
        "_analyticsSettings": {"_isAppMetricaEnabled": true},
        "_privacyPolicySettings": {"_privacyPolicyPrefab": ")") +
           std::string(prefab) + R"(", "_androidPrivacyPolicyLink": ")" + std::string(link) +
           R"(", "PrivacyPolicyTexts": )" + std::string(texts) + "}}";
}

class ConsentTest : public ottaro_test::FacadeTest {
protected:
    // Skips a dialog whose destruction has been requested, because the search can still return it
    // until the object is really gone. Gives nullptr when no live dialog is left, so tests that
    // need the objects themselves gone count the search results instead.
    PrivacyPolicyController* Dialog() {
        for (auto* dialog : engine::FindObjectsOfType<PrivacyPolicyController>())
            if (!dialog->IsDestroyRequested())
                return dialog;
        return nullptr;
    }
};

TEST_F(ConsentTest, TheDialogStaysUntilAcceptedThenStartUpGoesOnAndLaterRunsSkipIt) {
    // Kept in a variable because the restart below needs the same document; with other settings a
    // missing dialog would prove nothing about the stored consent.
    const std::string settings = SettingsWithDialog("OttaroPrivacyPolicy");
    UseSettings(settings);
    Boot();
    Frames(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(LinesWith("Ottaro:I: Request GDPR").size(), 1u);
    // The dialog is on screen, over everything, with the template's own texts.
    const std::string ui = engine::UiSnapshot::Dump(runtime());
    EXPECT_NE(ui.find("OttaroPrivacyPolicy/Panel/AcceptButton kind=Button+Image"), std::string::npos) << ui;
    EXPECT_EQ(Dialog()->AcceptButtonText()->text(), "Accept");

    // The clock is moved by hand, so the logged durations can be compared exactly: 2500 ms reads
    // as 00:00:02.5000000. It is not moved again after the press, which is why the ATT step is
    // expected to take zero and the total equals the wait for consent.
    engine::WallClock::Advance(std::chrono::milliseconds(2500));
    Frames(30);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Ottaro::IsInitialized());
    // Nothing after consent has started while the dialog waits.
    EXPECT_TRUE(LinesWith("Initialize AppMetrica").empty());

    // The press stores the consent at once, before another frame runs. The dialog and the
    // remaining start-up steps need frames, so they are checked further down.
    ASSERT_TRUE(PrivacyPolicy::PressPrivacyPolicyAcceptButton(runtime()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OttaroGDPR"), 1);
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    Frames(10);
    // Dialog() would also give nullptr for an object merely marked for destruction; the plain
    // count shows that none remains.
    EXPECT_EQ(engine::FindObjectsOfType<PrivacyPolicyController>().size(), 0u);
    EXPECT_TRUE(Ottaro::IsInitialized());
    EXPECT_EQ(initializedRaised_, 1);
    EXPECT_TRUE(InOrder(Bodies(), {"Request GDPR", "GDPR initialization time 00:00:02.5000000",
                                   "ATT initialization time 00:00:00", "Initialize AppMetrica",
                                   "Ottaro SDK initialization time 00:00:02.5000000"}));

    // The next run of the game skips the dialog: no dialog, no "Request GDPR".
    Restart(settings);
    Frames(10);
    EXPECT_EQ(engine::FindObjectsOfType<PrivacyPolicyController>().size(), 0u);
    EXPECT_TRUE(LinesWith("Request GDPR").empty());
    EXPECT_EQ(initializedRaised_, 1);
}

TEST_F(ConsentTest, AnyNonZeroStoredValueCountsAsAccepted) {
    // Stored before Boot, since start-up decides from this value whether to ask. The value 2 tells
    // a test for non-zero apart from a comparison with 1.
    engine::PlayerPrefs::SetInt("OttaroGDPR", 2);
    UseSettings(SettingsWithDialog("OttaroPrivacyPolicy"));
    Boot();
    Frames(10);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(LinesWith("Request GDPR").empty());
    EXPECT_TRUE(Ottaro::IsInitialized());
}

TEST_F(ConsentTest, TheSettingsTextsReplaceTheTemplateTexts) {
    // The third argument is a JSON object pasted in as it stands, with one key for each of the
    // four labels read below.
    UseSettings(SettingsWithDialog("OttaroPrivacyPolicy", "https://example.com/privacy",
                                   R"({"Header": "Datenschutz", "Description": "Bitte lesen",
                                       "Link": "Zur Erklaerung", "AcceptButton": "Annehmen"})"));
    Boot();
    Frames(1);
    PrivacyPolicyController* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->HeaderText()->text(), "Datenschutz");
    EXPECT_EQ(dialog->DescriptionText()->text(), "Bitte lesen");
    EXPECT_EQ(dialog->LinkText()->text(), "Zur Erklaerung");
    EXPECT_EQ(dialog->AcceptButtonText()->text(), "Annehmen");
}

TEST_F(ConsentTest, TheLinkIsOpenedOnlyWhenItIsAnAbsoluteHttpUrl) {
    struct Case {
        std::string link;
        bool opened;
    };
    // A link needs an http or https scheme and a host. The path alone has no scheme, the empty
    // text has nothing, and the last two carry other schemes.
    const std::vector<Case> cases = {
        {"https://example.com/privacy", true},
        {"http://example.com/p?x=1", true},
        {"", false},
        {"/privacy", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The cases share one fixture, so the opened links and the log are emptied first;
        // otherwise an earlier case's link or warning would be counted again.
        engine::Application::ClearOpenedUrls();
        UseSettings(SettingsWithDialog("OttaroPrivacyPolicy", c.link));
        log_.Clear();
        Boot();
        Frames(1);
        PrivacyPolicyController* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        engine::InputDriver input(runtime());
        // Click returns the object that took the press, so this also shows that nothing covers the
        // link button.
        EXPECT_EQ(input.Click(*dialog->LinkButton()), &dialog->LinkButton()->gameObject());
        const auto opened = engine::Application::OpenedUrls();
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(LinesWith("Ottaro:W: Privacy policy link not opened").size(), c.opened ? 0u : 1u);
        // The link leaves the dialog open.
        Frames(2);
        EXPECT_NE(Dialog(), nullptr);
        // The value must stay 0 for the loop as well: a stored consent would make the next case
        // boot without a dialog.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OttaroGDPR"), 0);
    }
    engine::Application::ClearOpenedUrls();
}

TEST_F(ConsentTest, TheBackdropKeepsPressesFromTheGameBelow) {
    UseSettings(SettingsWithDialog("OttaroPrivacyPolicy"));
    Boot();
    Frames(1);
    ASSERT_NE(Dialog(), nullptr);
    engine::InputDriver input(runtime());
    // A press in the screen's corner lands on the dialog's backdrop, not on anything below.
    engine::GameObject* hit = input.TopHitAt({20.0f, 20.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Backdrop");
}

TEST_F(ConsentTest, ADialogWithoutItsTemplateEndsStartUpFailedNamingWhatIsMissing) {
    struct Case {
        std::string prefab;
        std::string named;
    };
    // Three ways to fail, each with its own words in the error: no name in the settings, a name
    // that no template has, and a template that exists but lacks the controller component.
    const std::vector<Case> cases = {
        {"", "_privacyPolicyPrefab"},
        {"NoSuchDialog", "\"NoSuchDialog\" is not registered"},
        {"PlainPanel", "\"PlainPanel\" has no PrivacyPolicyController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefab);
        UseSettings(SettingsWithDialog(c.prefab));
        log_.Clear();
        // The callback registers the template on the runtime that Boot has made current and then
        // creates the facade object itself. PlainPanel is registered in every case, but only the
        // last case names it.
        Boot([] {
            engine::Runtime::Current().RegisterTemplate("PlainPanel", []() -> engine::GameObject& {
                return engine::GameObject::Create("PlainPanel");
            });
            CreateFacadeObject();
        });
        Frames(20);
        EXPECT_TRUE(Ottaro::IsInitializationFailed());
        EXPECT_FALSE(Ottaro::IsInitialized());
        EXPECT_EQ(initializedRaised_, 0);
        EXPECT_EQ(ErrorLineCount(), 1u);
        const auto lines = LinesWith("Ottaro:E: Ottaro SDK initialization failed: ");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        // The analytics services were never started, and no half-made dialog is left.
        EXPECT_TRUE(LinesWith("Initialize AppMetrica").empty());
        // In the last case the template exists and could have been copied before the missing
        // controller was noticed, so a leftover copy would show up here.
        EXPECT_EQ(engine::GameObject::Find("PlainPanel"), nullptr);
    }
}

TEST_F(ConsentTest, WithoutAConsentServiceTheDialogButtonsOnlyWarn) {
    UseSettings(SettingsWithDialog("OttaroPrivacyPolicy"));
    Boot();
    Frames(1);
    PrivacyPolicyController* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The service is taken away only after the dialog is up, because the dialog comes from a
    // normal start-up. The buttons then have to cope with a null service at the moment of the
    // press.
    Ottaro::PrivacyPolicyService(nullptr);
    // Raising the events directly runs the buttons' handlers without any hit test.
    dialog->AcceptButton()->onClick.Raise();
    dialog->LinkButton()->onClick.Raise();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OttaroGDPR"), 0);
    EXPECT_EQ(LinesWith("Ottaro:W: Privacy policy not accepted: there is no consent service").size(), 1u);
    EXPECT_EQ(LinesWith("Ottaro:W: Privacy policy link not opened").size(), 1u);
}

}  // namespace consent_test
