/*
 * Draggable on-screen widget that opens the debug panel when tapped. A press clears the drag flag,
 * a drag sets it while moving the panel, and the release instantiates the panel template only if
 * the flag is still clear. The end of a drag stores the position in PlayerPrefs, from which the
 * next enable restores it.
 */
#include "ottaro/debug/DebugWidget.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"

namespace OttaroSDK {

DebugWidget::DebugWidget(engine::Template debugPanel, engine::Handle<engine::RectTransform> panel,
                         const glm::vec2& defaultPosition)
    : _debugPanel(std::move(debugPanel)), _panel(panel), _defaultPosition(defaultPosition) {}

void DebugWidget::OnEnable() {
    engine::RectTransform& panel = *_panel;
    panel.transform().SetAsFirstSibling();
    // Testing X alone is enough, because OnEndDrag writes both keys together.
    if (engine::PlayerPrefs::HasKey(POSITION_X)) {
        panel.anchoredPosition(
            glm::vec2(engine::PlayerPrefs::GetFloat(POSITION_X), engine::PlayerPrefs::GetFloat(POSITION_Y)));
    } else {
        ResetPosition();
    }
}

void DebugWidget::ResetPosition() {
    _panel->anchoredPosition(_defaultPosition);
}

void DebugWidget::OnPointerDown(engine::PointerEventData&) {
    _isDrag = false;
}

void DebugWidget::OnBeginDrag(engine::PointerEventData&) {}

void DebugWidget::OnDrag(engine::PointerEventData& data) {
    // Screen points are world points of the screen canvases.
    engine::RectTransform& panel = *_panel;
    panel.position(glm::vec3(data.position.x, data.position.y, panel.position().z));
    _isDrag = true;
}

void DebugWidget::OnEndDrag(engine::PointerEventData&) {
    // Saves the anchored position, not the world position OnDrag sets, because OnEnable restores
    // it as an anchored one.
    const glm::vec2 position = _panel->anchoredPosition();
    engine::PlayerPrefs::SetFloat(POSITION_X, position.x);
    engine::PlayerPrefs::SetFloat(POSITION_Y, position.y);
}

void DebugWidget::OnPointerUp(engine::PointerEventData&) {
    if (!_isDrag)
        engine::Instantiate(_debugPanel);
}

}  // namespace OttaroSDK
