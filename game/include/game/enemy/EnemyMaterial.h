#pragma once
// A material's named float properties, shared by every renderer that draws with it (the engine layer has no
// renderer yet; the boss drives a property of its materials and the window layer reads it).

#include <map>
#include <string>
#include <string_view>

namespace Vexmoor {

class EnemyMaterial {
public:
    EnemyMaterial() = default;
    explicit EnemyMaterial(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const noexcept { return _name; }

    // A property already set is changed in place (no key is made: a boss sets its detail scale on every hit).
    void SetFloat(std::string_view property, float value) {
        if (const auto it = _floats.find(property); it != _floats.end()) {
            it->second = value;
        } else {
            _floats.emplace(std::string(property), value);
        }
    }
    // 0 for a property that was never set.
    float GetFloat(std::string_view property) const {
        const auto it = _floats.find(property);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasProperty(std::string_view property) const { return _floats.find(property) != _floats.end(); }

private:
    std::string _name;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Vexmoor
