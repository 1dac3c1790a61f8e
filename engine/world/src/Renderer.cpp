/*
 * Resolves color and float properties for a renderer's material slots, and hands out the integer
 * ids that stand for property names. Each slot pairs a shared material with a block of overrides;
 * a lookup tries the block, then the material, and falls back to zero. The id table is shared by
 * the whole process and locked, whereas slots and blocks take no lock here.
 */
#include "engine/world/Renderer.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

namespace Shader {

namespace {

struct PropertyIds {
    // Together with the transparent equal_to, this lets find take a string_view without building a
    // std::string. Stored names and looked-up text are both hashed as string_view, so equal text
    // gives equal hashes.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::mutex mutex;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
};

PropertyIds& Ids() {
    static PropertyIds instance;
    return instance;
}

}  // namespace

// A name keeps its id for the life of the process, as entries are never removed. Ids follow the
// order of first use, so they can differ between runs and should not be saved.
int PropertyToID(std::string_view name) {
    PropertyIds& table = Ids();
    // Held across both the lookup and the insertion, or two threads could each assign an id to the
    // same new name.
    const std::lock_guard lock(table.mutex);
    if (const auto it = table.ids.find(name); it != table.ids.end()) {
        return it->second;
    }
    // The first name gets 1 and the second 2, so 0 is never handed out.
    const int id = static_cast<int>(table.ids.size()) + 1;
    table.ids.emplace(std::string(name), id);
    return id;
}

}  // namespace Shader

// An absent id reads the same as a stored zero; FindColor tells the two apart.
glm::vec4 MaterialPropertyBlock::GetColor(int id) const {
    return FindColor(id).value_or(glm::vec4(0.0f));
}

float MaterialPropertyBlock::GetFloat(int id) const {
    return FindFloat(id).value_or(0.0f);
}

std::optional<glm::vec4> MaterialPropertyBlock::FindColor(int id) const {
    const auto it = colors_.find(id);
    if (it == colors_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<float> MaterialPropertyBlock::FindFloat(int id) const {
    const auto it = floats_.find(id);
    if (it == floats_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MaterialPropertyBlock::Clear() noexcept {
    colors_.clear();
    floats_.clear();
}

Renderer::Renderer(int materialCount) {
    this->materialCount(materialCount);
}

Renderer::Renderer(std::vector<std::shared_ptr<Material>> materials) {
    slots_.reserve(materials.size());
    for (auto& material : materials) {
        // A null material is accepted, and lookups on such a slot end at zero unless the block has
        // a value.
        slots_.push_back(Slot{std::move(material), {}});
    }
}

// Growing appends slots without a material or overrides; shrinking drops the last slots along with
// theirs. Slots that remain keep their contents.
void Renderer::materialCount(int count) {
    if (count < 0) {
        throw std::invalid_argument("Renderer: the material count must not be negative, got " +
                                    std::to_string(count));
    }
    slots_.resize(static_cast<std::size_t>(count));
}

// The reference points into the slot list, so changing the material count can leave it dangling.
const std::shared_ptr<Material>& Renderer::sharedMaterial(int index) const {
    return SlotAt(index).material;
}

void Renderer::sharedMaterial(int index, std::shared_ptr<Material> material) {
    SlotAt(index).material = std::move(material);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    const Slot& slot = SlotAt(materialIndex);
    if (&block != &slot.block) {
        block = slot.block;
    }
}

// Replaces the slot's whole block and does not merge: overrides missing from the new block are
// gone.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    Slot& slot = SlotAt(materialIndex);
    if (&block != &slot.block) {
        slot.block = block;
    }
}

bool Renderer::HasPropertyBlock(int materialIndex) const {
    return !SlotAt(materialIndex).block.isEmpty();
}

glm::vec4 Renderer::GetColor(int materialIndex, int id) const {
    const Slot& slot = SlotAt(materialIndex);
    // An override wins even when its value is zero, which is why the optional lookup is used here
    // and not GetColor.
    if (auto value = slot.block.FindColor(id)) {
        return *value;
    }
    return slot.material ? slot.material->properties().GetColor(id) : glm::vec4(0.0f);
}

float Renderer::GetFloat(int materialIndex, int id) const {
    const Slot& slot = SlotAt(materialIndex);
    if (auto value = slot.block.FindFloat(id)) {
        return *value;
    }
    return slot.material ? slot.material->properties().GetFloat(id) : 0.0f;
}

const Renderer::Slot& Renderer::SlotAt(int index) const {
    if (index < 0 || index >= materialCount()) {
        throw std::out_of_range("Renderer: material index " + std::to_string(index) + " is outside the " +
                                std::to_string(materialCount()) + " slot(s)");
    }
    return slots_[static_cast<std::size_t>(index)];
}

Renderer::Slot& Renderer::SlotAt(int index) {
    // Reuses the const overload so the range check exists once. Casting const away is allowed
    // because this overload runs on a non-const object.
    return const_cast<Slot&>(static_cast<const Renderer&>(*this).SlotAt(index));
}

}  // namespace engine
