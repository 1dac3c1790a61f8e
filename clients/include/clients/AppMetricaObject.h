#pragma once
// The AppMetrica client's scene object: the component on the root of the "AppMetrica" template. When it wakes
// it makes its client the current AppMetrica client (clients::AppMetrica), which the game then reports its
// own events to; when it is destroyed while its client is still the current one, the slot is emptied.

#include "clients/AppMetrica.h"
#include "engine/core/Component.h"

#include <memory>

namespace clients {

class AppMetricaObject : public engine::Component {
public:
    // A fresh local client unless one is given (tests give a scripted one).
    explicit AppMetricaObject(std::shared_ptr<IAppMetricaClient> client = nullptr);

    const std::shared_ptr<IAppMetricaClient>& Client() const noexcept { return client_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IAppMetricaClient> client_;
};

}  // namespace clients
