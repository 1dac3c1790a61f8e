#pragma once
// The one rule of every settings switch that announces its changes: an unchanged value does nothing; a new
// one is stored and the switch's event is raised with it when someone listens.

#include "engine/base/Event.h"

namespace OttaroSDK::Module::Core {

template <class T>
void ChangeSwitch(T& field, T value, engine::Event<T>& changed) {
    if (field == value)
        return;
    field = value;
    if (changed.HasListeners())
        changed.Raise(value);
}

}  // namespace OttaroSDK::Module::Core
