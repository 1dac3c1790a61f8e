#pragma once
// The plain ad action record: what the package itself reports where no mediation is involved (a show request
// refused before any module was asked).

#include "ottaro/core/data/AdActionParams.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

class AdActionParams final : public AbstractAdActionParams {};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
