/*
 * Names the 32 object layers, packs layers into bit masks and finds the colliders that touch a
 * sphere. Layer names form one table for the whole process, guarded by a mutex, while colliders
 * belong to the current runtime. The sphere queries share one filtered walk over the registry and
 * differ in what they do with a hit: collect it, write it to the caller's buffer, or stop at the
 * first. Hits come in the order in which the colliders were created.
 */
#include "engine/world/Physics.h"

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

#include "PhysicsWorld.h"
#include "engine/core/Runtime.h"
#include "engine/world/Collider.h"

namespace engine {

// ---- layers ----

namespace {

struct LayerNames {
    std::mutex mutex;
    // The index is the layer number. Slots from 6 up start out as empty strings, which means
    // unnamed.
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

LayerNames& Names() {
    // Built on first use, and the language makes that first use thread-safe; the mutex then guards
    // later access.
    static LayerNames names;
    return names;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
}

}  // namespace

// Sets bit n for layer n, so {0, 4} gives 1 + 16 = 17, and duplicates change nothing. Layers
// outside 0..31 throw, because such a shift would be undefined.
LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask = Nothing();
    for (int layer : layers) {
        CheckLayer(layer);
        mask.value |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = Nothing();
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        // Unknown names are skipped without an error, so a misspelt name shows only as a missing
        // bit.
        if (layer >= 0)
            mask.value |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    // If two layers share a name, the lowest number wins.
    for (int i = 0; i < 32; ++i)
        if (n.names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31)
        return {};
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    // The returned string is copied while the lock is held, so a later SetLayerName cannot change
    // it under the caller.
    return n.names[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    n.names[static_cast<std::size_t>(layer)] = std::move(name);
}

// ---- queries ----

namespace {

// Radius 0 is accepted and turns the query into a point test.
void ValidateSphere(const glm::vec3& position, float radius) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        throw std::invalid_argument("Physics: the sphere's centre must be finite");
    }
    if (!std::isfinite(radius) || radius < 0.0f) {
        throw std::invalid_argument("Physics: the sphere's radius must be finite and not negative");
    }
}

// These tests need no geometry, so they run before the costlier overlap test.
bool Takes(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!c.isActiveAndEnabled())
        return false;
    if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger())
        return false;
    return mask.Contains(c.gameObject().layer());
}

// Visits the colliders overlapping the sphere; `take` returns true to stop.
template <class F>
void ForEachOverlap(const glm::vec3& position, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                    F&& take) {
    // Checked before the world lookup, so bad input throws even when the runtime has no physics
    // world.
    ValidateSphere(position, radius);
    auto* world = Runtime::Current().FindService<detail::PhysicsWorld>();
    if (world == nullptr)
        return;
    world->colliders.Visit([&](Collider& c) {
        if (!Takes(c, mask, triggers) || !c.OverlapsSphere(position, radius))
            return false;
        return take(c);
    });
}

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    ForEachOverlap(position, radius, layerMask, triggers, [&](Collider& c) {
        found.push_back(&c);
        return false;
    });
    return found;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results,
                                   LayerMask layerMask, QueryTriggerInteraction triggers) {
    // Repeated here because the return for an empty buffer would otherwise skip the check made in
    // ForEachOverlap.
    ValidateSphere(position, radius);
    std::size_t count = 0;
    if (results.empty())
        return 0;
    ForEachOverlap(position, radius, layerMask, triggers, [&](Collider& c) {
        results[count++] = &c;
        // Stopping once the buffer is full keeps the index in range. Further hits are dropped, so
        // a result equal to the buffer size may mean there were more.
        return count == results.size();
    });
    return static_cast<int>(count);
}

bool Physics::CheckSphere(const glm::vec3& position, float radius, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
    bool any = false;
    ForEachOverlap(position, radius, layerMask, triggers, [&](Collider&) {
        any = true;
        // One hit settles the answer, so the walk ends here.
        return true;
    });
    return any;
}

}  // namespace engine
