/*
 * Plays the map transition between levels: the panel fades in, the current segment blinks into
 * view, a particle plays, an end event is raised and the panel fades out. ShowMap starts it and
 * hands over to the SegmentAnimation routine once the fade-in is done. The tween and the routine
 * are kept in members so that a new ShowMap can stop the one before it at either stage. The level
 * saved in PrefsSaver decides which segment blinks.
 */
#include "game/ui/panels/MapPanel.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/MainUI.h"

namespace Vexmoor {

// Levels count from 1 and wrap around the map: level 1 gives segment 0, level SegmentCount gives
// the last one and the next level gives 0 again. Below 1 the result is -1, which stands for no
// segment.
int MapPanel::SegmentFor(int currentLevel) {
    if (currentLevel < 1)
        return -1;
    return (currentLevel - 1) % SegmentCount;
}

void MapPanel::ShowSegment(MapSegment& segment, bool shown) {
    if (engine::Image* point = segment.PointImage.Get())
        point->enabled(shown);
    for (const engine::Handle<engine::Image>& line : segment.LineImage) {
        if (engine::Image* image = line.Get())
            image->enabled(shown);
    }
}

// Each image flips from its own state, so the lines and the point blink together only if they
// start alike, which ShowSegment ensures.
void MapPanel::ToggleSegment(MapSegment& segment) {
    for (const engine::Handle<engine::Image>& line : segment.LineImage) {
        if (engine::Image* image = line.Get())
            image->enabled(!image->enabled());
    }
    if (engine::Image* point = segment.PointImage.Get())
        point->enabled(!point->enabled());
}

// The point image alone decides; a segment without one, or an index out of range, counts as not
// shown.
bool MapPanel::IsSegmentShown(int segment) const {
    if (segment < 0 || static_cast<std::size_t>(segment) >= _mapSegments.size())
        return false;
    const engine::Image* point = _mapSegments[static_cast<std::size_t>(segment)].PointImage.Get();
    return point != nullptr && point->enabled();
}

void MapPanel::ShowMap() {
    // A new transition replaces one still running, so only one end event is ever raised for it.
    _fadeTween.Kill();
    // The routine is started on MainUI, so it must be stopped there too.
    if (MainUI* ui = _mainUI.Get())
        ui->StopRoutine(_segmentRoutine);
    _segmentRoutine = {};

    EnablePanel();
    const int segment = SegmentFor(PrefsSaver::CurrentLevel());
    for (std::size_t i = 0; i < _mapSegments.size(); ++i) {
        MapSegment& entry = _mapSegments[i];
        if (engine::UIParticle* particle = entry.PointParticle.Get())
            particle->Stop();
        // Segments before the current one are shown, the current and later ones hidden: with
        // segment 2, entries 0 and 1 show. The cast to int matters, because compared as unsigned a
        // segment of -1 would be huge and every entry would show.
        ShowSegment(entry, static_cast<int>(i) < segment);
    }
    _fadeTween = engine::DOFade(*_canvasGroup, 1.0f, FadeSeconds).SetLink(*this).OnComplete([this, segment] {
        _segmentRoutine = _mainUI->StartRoutine(SegmentAnimation(segment));
    });
}

engine::Routine MapPanel::SegmentAnimation(int newSegmentID) {
    // The panel can be destroyed while the routine waits, so the handle is tested after each wait
    // before a member is touched.
    const engine::Handle<MapPanel> self = this;
    MapSegment* segment = nullptr;
    // With no valid segment the pointer stays null and only the visuals are skipped; the waits
    // still run, so the end event comes at the usual time.
    if (newSegmentID >= 0 && static_cast<std::size_t>(newSegmentID) < _mapSegments.size())
        segment = &_mapSegments[static_cast<std::size_t>(newSegmentID)];

    // Every step is timed from the start of the blink (scaled time), so the steps' frame rounding does not
    // add up: the end event comes 11 x 0.07 + 0.35 s after the start at any frame rate.
    const double start = engine::Time::timeAsDouble();
    const auto reached = [start](double seconds) {
        // The small tolerance lets a frame that lands a hair before the due time count, instead of
        // waiting one more frame.
        return
            [start, seconds] { return engine::Time::timeAsDouble() - start >= seconds - ScheduleTolerance; };
    };
    double due = 0.0;
    // ShowMap left this segment hidden, so an odd number of toggles, such as 11, ends with it
    // shown; an even number would leave it hidden.
    for (int toggles = 0; toggles < BlinkToggles; ++toggles) {
        due += static_cast<double>(BlinkStepSeconds);
        co_await engine::WaitUntil(reached(due));
        if (!self)
            co_return;
        if (segment != nullptr)
            ToggleSegment(*segment);
    }
    if (segment != nullptr) {
        if (engine::UIParticle* particle = segment->PointParticle.Get())
            particle->Play();
    }
    due += static_cast<double>(ParticleSeconds);
    co_await engine::WaitUntil(reached(due));
    if (!self)
        co_return;

    if (OnMapAnimationEnd.HasListeners())
        OnMapAnimationEnd.Raise();
    // A listener may have destroyed the panel during the event, so the handle is tested once more.
    if (!self)
        co_return;
    // Kept in _fadeTween so that a new ShowMap kills it; otherwise its completion would close the
    // map that was just opened.
    _fadeTween = engine::DOFade(*_canvasGroup, 0.0f, FadeSeconds).SetLink(*this).OnComplete([this] {
        DisablePanel();
    });
}

}  // namespace Vexmoor
