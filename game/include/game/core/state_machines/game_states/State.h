#pragma once
// The common base of the game's states; it carries nothing itself.

namespace Vexmoor {

class State {
public:
    virtual ~State() = default;
};

}  // namespace Vexmoor
