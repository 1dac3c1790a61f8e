#pragma once
// Physics queries over the colliders of the current runtime (engine/Collider.h), and layer masks.
//
//     std::array<engine::Collider*, 30> hits{};                     // made once, reused for every query
//     int count = engine::Physics::OverlapSphereNonAlloc(position, 35.0f, hits, explosionMask);
//     for (int i = 0; i < count; ++i)
//         if (auto* target = hits[i]->GetComponent<IDamage>()) target->Damage(damage, team);
//
// Results come in the order the colliders were created, so a query is deterministic. The non-allocating form
// writes at most buffer-size colliders, drops the rest and returns how many it wrote; the buffer past that
// count is left as it was. The collider pointers are valid until the end of the frame.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;

// A set of the 32 object layers.
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    static constexpr LayerMask Everything() noexcept { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() noexcept { return LayerMask{0u}; }
    // The mask of the given layers (each 0..31; std::out_of_range otherwise).
    static LayerMask Of(std::initializer_list<int> layers);
    // The mask of the named layers; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);

    bool Contains(int layer) const noexcept {
        return layer >= 0 && layer < 32 && (value & (1u << static_cast<unsigned>(layer))) != 0;
    }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) noexcept {
        return LayerMask{a.value | b.value};
    }
    friend constexpr bool operator==(LayerMask a, LayerMask b) noexcept { return a.value == b.value; }

    // The process-wide layer names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5
    // are built in; the others are unnamed until named.
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);      // empty for an unnamed or invalid layer
    // Names a layer (0..31; std::out_of_range otherwise). An empty name clears it.
    static void SetLayerName(int layer, std::string name);
};

enum class QueryTriggerInteraction { Collide, Ignore };

namespace Physics {

// Every collider overlapping or touching the sphere whose layer is in `layerMask`, in creation order. A
// negative or non-finite radius, or a non-finite centre, is refused with std::invalid_argument.
std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius,
                                     LayerMask layerMask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

// The same into a caller-owned buffer: writes the first results that fit and returns their count.
int OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results,
                          LayerMask layerMask = LayerMask::Everything(),
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

// Whether any collider of the mask overlaps the sphere.
bool CheckSphere(const glm::vec3& position, float radius, LayerMask layerMask = LayerMask::Everything(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

}  // namespace Physics

}  // namespace engine
