#pragma once
// The level-map transition, shown whenever a new level replaces the running one: a map of ten segments on
// which the segment of the latest main level won blinks and lights up. Its end event (1.37 s after ShowMap,
// with the map still fully shown) is what builds the next level; the map then fades out and hides itself.
//
// Before any main level is won ("CurrentLevel" 0) there is no segment to light: the map shows every segment
// dark, skips the blink and the particle, keeps the same timing and still raises its end event, so the next
// level is always built.

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "engine/world/Tween.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

// One segment of the map: the particle at its point, the point's image and the line pieces leading to it.
struct MapSegment {
    engine::Handle<engine::UIParticle> PointParticle;
    engine::Handle<engine::Image> PointImage;
    std::vector<engine::Handle<engine::Image>> LineImage;
};

class MapPanel : public UIPanel {
public:
    static constexpr int SegmentCount = 10;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float BlinkStepSeconds = 0.07f;
    static constexpr int BlinkToggles = 11;
    static constexpr float ParticleSeconds = 0.35f;
    // Slack for the single-precision frame clock when a blink step is due.
    static constexpr double ScheduleTolerance = 1e-4;

    // Raised when the transition has shown the new segment.
    engine::Event<> OnMapAnimationEnd;

    // Starts the transition (a transition still running is dropped: only the new one raises the end event).
    void ShowMap();
    // The blink of one segment (no segment when `newSegmentID` is outside the map), run on the UI root.
    engine::Routine SegmentAnimation(int newSegmentID);

    // The segment a transition lights: ("CurrentLevel" - 1) remainder 10, or -1 before any win.
    static int SegmentFor(int currentLevel);

    // Whether a segment's point image is shown.
    bool IsSegmentShown(int segment) const;
    const std::vector<MapSegment>& Segments() const noexcept { return _mapSegments; }
    engine::CanvasGroup* Group() const noexcept { return _canvasGroup.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::CanvasGroup> canvasGroup, std::vector<MapSegment> segments) {
        _canvasGroup = canvasGroup;
        _mapSegments = std::move(segments);
    }

private:
    static void ShowSegment(MapSegment& segment, bool shown);
    static void ToggleSegment(MapSegment& segment);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    std::vector<MapSegment> _mapSegments;
    engine::Tween _fadeTween;
    engine::RoutineHandle _segmentRoutine;
};

}  // namespace Vexmoor
