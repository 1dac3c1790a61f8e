/*
 * Builds the debug overlay in code: a toggle at the left edge, a panel with cheat buttons and two
 * scrolling pages of editable values. Small helpers place the controls, and the row functions
 * return templates whose lambdas create a row when the template is instantiated. BuildDebugCanvas
 * assembles the tree, hands controls and templates to DebugPanel through Wire, and hides the
 * window. MainUI later finds the DebugPanel and DebugForCreo components on the result and
 * initialises them.
 */
#include "game/ui/canvas/DebugCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugForCreo.h"
#include "game/debug/DebugPage.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/DebugVariableItems.h"
#include "ottaro/debug/DebugTemplates.h"

namespace Vexmoor::canvas {

namespace {

// Overlay canvases with a lower sorting order are drawn beneath this one.
constexpr int kDebugSortingOrder = 50;
constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 80.0f;
constexpr float kControlHeight = 90.0f;

// Places a rect by its top centre within the parent's top centre. A negative y therefore moves it
// down, and y is the distance from the parent's top to the control's top edge.
void Pin(engine::RectTransform& rect, const glm::vec2& position, const glm::vec2& size) {
    engine::ui::Place(rect, {0.5f, 1.0f}, position, size, {0.5f, 1.0f});
}

// The default width of 320 fits the three columns at x = -340, 0 and 340: neighbours are 20 apart
// and the row is 1000 wide.
engine::Button& Button(engine::RectTransform& parent, const std::string& name, const std::string& text,
                       const glm::vec2& position, const glm::vec2& size = {320.0f, kControlHeight}) {
    engine::Button& button = engine::ui::CreateButton(name, parent, text);
    Pin(button.rectTransform(), position, size);
    return button;
}

// The anchor doubles as the pivot, so the field lies flush against that corner or edge and extends
// inwards. Callers that want a margin move it afterwards.
engine::TextInput& Field(engine::RectTransform& parent, const std::string& name, const glm::vec2& anchor,
                         const glm::vec2& size, engine::InputContentType type) {
    engine::TextInput& field = engine::ui::CreateTextInput(name, parent);
    engine::ui::Place(field.rectTransform(), anchor, {0.0f, 0.0f}, size, anchor);
    field.contentType(type);
    return field;
}

// A row node of a page list with its name label on the left.
engine::RectTransform& Row(const std::string& name, engine::Label*& nameText) {
    // The label spans x = 10 to 450 of the 1000 wide row, which leaves the right half for the
    // input controls. The label is returned through nameText because the row components need it
    // for Wire.
    engine::GameObject& root = engine::GameObject::Create(name);
    engine::RectTransform& row = root.AddComponent<engine::RectTransform>();
    row.sizeDelta({kRowWidth, kRowHeight});
    engine::Label& label = engine::ui::CreateLabel("Name", row);
    engine::ui::Place(label.rectTransform(), {0.0f, 0.5f}, {10.0f, 0.0f}, {440.0f, kRowHeight}, {0.0f, 0.5f});
    label.fontSize(28.0f);
    label.alignment(engine::TextAnchor::MiddleLeft);
    nameText = &label;
    return row;
}

engine::Template NumberRowTemplate() {
    return engine::Template("DebugVariableItemNum", []() -> engine::GameObject& {
        engine::Label* name = nullptr;
        engine::RectTransform& row = Row("DebugVariableItemNum", name);
        // Anchored to the right edge, the field covers x = 500 to 1000, clear of the name label;
        // it is 10 lower than the row so that stacked fields do not touch.
        engine::TextInput& field = Field(row, "Input", {1.0f, 0.5f}, {500.0f, kRowHeight - 10.0f},
                                         engine::InputContentType::DecimalNumber);
        row.gameObject().AddComponent<DebugVariableItemNum>().Wire(field, *name);
        return row.gameObject();
    });
}

engine::Template BoolRowTemplate() {
    return engine::Template("DebugVariableItemBool", []() -> engine::GameObject& {
        engine::Label* name = nullptr;
        engine::RectTransform& row = Row("DebugVariableItemBool", name);
        engine::Toggle& toggle = engine::ui::CreateToggle("Toggle", row);
        // The square toggle is flush with the right edge, in line with the inputs of the other
        // rows.
        engine::ui::Place(toggle.rectTransform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}, {1.0f, 0.5f});
        row.gameObject().AddComponent<DebugVariableItemBool>().Wire(toggle, *name);
        return row.gameObject();
    });
}

engine::Template Vector3RowTemplate() {
    return engine::Template("DebugVariableItemVector3", []() -> engine::GameObject& {
        engine::Label* name = nullptr;
        engine::RectTransform& row = Row("DebugVariableItemVector3", name);
        engine::TextInput* fields[3] = {};
        const char* names[3] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            fields[i] = &engine::ui::CreateTextInput(names[i], row);
            // Offsets count back from the right edge: -340 for X, -170 for Y and 0 for Z. At 160
            // wide they cover 500 to 660, 670 to 830 and 840 to 1000, the same span as the single
            // number field.
            engine::ui::Place(fields[i]->rectTransform(), {1.0f, 0.5f},
                              {-170.0f * static_cast<float>(2 - i), 0.0f}, {160.0f, kRowHeight - 10.0f},
                              {1.0f, 0.5f});
            fields[i]->contentType(engine::InputContentType::DecimalNumber);
        }
        row.gameObject().AddComponent<DebugVariableItemVector3>().Wire(*fields[0], *fields[1], *fields[2],
                                                                       *name);
        return row.gameObject();
    });
}

engine::Template LevelRowTemplate() {
    return engine::Template("DebugVariableItemLevel", []() -> engine::GameObject& {
        engine::Label* name = nullptr;
        engine::RectTransform& row = Row("DebugVariableItemLevel", name);
        // This row is twice as high, 160, because five fields need the full width: the name takes
        // the upper half and the fields the lower one.
        row.sizeDelta({kRowWidth, kRowHeight * 2.0f});
        // Row centres the label vertically, so anchor, pivot and position all move to the top left
        // corner here; changing only one of them would shift the label.
        name->rectTransform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        name->rectTransform().pivot({0.0f, 1.0f});
        name->rectTransform().anchoredPosition({10.0f, 0.0f});
        const char* names[5] = {"EnemyHealth", "BossHealth", "EnemyDamage", "BossDamage", "EnemiesInWave"};
        engine::TextInput* fields[5] = {};
        for (int i = 0; i < 5; ++i) {
            fields[i] = &engine::ui::CreateTextInput(names[i], row, names[i]);
            // Fields are 190 wide at a step of 200, so the fifth spans 800 to 990 and still fits
            // the row.
            engine::ui::Place(fields[i]->rectTransform(), {0.0f, 0.0f},
                              {200.0f * static_cast<float>(i), 0.0f}, {190.0f, kRowHeight - 10.0f},
                              {0.0f, 0.0f});
            // EnemiesInWave, at index 4, is a count and takes whole numbers; the other four accept
            // decimals.
            fields[i]->contentType(i == 4 ? engine::InputContentType::IntegerNumber
                                          : engine::InputContentType::DecimalNumber);
        }
        // Wire takes the fields by position, so the order of the names array must match its
        // parameters.
        row.gameObject().AddComponent<DebugVariableItemLevel>().Wire(*fields[0], *fields[1], *fields[2],
                                                                     *fields[3], *fields[4], *name);
        return row.gameObject();
    });
}

engine::Template PageButtonTemplate() {
    return engine::Template("PageButton", []() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create("PageButton");
        engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
        rect.sizeDelta({300.0f, kControlHeight});
        // The image has to be added before the button, which picks it up as its target graphic
        // just below.
        root.AddComponent<engine::Image>(nullptr);
        engine::Button& button = root.AddComponent<engine::Button>();
        button.targetGraphic(root.GetComponent<engine::Image>());
        engine::Label& label = engine::ui::CreateLabel("Text", rect);
        engine::ui::Stretch(label.rectTransform());
        return root;
    });
}

template <class TPage>
TPage& Page(engine::RectTransform& pages, const std::string& name, bool shown) {
    // A page is a scroll view with the page component on its outer node. Switching that node hides
    // the whole page, while rows go into the inner content node passed as the container.
    engine::ScrollRect& view = engine::ui::CreateScrollView(name, pages);
    engine::ui::Stretch(view.rectTransform());
    TPage& page = view.gameObject().AddComponent<TPage>();
    page.SetPageScrollContainer(engine::Handle<engine::Transform>(view.content()->transform()));
    view.gameObject().SetActive(shown);
    return page;
}

}  // namespace

engine::GameObject& BuildDebugCanvas() {
    engine::Canvas& canvas = engine::ui::CreateCanvas(
        std::string(DebugCanvasName), engine::RenderMode::ScreenSpaceOverlay, kDebugSortingOrder);
    engine::RectTransform& root = canvas.rectTransform();

    // A child of the canvas root, not of the window, so it can still be pressed while the window
    // is hidden.
    engine::Toggle& debugToggle = engine::ui::CreateToggle("DebugToggle", root, false);
    // On the left edge, clear of the display's bars and buttons.
    engine::ui::Place(debugToggle.rectTransform(), {0.0f, 0.5f}, {10.0f, 300.0f}, {100.0f, 100.0f},
                      {0.0f, 0.5f});
    engine::ui::Stretch(engine::ui::CreateLabel("Label", debugToggle.rectTransform(), "DBG").rectTransform());

    engine::Image& window =
        engine::ui::CreateImage("DebugPanel", root, nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.85f));
    // The insets keep the window 20 from the sides, 420 from the top and 60 from the bottom.
    engine::ui::Stretch(window.rectTransform(), engine::RectOffset{20, 20, 420, 60});
    engine::RectTransform& w = window.rectTransform();
    DebugPanel::Controls controls;
    controls.levelChangeField = Field(w, "LevelField", {0.0f, 1.0f}, {300.0f, kControlHeight},
                                      engine::InputContentType::IntegerNumber);
    // Field put it exactly in the top left corner; this moves it 20 in and down, level with the
    // first row of buttons.
    controls.levelChangeField->rectTransform().anchoredPosition({20.0f, -20.0f});
    // Rows start at y = -20 and step by 110, which is the control height of 90 plus a gap of 20:
    // -20, -130, -240, -350 and -460.
    controls.restartLevelButton = Button(w, "RestartButton", "Restart", {0.0f, -20.0f});
    controls.menuButton = Button(w, "MenuButton", "Menu", {340.0f, -20.0f});
    controls.addCoinsButton = Button(w, "AddCoins", "+1000 coins", {-340.0f, -130.0f});
    controls.addCrystalsButton = Button(w, "AddCrystals", "+1000 crystals", {0.0f, -130.0f});
    controls.addBossKeyButton = Button(w, "AddBossKey", "+1 boss key", {340.0f, -130.0f});
    controls.addGoldKetButton = Button(w, "AddGoldKey", "+1 gold key", {-340.0f, -240.0f});
    engine::Toggle& ads = engine::ui::CreateToggle("AdsToggle", w);
    Pin(ads.rectTransform(), {0.0f, -240.0f}, {90.0f, 90.0f});
    controls.adsToggle = ads;
    // The kill buttons get their own node so that they can be shown and hidden together; it starts
    // hidden. Their offsets of -170 and 170 keep the same gap of 20 between two centred buttons.
    engine::RectTransform& gameplay = engine::ui::CreateNode("GameplayDebug", w);
    Pin(gameplay, {0.0f, -350.0f}, {1000.0f, kControlHeight});
    controls.killEnemiesButton = Button(gameplay, "KillEnemies", "Kill enemies", {-170.0f, 0.0f});
    controls.killPlayerButton = Button(gameplay, "KillPlayer", "Kill player", {170.0f, 0.0f});
    gameplay.gameObject().SetActive(false);
    controls.gamePlayDebug = gameplay.gameObject();
    controls.debugPanelToggle = debugToggle;

    engine::RectTransform& pageButtons = engine::ui::CreateNode("PageButtons", w);
    Pin(pageButtons, {0.0f, -460.0f}, {1000.0f, kControlHeight});
    engine::RectTransform& pages = engine::ui::CreateNode("Pages", w);
    // The pages begin 570 below the window's top: the page buttons start at 460 and are 90 high,
    // so they end at 550, plus a gap of 20.
    engine::ui::Stretch(pages, engine::RectOffset{0, 0, 570, 0});
    // Both pages are in place before DebugPanel is added to the window below.
    Page<GameConfigDebugPage>(pages, "GameConfig", true);
    // Built shown so that the panel takes it up; the page buttons show one page at a time.
    Page<LevelConfigDebugPage>(pages, "LevelConfig", true);

    // The templates are filled in by position, and all share one type, so swapping two would
    // compile and yield the wrong rows. The last member is the node that receives the page
    // buttons.
    DebugPanel::Prefabs prefabs{
        NumberRowTemplate(),  Vector3RowTemplate(),
        BoolRowTemplate(),    LevelRowTemplate(),
        PageButtonTemplate(), engine::Handle<engine::Transform>(pageButtons.transform())};
    DebugPanel& panel = window.gameObject().AddComponent<DebugPanel>();
    // The controls and templates are moved into the panel, so neither local may be used after
    // this.
    panel.Wire(std::move(controls), std::move(prefabs));
    // Hidden only after all children are built and wired. MainUI therefore has to include inactive
    // children when it looks for the panel.
    window.gameObject().SetActive(false);
    // The toggle stays above the open panel.
    debugToggle.transform().SetAsLastSibling();

    // Only added here; MainUI::InitGameCanvas calls its Init once the game canvas and the debug
    // panel exist.
    canvas.gameObject().AddComponent<DebugForCreo>();
    // The canvas transform is passed in so that the SDK's widget belongs to this overlay.
    OttaroSDK::CreateDebugWidget(&canvas.transform());
    return canvas.gameObject();
}

}  // namespace Vexmoor::canvas
