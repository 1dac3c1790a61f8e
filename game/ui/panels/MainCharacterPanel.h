#pragma once
// The screen of the character tab (gear inventory and character), one of the four screens the footer's tabs switch. Shown and hidden by its tab through
// the base operations; its content joins with the screen's own code.

#include "ui/UIPanel.h"

namespace Vexmoor {

class MainCharacterPanel : public UIPanel {};

}  // namespace Vexmoor
