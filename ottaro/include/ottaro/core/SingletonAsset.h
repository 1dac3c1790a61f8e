#pragma once
// The base of a configuration asset type that exists once (`class AdaptersData : public
// SingletonAsset<AdaptersData>`): its instance is the application resource named after the type's simple
// name, loaded on first use and kept. When there is no such resource, Instance logs the warning "No instance
// of <name> found, using default values" and keeps a fresh T with its defaults instead. T needs a loader
// registered with engine::Resources.

#include "engine/platform/Resources.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/TypeName.h"

#include <memory>
#include <string>

namespace OttaroSDK::Module::Core {

template <class T>
class SingletonAsset {
public:
    // The type's simple name, also the resource path.
    static std::string FileName() { return SimpleTypeName<T>(); }

    static std::shared_ptr<const T> Instance() {
        if (!Cached()) {
            Cached() = engine::Resources::Load<T>(FileName());
            if (!Cached()) {
                Ottaro::LogWarning("No instance of " + FileName() + " found, using default values");
                Cached() = std::make_shared<const T>();
            }
        }
        return Cached();
    }

    // Tries the load (without the fallback) and answers whether an instance is kept.
    static bool DoesInstanceExist() {
        if (!Cached())
            Cached() = engine::Resources::Load<T>(FileName());
        return Cached() != nullptr;
    }

    // Forgets the kept instance (tests and tools).
    static void ResetInstance() { Cached().reset(); }

protected:
    SingletonAsset() = default;

private:
    static std::shared_ptr<const T>& Cached() {
        static std::shared_ptr<const T> instance;
        return instance;
    }
};

}  // namespace OttaroSDK::Module::Core
