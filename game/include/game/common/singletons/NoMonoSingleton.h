#pragma once
// A plain object of which the process has one, created with its default constructor on first use.

#include <memory>

template <class Type>
class NoMonoSingleton {
public:
    // The one instance; created on the first call.
    static Type& Instance() {
        if (!_instance)
            _instance = std::make_unique<Type>();
        return *_instance;
    }

protected:
    NoMonoSingleton() = default;
    ~NoMonoSingleton() = default;

private:
    static inline std::unique_ptr<Type> _instance;
};
