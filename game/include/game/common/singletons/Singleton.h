#pragma once
// The base of a scene component of which only one may live (the tutorial, the debug panel). The first one to
// wake up becomes the instance; a later one destroys itself. Instance() finds the component by a search of
// the loaded scenes when none is stored (or the stored one has been destroyed).
//
// Derived classes that override Awake or OnDestroy call the base's first.
//
//     class Tutorial : public Singleton<Tutorial> { ... };
//     if (Tutorial* tutorial = Tutorial::Instance()) tutorial->...;

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

template <class T>
class Singleton : public engine::Component {
public:
    // The living instance; when none is stored, the first component of type T in the loaded scenes (inactive
    // ones included), which is stored. nullptr when there is none.
    static T* Instance() {
        if (!instance)
            instance = engine::FindFirstObjectOfType<T>(true);
        return instance.Get();
    }

protected:
    Singleton() = default;

    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != static_cast<T*>(this)) {
            DestroySelf();
        }
    }

    // Whichever component of the type is destroyed, the stored instance is forgotten; the next Instance()
    // finds the survivor again by the search.
    void OnDestroy() override { instance.Reset(); }

    // Logs "Destroying singleton" followed by the object's name and destroys this component at the end of the
    // frame.
    void DestroySelf() {
        engine::Log::Info("Destroying singleton" + name());
        engine::Destroy(*this);
    }

private:
    static inline engine::Handle<T> instance;
};
