/*
 * Makes its client the current AppMetrica client on Awake and withdraws it on destruction,
 * creating a local client when none is given.
 */
#include "clients/AppMetricaObject.h"

namespace clients {

AppMetricaObject::AppMetricaObject(std::shared_ptr<IAppMetricaClient> client)
    : client_(client ? std::move(client) : std::make_shared<LocalAppMetricaClient>()) {}

void AppMetricaObject::Awake() {
    AppMetrica::SetCurrent(client_);
}

void AppMetricaObject::OnDestroy() {
    // Another object may have set its own client since; that one must stay current.
    if (AppMetrica::Current() == client_)
        AppMetrica::ResetCurrent();
}

}  // namespace clients
