/*
 * Keeps the given analytics client, or creates a LocalGameAnalyticsClient when it is null.
 */
#include "clients/GameAnalyticsObject.h"

namespace clients {

GameAnalyticsObject::GameAnalyticsObject(std::shared_ptr<IGameAnalyticsClient> client)
    : client_(client ? std::move(client) : std::make_shared<LocalGameAnalyticsClient>()) {}

}  // namespace clients
