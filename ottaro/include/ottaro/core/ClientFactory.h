#pragma once
// Makes an outside client whose object comes from a template (the AppMetrica and GameAnalytics clients): the
// factory creates the client's object and answers its client, or none when the template is missing (the
// factory has then logged what is missing).

#include <functional>
#include <memory>

namespace OttaroSDK::Module::Core {

template <class Client>
using ClientFactory = std::function<std::shared_ptr<Client>()>;

}  // namespace OttaroSDK::Module::Core
