#pragma once
// Gameplay events the game reports to AppMetrica itself (waves, deaths, bonus runs, equipped items), next to
// the publisher package's own level events.

#include "clients/EventParameters.h"

namespace Vexmoor {

// Sends `eventName` with `parameters` to the AppMetrica client, only while the publisher package is up and the
// client exists; otherwise nothing is sent.
void ReportGameplayEvent(const char* eventName, const clients::EventParameters& parameters);

}  // namespace Vexmoor
