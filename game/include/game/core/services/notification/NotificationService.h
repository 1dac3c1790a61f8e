#pragma once
// Local notifications of the platform: a notification service posts a text for the player to see later.

#include <string_view>

#include "game/core/services/IService.h"

namespace Vexmoor {

class NotificationService : public IService {
public:
    virtual void AddNotification(std::string_view text) = 0;
};

}  // namespace Vexmoor
