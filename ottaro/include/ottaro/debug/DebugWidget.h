#pragma once
// The package's debug widget: a small draggable button that opens a copy of the package's debug panel when
// tapped without moving. Its position is kept in the preferences "Ottaro.DebugWidgetPositionX" and "...Y".

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace OttaroSDK {

class DebugWidget : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr std::string_view POSITION_X = "Ottaro.DebugWidgetPositionX";
    static constexpr std::string_view POSITION_Y = "Ottaro.DebugWidgetPositionY";

    // `debugPanel` is the panel's template; `panel` the widget's own movable rectangle.
    DebugWidget(engine::Template debugPanel, engine::Handle<engine::RectTransform> panel,
                const glm::vec2& defaultPosition);

    void ResetPosition();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::RectTransform* Panel() const noexcept { return _panel.Get(); }

protected:
    // First among its siblings, at the stored position (or the default one).
    void OnEnable() override;

private:
    engine::Template _debugPanel;
    engine::Handle<engine::RectTransform> _panel;
    glm::vec2 _defaultPosition;
    bool _isDrag = false;
};

}  // namespace OttaroSDK
