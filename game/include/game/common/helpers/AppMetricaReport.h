#pragma once
// A gameplay event for AppMetrica, sent straight to the client only while the publisher package is up and the
// client exists (otherwise nothing is sent).

#include "clients/AppMetrica.h"
#include "clients/EventParameters.h"

namespace Vexmoor {

void ReportToAppMetrica(const char* eventName, const clients::EventParameters& parameters);

}  // namespace Vexmoor
