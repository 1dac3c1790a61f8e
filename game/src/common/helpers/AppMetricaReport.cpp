/*
 * Passes an event on to the current AppMetrica client, and silently drops it while the SDK is not
 * initialized or has no client.
 */
#include "game/common/helpers/AppMetricaReport.h"

#include <memory>

#include "ottaro/Ottaro.h"

namespace Vexmoor {

void ReportToAppMetrica(const char* eventName, const clients::EventParameters& parameters) {
    if (!OttaroSDK::Ottaro::IsInitialized())
        return;
    const std::shared_ptr<clients::IAppMetricaClient> client = clients::AppMetrica::Current();
    if (!client)
        return;
    client->ReportEvent(eventName, parameters);
}

}  // namespace Vexmoor
