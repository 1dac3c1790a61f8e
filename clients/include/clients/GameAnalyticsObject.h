#pragma once
// The GameAnalytics client's scene object: the component on the root of the "GameAnalytics" template, holding
// the client that the GameAnalytics adapter starts.

#include "clients/GameAnalytics.h"
#include "engine/core/Component.h"

#include <memory>

namespace clients {

class GameAnalyticsObject : public engine::Component {
public:
    // A fresh local client unless one is given (tests give a scripted one).
    explicit GameAnalyticsObject(std::shared_ptr<IGameAnalyticsClient> client = nullptr);

    const std::shared_ptr<IGameAnalyticsClient>& Client() const noexcept { return client_; }

private:
    std::shared_ptr<IGameAnalyticsClient> client_;
};

}  // namespace clients
