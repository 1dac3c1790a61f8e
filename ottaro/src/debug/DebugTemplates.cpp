/*
 * Builds the SDK's debug interface in code: the panel with its tabs and the small widget that is
 * given the panel's template. BuildPanel creates the canvas and the panel component first, so that
 * buttons can be bound to the component, then fills the four views and the reset confirmation.
 * References the panel needs later are gathered in a Wiring object, which is handed over once
 * everything exists. The helpers at the top share the layout rules for buttons, labels, views and
 * status rows.
 */
#include "ottaro/debug/DebugTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "ottaro/debug/DebugControls.h"
#include "ottaro/debug/DebugWidget.h"
#include "ottaro/debug/DisplayWidgets.h"
#include "ottaro/debug/OttaroDebugPanel.h"
#include "ottaro/debug/SettingsDebugPanels.h"

namespace OttaroSDK {

namespace {

using Module::Core::Data::Advertising::AdType;
using Module::Debug::AvailabilityLabel;
using Module::Debug::AvailabilityLabelByAdType;
using Module::Debug::OttaroDebugPanel;

// Higher than the widget's order, so the open panel is drawn above the widget.
constexpr int kPanelSortingOrder = 110;
constexpr int kWidgetSortingOrder = 100;
constexpr float kButtonHeight = 90.0f;

// Positions count from the top centre of the parent, so y is negative going down: -20 puts the top
// edge 20 units below the parent's top.
engine::Button& Button(engine::RectTransform& parent, const std::string& name, const std::string& text,
                       const glm::vec2& position, const glm::vec2& size = {300.0f, kButtonHeight}) {
    engine::Button& button = engine::ui::CreateButton(name, parent, text);
    engine::ui::Place(button.rectTransform(), {0.5f, 1.0f}, position, size, {0.5f, 1.0f});
    return button;
}

engine::Label& Text(engine::RectTransform& parent, const std::string& name, const glm::vec2& position,
                    const glm::vec2& size = {900.0f, 80.0f}) {
    engine::Label& label = engine::ui::CreateLabel(name, parent);
    engine::ui::Place(label.rectTransform(), {0.5f, 1.0f}, position, size, {0.5f, 1.0f});
    label.fontSize(30.0f);
    return label;
}

// The view fills the shared area, so the views lie on top of one another and just one should be
// active at a time.
engine::RectTransform& View(engine::RectTransform& views, const std::string& name, bool shown) {
    engine::RectTransform& view = engine::ui::CreateNode(name, views);
    engine::ui::Stretch(view);
    view.gameObject().SetActive(shown);
    return view;
}

// Builds one status row: caption on the left, coloured mark in the centre, status text on the
// right. The name serves both as the object name and as the visible caption. The result ties the
// label to its ad type so that the panel can tell the rows apart.
AvailabilityLabelByAdType Availability(engine::RectTransform& parent, AdType type, const std::string& name,
                                       float y) {
    engine::RectTransform& row = engine::ui::CreateNode(name, parent);
    engine::ui::Place(row, {0.5f, 1.0f}, {0.0f, y}, {900.0f, 60.0f}, {0.5f, 1.0f});
    engine::Label& caption = engine::ui::CreateLabel("Caption", row, name);
    engine::ui::Place(caption.rectTransform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 60.0f}, {0.0f, 0.5f});
    engine::Image& image = engine::ui::CreateImage("Status", row);
    engine::ui::Place(image.rectTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f});
    engine::Label& text = engine::ui::CreateLabel("Text", row, "unknown");
    engine::ui::Place(text.rectTransform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 60.0f}, {1.0f, 0.5f});
    AvailabilityLabel& label = row.gameObject().AddComponent<AvailabilityLabel>();
    // The label redraws through these two references, so they have to be set before it is
    // initialized.
    label.Wire(image, text);
    return AvailabilityLabelByAdType{type, label};
}

engine::GameObject& BuildPanel() {
    engine::Canvas& canvas = engine::ui::CreateCanvas(
        std::string(DebugPanelTemplateName), engine::RenderMode::ScreenSpaceOverlay, kPanelSortingOrder);
    engine::RectTransform& root = canvas.rectTransform();
    OttaroDebugPanel& panel = canvas.gameObject().AddComponent<OttaroDebugPanel>();
    engine::ui::CreateBackdrop("Backdrop", root);
    engine::Image& window =
        engine::ui::CreateImage("Window", root, nullptr, engine::Color(0.1f, 0.1f, 0.12f, 0.95f));
    engine::ui::Stretch(window.rectTransform(), engine::RectOffset{40, 40, 120, 120});
    engine::RectTransform& w = window.rectTransform();
    Text(w, "Title", {0.0f, -20.0f}).text("Ottaro SDK debug");
    Button(w, "CloseButton", "X", {400.0f, -10.0f}, {100.0f, 100.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::ClosePanel);

    engine::RectTransform& tabs = engine::ui::CreateNode("Tabs", w);
    engine::ui::Place(tabs, {0.5f, 1.0f}, {0.0f, -130.0f}, {960.0f, kButtonHeight}, {0.5f, 1.0f});
    engine::RectTransform& views = engine::ui::CreateNode("Views", w);
    // The tabs start at 130 and are 90 high, so they end at 220; the top offset of 240 leaves a
    // gap of 20 below them.
    engine::ui::Stretch(views, engine::RectOffset{0, 0, 240, 0});
    // The names are used as object names, tab captions and lookup keys. The sections below find
    // their view by name and dereference the result unchecked, so a renamed entry must be renamed
    // there too.
    const std::vector<std::string> viewNames{"Ads", "Settings", "Info", "Console"};
    OttaroDebugPanel::Wiring wiring;
    std::vector<engine::Handle<engine::Button>> tabButtons;
    for (std::size_t i = 0; i < viewNames.size(); ++i) {
        // The same index numbers the tab and its entry in wiring.panels, so both must be filled in
        // the same order.
        const int id = static_cast<int>(i);
        // The four tabs are centred at x = -360, -120, 120 and 360. With a step of 240 and a width
        // of 230, a gap of 10 remains between neighbours.
        engine::Button& tab =
            Button(tabs, viewNames[i], viewNames[i], {-360.0f + 240.0f * static_cast<float>(i), 0.0f},
                   {230.0f, kButtonHeight});
        // The lambda holds a reference to the panel, so the listener is tied to the panel's
        // lifetime. The id is captured by value because it changes with each pass.
        tab.onClick.Add(panel.Lifetime(), [&panel, id] { panel.OpenView(id); });
        tabButtons.emplace_back(tab);
        // The first view starts visible and the others hidden, in line with the tab that is
        // highlighted below.
        wiring.panels.emplace_back(View(views, viewNames[i], i == 0).gameObject());
    }
    // The tab bar marks the tab pressed last.
    auto tabSprites = std::vector<std::shared_ptr<const engine::Sprite>>{
        engine::Sprite::Create("DebugTab", engine::Color(0.35f, 0.35f, 0.4f, 1.0f)),
        engine::Sprite::Create("DebugTabSelected", engine::Color(0.95f, 0.6f, 0.2f, 1.0f))};
    for (const engine::Handle<engine::Button>& tab : tabButtons) {
        // The cast is unchecked and relies on CreateButton giving its buttons an Image as target
        // graphic.
        static_cast<engine::Image*>(tab->targetGraphic())->sprite(tabSprites[0]);
    }
    // The first tab starts with the selected sprite because its view is the one shown at the
    // start.
    static_cast<engine::Image*>(tabButtons[0]->targetGraphic())->sprite(tabSprites[1]);
    tabButtons[0]->gameObject().AddComponent<SelectButton>();
    // The button list and the sprites are moved away here, so anything that uses them has to come
    // before this line.
    tabs.gameObject().AddComponent<ButtonsComponent>(std::move(tabButtons), std::move(tabSprites));

    // Ads.
    engine::RectTransform& ads =
        *views.transform().Find("Ads")->gameObject().GetComponent<engine::RectTransform>();
    // Two buttons of width 300 at x = -160 and 160 span -310 to 310 with a gap of 20, which is why
    // the single buttons further down are 620 wide. Rows are 110 apart for a height of 90, again
    // leaving 20.
    Button(ads, "ShowRewarded", "Show rewarded", {-160.0f, -20.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::ShowRewarded);
    Button(ads, "ShowInterstitial", "Show interstitial", {160.0f, -20.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::ShowInterstitial);
    Button(ads, "DisplayBanner", "Show banner", {-160.0f, -130.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::DisplayBanner);
    Button(ads, "HideBanner", "Hide banner", {160.0f, -130.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::HiddeBanner);
    Button(ads, "Validate", "Validate integration", {0.0f, -240.0f}, {620.0f, kButtonHeight})
        .onClick.Add(&panel, &OttaroDebugPanel::IronSourceValidation);
    engine::Button& autoUpdate =
        Button(ads, "AutoUpdate", "Auto-update status", {0.0f, -350.0f}, {620.0f, kButtonHeight});
    // The toggle starts switched on. Its listener is added afterwards, so the panel hears about
    // later changes and not about this initial state.
    ToggleButton& autoToggle = autoUpdate.gameObject().AddComponent<ToggleButton>(true);
    autoToggle.OnIsEnabledChanged.Add(&panel, &OttaroDebugPanel::ToggleAdsStatusAutoUpdate);
    wiring.adsStatusAutoUpdateToggle = autoToggle;
    // The rows are 60 high and 70 apart (-470, -540, -610), which leaves a gap of 10.
    wiring.availabilityLabelsByType.push_back(
        Availability(ads, AdType::RewardedVideo, "RewardedVideo", -470.0f));
    wiring.availabilityLabelsByType.push_back(
        Availability(ads, AdType::Interstitial, "Interstitial", -540.0f));
    wiring.availabilityLabelsByType.push_back(Availability(ads, AdType::Banner, "Banner", -610.0f));

    // Settings: the settings view makes fresh panels in the list's content each time it is shown.
    engine::RectTransform& settings =
        *views.transform().Find("Settings")->gameObject().GetComponent<engine::RectTransform>();
    engine::ScrollRect& list = engine::ui::CreateScrollView("List", settings);
    engine::ui::Stretch(list.rectTransform());
    // The component receives the content of the scroll list as parent, not the view itself, so
    // that the panels it makes scroll with the list.
    settings.gameObject().AddComponent<Module::Debug::SettingsDebugInfo>(
        engine::Handle<engine::Transform>(list.content()->transform()),
        Module::Debug::SettingsPanelTemplates());

    // Info.
    engine::RectTransform& info =
        *views.transform().Find("Info")->gameObject().GetComponent<engine::RectTransform>();
    Text(info, "AppVersion", {0.0f, -20.0f}).gameObject().AddComponent<AppVersionComponent>();
    Text(info, "SdkVersion", {0.0f, -110.0f}).gameObject().AddComponent<SdkVersionComponent>();
    Text(info, "EngineVersion", {0.0f, -200.0f}).gameObject().AddComponent<EngineVersionComponent>();
    Text(info, "Fps", {0.0f, -290.0f}).gameObject().AddComponent<FpsCounter>();
    // The text is set here, while the labels above are created empty and get a component of their
    // own.
    engine::Label& development = Text(info, "DevelopmentBuild", {0.0f, -380.0f});
    development.text("Development build");
    development.gameObject().AddComponent<DevelopmentBuild>();
    Button(info, "ResetSaves", "Reset saves", {0.0f, -470.0f}, {620.0f, kButtonHeight})
        .onClick.Add(&panel, &OttaroDebugPanel::ResetSaves);
    // One full-width row per widget.
    engine::GridLayoutGroup& grid = info.gameObject().AddComponent<engine::GridLayoutGroup>();
    // A fixed count of one column is what stacks the widgets in a single vertical list.
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    info.gameObject().AddComponent<GridLayoutComponent>();

    // Console.
    engine::RectTransform& console =
        *views.transform().Find("Console")->gameObject().GetComponent<engine::RectTransform>();
    engine::Label& consoleText = engine::ui::CreateLabel("Text", console);
    // The bottom offset of 130 keeps the text clear of the Clean button, which takes up 20 to 110
    // from the lower edge.
    engine::ui::Stretch(consoleText.rectTransform(), engine::RectOffset{20, 20, 20, 130});
    consoleText.fontSize(24.0f);
    consoleText.alignment(engine::TextAnchor::UpperLeft);
    OttaroConsole& consoleWidget = consoleText.gameObject().AddComponent<OttaroConsole>();
    engine::Button& clean = engine::ui::CreateButton("Clean", console, "Clean");
    engine::ui::Place(clean.rectTransform(), {0.5f, 0.0f}, {0.0f, 20.0f}, {300.0f, kButtonHeight},
                      {0.5f, 0.0f});
    // The button acts on the console component itself, unlike the buttons bound to the panel.
    clean.onClick.Add(&consoleWidget, &OttaroConsole::CleanConsole);

    // The confirmation of reset saves.
    engine::RectTransform& confirmation = engine::ui::CreateNode("ResetConfirmation", root);
    // The confirmation is a child of the canvas root and not of the window, so it stretches over
    // the whole canvas, and its backdrop covers the window too.
    engine::ui::Stretch(confirmation);
    engine::ui::CreateBackdrop("Backdrop", confirmation, engine::Color(0.0f, 0.0f, 0.0f, 0.8f));
    Text(confirmation, "Message", {0.0f, -700.0f}).text("Delete every saved preference and quit?");
    Button(confirmation, "Confirm", "Delete and quit", {-180.0f, -820.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::ConfirmResetSaves);
    Button(confirmation, "Cancel", "Cancel", {180.0f, -820.0f})
        .onClick.Add(&panel, &OttaroDebugPanel::CancelResetSaves);
    // Hidden at the start; the handle stored next gives the panel access to it.
    confirmation.gameObject().SetActive(false);
    wiring.resetConfirmation = confirmation.gameObject();

    // This has to stay last, since the wiring is moved into the panel and entries added afterwards
    // would not reach it.
    panel.Wire(std::move(wiring));
    return canvas.gameObject();
}

}  // namespace

engine::Template DebugPanelTemplate() {
    // BuildPanel is passed as a function and not called here, so making the template does not
    // itself build the panel.
    return engine::Template(std::string(DebugPanelTemplateName), BuildPanel);
}

DebugWidget& CreateDebugWidget(engine::Transform* parent) {
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(std::string(DebugWidgetObjectName), engine::RenderMode::ScreenSpaceOverlay,
                                 kWidgetSortingOrder, parent);
    engine::Image& node = engine::ui::CreateImage("Widget", canvas.rectTransform(), nullptr,
                                                  engine::Color(0.9f, 0.4f, 0.1f, 0.9f));
    // The node is placed at the centre of the canvas, while the default position is passed to the
    // DebugWidget component below.
    engine::ui::Place(node.rectTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    engine::ui::Stretch(engine::ui::CreateLabel("Text", node.rectTransform(), "SDK").rectTransform());
    static const glm::vec2 defaultPosition{440.0f, 300.0f};
    return node.gameObject().AddComponent<DebugWidget>(
        DebugPanelTemplate(), engine::Handle<engine::RectTransform>(node.rectTransform()), defaultPosition);
}

}  // namespace OttaroSDK
