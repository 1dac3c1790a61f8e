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

    void SetFloat(std::string_view property, float value) { _floats.insert_or_assign(std::string(property), value); }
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
