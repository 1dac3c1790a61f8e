#pragma once
// engine::Renderer and its material data: what a drawn object looks like, headless. The window layer draws a
// renderer's materials later; game code sets material values here and reads them back.
//
//     const int tint = engine::Shader::PropertyToID("_Color");
//     engine::Renderer& renderer = body.AddComponent<engine::Renderer>(2);    // two material slots
//     engine::MaterialPropertyBlock block;
//     renderer.GetPropertyBlock(block, 1);
//     block.SetColor(tint, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
//     renderer.SetPropertyBlock(block, 1);                                    // only slot 1 turns red
//
// Property ids: Shader::PropertyToID gives every distinct name its own id for the life of the process (the
// same name always the same id, two names never the same id), from any thread. Colours are RGBA in glm::vec4.
//
// A Material is a shared asset: every renderer whose slot holds it sees a change. A property block is a
// renderer's own per-slot override, copied in and out by value; the value drawn for a property is the block's
// when the block has it, otherwise the material's, otherwise the default (colour (0, 0, 0, 0), float 0).

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

namespace Shader {
// The id of a property name (see above). Ids are positive.
int PropertyToID(std::string_view name);
}  // namespace Shader

// Colour and float values keyed by property id. Setting a colour and a float of the same id keeps both.
class MaterialPropertyBlock {
public:
    MaterialPropertyBlock() = default;

    void SetColor(int id, const glm::vec4& value) { colors_.insert_or_assign(id, value); }
    void SetColor(std::string_view name, const glm::vec4& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetFloat(int id, float value) { floats_.insert_or_assign(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

    // The value set for the id, or (0, 0, 0, 0) / 0 when there is none.
    glm::vec4 GetColor(int id) const;
    glm::vec4 GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

    bool HasColor(int id) const { return colors_.find(id) != colors_.end(); }
    bool HasFloat(int id) const { return floats_.find(id) != floats_.end(); }
    std::optional<glm::vec4> FindColor(int id) const;
    std::optional<float> FindFloat(int id) const;

    // No values at all.
    bool isEmpty() const noexcept { return colors_.empty() && floats_.empty(); }
    void Clear() noexcept;

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<int, glm::vec4> colors_;
    std::map<int, float> floats_;
};

// A named material: its own property values, shared by every renderer slot that holds it.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const noexcept { return name_; }
    // The material's values (same lookups as a property block).
    MaterialPropertyBlock& properties() noexcept { return properties_; }
    const MaterialPropertyBlock& properties() const noexcept { return properties_; }

    static std::shared_ptr<Material> Create(std::string name) {
        return std::make_shared<Material>(std::move(name));
    }

private:
    std::string name_;
    MaterialPropertyBlock properties_;
};

// A drawn object's material slots, each with a shared material (possibly none) and the renderer's own
// property block. Slot indices outside [0, materialCount) throw std::out_of_range.
class Renderer : public Component {
public:
    // `materialCount` empty slots (at least 0).
    explicit Renderer(int materialCount = 1);
    explicit Renderer(std::vector<std::shared_ptr<Material>> materials);

    int materialCount() const noexcept { return static_cast<int>(slots_.size()); }
    // Changes the number of slots; new slots are empty, removed slots lose their blocks.
    void materialCount(int count);

    const std::shared_ptr<Material>& sharedMaterial(int index) const;
    void sharedMaterial(int index, std::shared_ptr<Material> material);

    // Replaces `block`'s contents with a copy of the slot's property block.
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    // Replaces the slot's property block with a copy of `block` (an empty block removes every override).
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // Whether the slot has any override.
    bool HasPropertyBlock(int materialIndex) const;

    // The values the slot is drawn with: the block's, else the material's, else the default.
    glm::vec4 GetColor(int materialIndex, int id) const;
    float GetFloat(int materialIndex, int id) const;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        MaterialPropertyBlock block;
    };

    const Slot& SlotAt(int index) const;
    Slot& SlotAt(int index);

    std::vector<Slot> slots_;
};

}  // namespace engine
