/*
 * Builds the tab screens, gear screens, dialogs and map that the canvas and the character tab
 * place in the tree. Each starts from PanelNode, which creates a styled, inactive node; a
 * background or a dialog window is added next, then the contents, and last the panel component is
 * wired to them. Item-heavy screens leave their contents to the item screen builders. The map is
 * the exception in detail: it computes the position, length and angle of its lines from points in
 * the look.
 */
#include "game/ui/canvas/PanelBuilders.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticle.h"
#include "game/ui/canvas/BonusLevelBuilders.h"
#include "game/ui/canvas/ItemScreenBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/enhance/EnhanceResultPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/panels/LevelNamePanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SettingsPanel.h"

namespace Vexmoor::canvas {

namespace {

// A toggle, off at first, with its "Label".
engine::Toggle& LabelledToggle(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::Toggle& toggle = LookToggle(look, key, parent, false);
    // The label is looked up beneath the toggle's own key, so SoundToggle and VibrationToggle each
    // have their own words.
    LookLabel(look, Join(key, "Label"), toggle.rectTransform());
    return toggle;
}

// The component is added to the tab node with nothing wired yet. The caller must fill in the
// contents before the panel is used.
template <class TPanel>
TPanel& BuildTabPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    return TabScreenNode(look, key, parent).gameObject().AddComponent<TPanel>();
}

}  // namespace

// Every panel built here starts hidden because of this. Code that opens a panel has to activate
// the node.
engine::RectTransform& PanelNode(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, node);
    node.gameObject().SetActive(false);
    return node;
}

// The same key styles the node twice: first its rect, then the background image. The image sits on
// the node itself, so the title and all later children are drawn over it.
engine::RectTransform& TabScreenNode(const UiLook& look, std::string_view key,
                                     engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::Image& background = node.gameObject().AddComponent<engine::Image>();
    look.Apply(key, background);
    LookLabel(look, Join(key, "Title"), node);
    return node;
}

MainCharacterPanel& BuildMainCharacterPanel(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent) {
    MainCharacterPanel& panel = BuildTabPanel<MainCharacterPanel>(look, key, parent);
    BuildCharacterTabContent(look, key, panel);
    return panel;
}
// The enhance button is made first because the slots screen content needs it for wiring. The seat
// unlock list sets both the number of companion slots and their quests.
CompanionsPanel& BuildCompanionsPanel(const UiLook& look, std::string_view key,
                                      engine::RectTransform& parent) {
    CompanionsPanel& panel = BuildTabPanel<CompanionsPanel>(look, key, parent);
    EnhanceButton& enhance =
        BuildEnhanceButton(look, Join(key, "EnhanceButton"), engine::RectOf(panel.gameObject()));
    BuildSlotsScreenContent(look, key, panel, enhance, CompanionSeatUnlockQuests);
    return panel;
}

namespace {
// Similar to TabScreenNode, but it keeps the title label, because the gear panel is wired with it.
// TPanel must derive from PlayerGearEquipPanel, which BuildGearScreenContent expects.
template <class TPanel>
TPanel& BuildGearScreen(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::Image& background = node.gameObject().AddComponent<engine::Image>();
    look.Apply(key, background);
    engine::Label& title = LookLabel(look, Join(key, "Title"), node);
    EnhanceButton& enhance = BuildEnhanceButton(look, Join(key, "EnhanceButton"), node);
    TPanel& panel = node.gameObject().AddComponent<TPanel>();
    BuildGearScreenContent(look, key, panel, title, enhance);
    return panel;
}
}  // namespace

PlayerWeaponsEquipPanel& BuildPlayerWeaponsEquipPanel(const UiLook& look, std::string_view key,
                                                      engine::RectTransform& parent) {
    return BuildGearScreen<PlayerWeaponsEquipPanel>(look, key, parent);
}
PlayerShieldsEquipPanel& BuildPlayerShieldsEquipPanel(const UiLook& look, std::string_view key,
                                                      engine::RectTransform& parent) {
    return BuildGearScreen<PlayerShieldsEquipPanel>(look, key, parent);
}
// Skills use the same slots screen as companions, with one slot for each entry of
// SkillSlotUnlockQuests. The title is fixed text here, so its label isn't kept.
PlayerSkillsPanel& BuildPlayerSkillsPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::Image& background = node.gameObject().AddComponent<engine::Image>();
    look.Apply(key, background);
    LookLabel(look, Join(key, "Title"), node);
    EnhanceButton& enhance = BuildEnhanceButton(look, Join(key, "EnhanceButton"), node);
    PlayerSkillsPanel& panel = node.gameObject().AddComponent<PlayerSkillsPanel>();
    BuildSlotsScreenContent(look, key, panel, enhance, SkillSlotUnlockQuests);
    return panel;
}

// The backdrop is created before the window so that it lies behind it. The function returns the
// window's rect, and dialog contents belong under that rect with keys joined to "Window", which
// the callers work out again for themselves.
engine::RectTransform& DialogWindow(const UiLook& look, std::string_view key, engine::RectTransform& node) {
    engine::Image& backdrop = engine::ui::CreateBackdrop("Backdrop", node);
    look.Apply(Join(key, "Backdrop"), backdrop);
    const std::string windowKey = Join(key, "Window");
    engine::Image& window = LookImage(look, windowKey, node);
    LookLabel(look, Join(windowKey, "Title"), window.rectTransform());
    return window.rectTransform();
}

EnhanceResultPanel& BuildEnhanceResultPanel(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::RectTransform& window = DialogWindow(look, key, node);
    const std::string windowKey = Join(key, "Window");
    engine::RectTransform& rows = engine::ui::CreateNode("Rows", window);
    look.Apply(Join(windowKey, "Rows"), rows);
    auto& grid = rows.gameObject().AddComponent<engine::GridLayoutGroup>();
    // The cell size comes from the "Cell" entry under "Rows", which is read for its size and has
    // no node. The grid starts out empty and is handed to the panel as the place for its rows.
    grid.cellSize = look.Node(Join(Join(windowKey, "Rows"), "Cell")).size;
    grid.spacing = glm::vec2(20.0f, 20.0f);
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Button& close = LookButton(look, Join(windowKey, "CloseButton"), window);
    EnhanceResultPanel& panel = node.gameObject().AddComponent<EnhanceResultPanel>();
    panel.SetWidgets(rows, close);
    return panel;
}

BonusLevelPanel& BuildBonusLevelPanel(const UiLook& look, std::string_view key,
                                      engine::RectTransform& parent) {
    BonusLevelPanel& panel = BuildTabPanel<BonusLevelPanel>(look, key, parent);
    // The content builder receives the same key as the panel, so the contents share one branch of
    // the look with the title and background.
    BuildBonusLevelPanelContent(look, key, panel);
    return panel;
}

LevelNamePanel& BuildLevelNamePanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::Image& container = LookImage(look, Join(key, "Container"), node);
    // The name is for display, so its container lets presses through to whatever is beneath.
    container.raycastTarget(false);
    engine::Label& text = LookLabel(look, Join(Join(key, "Container"), "Text"), container.rectTransform());
    // The panel receives the container's rect as well as the label, so it can move the plate and
    // the text as one.
    LevelNamePanel& panel = node.gameObject().AddComponent<LevelNamePanel>();
    panel.Wire(container.rectTransform(), text);
    return panel;
}

// Each segment is a stretch of the route: a line from the previous point, a marker at its own
// point and a particle effect there. The look gives just the points; the lines are worked out from
// them.
MapPanel& BuildMapPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    auto& group = node.gameObject().AddComponent<engine::CanvasGroup>();
    // The map is hidden in two ways at first: the node is inactive and the group is fully
    // transparent. Opening it takes both activation and a rise in alpha.
    group.alpha(0.0f);
    engine::Image& backdrop = engine::ui::CreateBackdrop("Backdrop", node);
    look.Apply(Join(key, "Backdrop"), backdrop);

    const std::string mapKey = Join(key, "Map");
    engine::Image& map = LookImage(look, mapKey, node);
    map.raycastTarget(false);
    engine::RectTransform& mapRect = map.rectTransform();

    std::vector<MapSegment> segments;
    // The first line needs somewhere to begin, so the route has one more point than it has
    // segments: "Start", then one per segment.
    glm::vec2 previous = look.Node(Join(mapKey, "Start")).position;
    for (int i = 0; i < MapPanel::SegmentCount; ++i) {
        const std::string segmentKey = Join(mapKey, "Segment" + std::to_string(i));
        engine::RectTransform& segmentNode = engine::ui::CreateNode("Segment" + std::to_string(i), mapRect);
        // Stretching every segment node over the map gives them all the same area, so a point from
        // the look means the same place in each of them.
        engine::ui::Stretch(segmentNode);
        const glm::vec2 point = look.Node(segmentKey).position;

        // The line runs from the previous point to this one.
        engine::Image& line = engine::ui::CreateImage("Line", segmentNode);
        // A segment may have its own line style, with the map's shared "Line" entry as the other
        // choice. The point and the particle are handled in the same way.
        look.Apply(look.Resolve(Join(segmentKey, "Line"), Join(mapKey, "Line")), line);
        line.raycastTarget(false);
        // From (0, 0) to (30, 40), delta is (30, 40) and the length is 50. The line is centred on
        // (15, 20) and turned by about 53.13 degrees.
        const glm::vec2 delta = point - previous;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // The thickness is read after the look is applied and before Place sets a new size. The
        // look therefore controls how thick a line is, while its length always comes from the
        // points.
        const float thickness = line.rectTransform().sizeDelta().y;
        engine::ui::Place(line.rectTransform(), glm::vec2(0.5f), (previous + point) * 0.5f,
                          glm::vec2(length, thickness));
        // atan2 handles every direction, including straight up, where dividing y by x would fail.
        // If two points coincide, the angle is 0 and the line has no length.
        line.rectTransform().localEulerZ(glm::degrees(std::atan2(delta.y, delta.x)));

        engine::Image& pointImage = engine::ui::CreateImage("Point", segmentNode);
        look.Apply(look.Resolve(Join(segmentKey, "Point"), Join(mapKey, "Point")), pointImage);
        pointImage.raycastTarget(false);
        // Just the position is set here, so the marker keeps the size and anchor from the look.
        // Those anchors must suit the centre-based coordinates used for the line, or marker and
        // line drift apart.
        pointImage.rectTransform().anchoredPosition(point);

        engine::UIParticle& particle =
            engine::ui::CreateParticle("Particle", segmentNode, MapPanel::ParticleSeconds);
        engine::RectTransform& particleRect = engine::RectOf(particle.gameObject());
        look.Apply(look.Resolve(Join(segmentKey, "Particle"), Join(mapKey, "Particle")), particleRect);
        particleRect.anchoredPosition(point);
        // The texture is replaced just when the look names a sprite; otherwise the particle keeps
        // what CreateParticle gave it.
        if (const auto& sprite =
                look.Node(look.Resolve(Join(segmentKey, "Particle"), Join(mapKey, "Particle"))).sprite)
            particle.texture(look.Sprite(*sprite));

        segments.push_back(MapSegment{particle, pointImage, {line}});
        // This point becomes the start of the next line. Without this step every line would start
        // from "Start".
        previous = point;
    }
    MapPanel& panel = node.gameObject().AddComponent<MapPanel>();
    // Segments are handed over in route order, from index 0 upwards, and the vector is empty for
    // this function afterwards.
    panel.Wire(group, std::move(segments));
    return panel;
}

// The message is fixed text from the look, so the continue button is the one widget the panel
// needs.
LevelLosePanel& BuildLevelLosePanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::RectTransform& window = DialogWindow(look, key, node);
    const std::string windowKey = Join(key, "Window");
    LookLabel(look, Join(windowKey, "Message"), window);
    engine::Button& continueButton = LookButton(look, Join(windowKey, "ContinueButton"), window);
    LevelLosePanel& panel = node.gameObject().AddComponent<LevelLosePanel>();
    panel.Wire(continueButton);
    return panel;
}

SettingsPanel& BuildSettingsPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::RectTransform& window = DialogWindow(look, key, node);
    const std::string windowKey = Join(key, "Window");
    engine::Toggle& sound = LabelledToggle(look, Join(windowKey, "SoundToggle"), window);
    engine::Toggle& vibration = LabelledToggle(look, Join(windowKey, "VibrationToggle"), window);
    engine::Button& close = LookButton(look, Join(windowKey, "CloseButton"), window);
    SettingsPanel& panel = node.gameObject().AddComponent<SettingsPanel>();
    // The two toggles have the same type, so swapping them here would compile and make each one
    // change the other's setting. Both were created switched off, so showing the stored settings
    // is up to the panel.
    panel.Wire(sound, vibration, close);
    return panel;
}

}  // namespace Vexmoor::canvas
