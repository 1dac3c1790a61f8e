#pragma once
// The recording shortcut of the debug canvas: keys 1 to 6 of the main keyboard row upgrade the stats of the
// stat list's rows 0 to 5 (spending soft currency when affordable); key 0 hides or shows the whole game
// interface together with the debug toggle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DebugPanel;

namespace Vexmoor {

class MainUI;
class PlayerStatsPanel;

class DebugForCreo : public engine::Component {
public:
    // Keeps the UI root, the debug panel and the stat list (fetched through the UI root).
    void Init(MainUI& ui, DebugPanel& debugPanel);

    PlayerStatsPanel* StatsPanel() const noexcept { return _statsPanel.Get(); }

protected:
    void Update() override;

private:
    engine::Handle<PlayerStatsPanel> _statsPanel;
    engine::Handle<MainUI> _mainUI;
    engine::Handle<DebugPanel> _debugPanel;
};

// A build probe: writes "Awake" twice when created and "Start" twice when it starts.
class builTest : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Vexmoor
