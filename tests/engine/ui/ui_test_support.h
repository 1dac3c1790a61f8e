/*
 * Sets up a runtime, a canvas named Screen and an input driver for each test, with helpers that
 * build nodes at known points and check corner positions. The helpers create nodes through the
 * engine's factories and then place them, so tests can work out the expected rects by hand.
 */
#pragma once
// A runtime with one screen canvas, shared by the UI tests.

#include <array>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : canvas(engine::ui::CreateCanvas("Screen")), root(canvas.rectTransform()), input(runtime) {}

    // A node pinned by its centre at a screen point, of the given size.
    engine::RectTransform& NodeAt(const char* name, glm::vec2 centre, glm::vec2 size,
                                  engine::RectTransform* parent = nullptr) {
        // Without a parent the node hangs under the canvas root. With one, the centre counts from
        // that parent's bottom-left corner, not the screen's.
        engine::RectTransform& rect = engine::ui::CreateNode(name, parent != nullptr ? *parent : root);
        engine::ui::Place(rect, glm::vec2(0.0f), centre, size);
        return rect;
    }
    engine::Image& ImageAt(const char* name, glm::vec2 centre, glm::vec2 size,
                           engine::RectTransform* parent = nullptr) {
        engine::RectTransform& rect = NodeAt(name, centre, size, parent);
        return rect.gameObject().AddComponent<engine::Image>();
    }
    engine::Button& ButtonAt(const char* name, glm::vec2 centre, glm::vec2 size,
                             engine::RectTransform* parent = nullptr) {
        engine::Button& button = engine::ui::CreateButton(name, parent != nullptr ? *parent : root);
        engine::ui::Place(button.rectTransform(), glm::vec2(0.0f), centre, size);
        return button;
    }

    // Members are constructed in this order: the runtime must exist before the canvas is created
    // and the driver is bound to it, and it is destroyed last.
    engine::Runtime runtime;
    engine::Canvas& canvas;
    engine::RectTransform& root;
    engine::InputDriver input;
};

inline void ExpectCorners(const std::array<glm::vec3, 4>& corners, glm::vec2 bottomLeft, glm::vec2 topRight,
                          float tolerance = 1e-3f) {
    // Corners run bottom left, top left, top right, bottom right; z is not checked.
    const std::array<glm::vec2, 4> expected{bottomLeft, glm::vec2(bottomLeft.x, topRight.y), topRight,
                                            glm::vec2(topRight.x, bottomLeft.y)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, tolerance) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, tolerance) << "corner " << i;
    }
}

}  // namespace uitest
