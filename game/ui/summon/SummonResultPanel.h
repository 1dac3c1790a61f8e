#pragma once
// The dialog that shows the items a summon drew. The summon cards are initialised with it; its rows and its
// open and close steps come with the summon screens.

#include "ui/UIPanel.h"

namespace Vexmoor {

class SummonResultPanel : public UIPanel {};

}  // namespace Vexmoor
