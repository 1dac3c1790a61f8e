/*
 * Registers an AttService with the Ottaro facade when the core settings enable ATT; otherwise it
 * leaves the facade as it was.
 */
#include "ottaro/apptrackingtransparency/AttServiceConfiguration.h"

#include "ottaro/Ottaro.h"
#include "ottaro/apptrackingtransparency/AttService.h"

namespace OttaroSDK::Module::AppTrackingTransparency {

void AttServiceConfiguration::Configure() {
    if (!Ottaro::RequiredSettings().CoreSettings().IsAttEnabled())
        return;
    Ottaro::AttService(std::make_shared<AttService>());
}

}  // namespace OttaroSDK::Module::AppTrackingTransparency
