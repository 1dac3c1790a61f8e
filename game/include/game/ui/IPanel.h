#pragma once
// Marker of every panel of the game's screens.

namespace Vexmoor {

class IPanel {
public:
    virtual ~IPanel() = default;

protected:
    IPanel() = default;
    IPanel(const IPanel&) = default;
    IPanel& operator=(const IPanel&) = default;
};

}  // namespace Vexmoor
