#pragma once
// A fixed-size pool of scene objects, filled at construction and never grown: every object it made is either
// idle (inactive, in PooledObjects) or in use (in ActiveObjects). Taking moves the first idle object to the
// end of the active list; returning moves it to the end of the idle list, so the least recently returned
// object is taken first. The pool never destroys its objects; the world owns them.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/common/pool/PoolItem.h"

namespace Vexmoor {

template <class TPoolObject>
requires std::derived_from<TPoolObject, PoolItem>
class ObjectPool {
public:
    std::vector<engine::Handle<TPoolObject>> PooledObjects;
    std::vector<engine::Handle<TPoolObject>> ActiveObjects;

    // Makes `poolLength` copies of the templates, each a child of `container` when there is one: template i
    // modulo the number of templates, or one drawn uniformly at random when `randomPrefabs` holds. Throws
    // std::invalid_argument for an empty template list.
    ObjectPool(std::span<const engine::Template> poolObject, int poolLength, engine::Transform* container,
               bool randomPrefabs) {
        if (poolObject.empty())
            throw std::invalid_argument("ObjectPool: the template list is empty");
        Fill(poolObject, poolLength, container, randomPrefabs);
    }

    // Makes `poolLength` copies of one template.
    ObjectPool(const engine::Template& poolObject, int poolLength, engine::Transform* container) {
        Fill(std::span<const engine::Template>(&poolObject, 1), poolLength, container, false);
    }

    // Moves the first idle object to the end of the active list and brings it out at `pos`. Throws
    // std::out_of_range when every object is in use: the pool never grows.
    TPoolObject& TakeFromPool(const glm::vec3& pos) {
        if (PooledObjects.empty()) {
            throw std::out_of_range("ObjectPool: no idle object left (all " +
                                    std::to_string(ActiveObjects.size()) + " are in use)");
        }
        engine::Handle<TPoolObject> item = PooledObjects.front();
        PooledObjects.erase(PooledObjects.begin());
        ActiveObjects.push_back(item);
        item->FromPool(pos);
        return *item;
    }

    // Moves the object from the active list to the end of the idle list and puts it away. An object that is
    // already idle stays where it is (it is not listed twice).
    void ReturnToPool(TPoolObject& poolObject) {
        const engine::Handle<TPoolObject> item(&poolObject);
        const auto active = std::find(ActiveObjects.begin(), ActiveObjects.end(), item);
        if (active != ActiveObjects.end()) {
            ActiveObjects.erase(active);
        } else if (std::find(PooledObjects.begin(), PooledObjects.end(), item) != PooledObjects.end()) {
            return;
        }
        PooledObjects.push_back(item);
        poolObject.ToPool();
    }

private:
    void Fill(std::span<const engine::Template> templates, int poolLength, engine::Transform* container,
              bool randomPrefabs) {
        const int count = static_cast<int>(templates.size());
        if (poolLength > 0)
            PooledObjects.reserve(static_cast<std::size_t>(poolLength));
        if (poolLength > 0)
            ActiveObjects.reserve(static_cast<std::size_t>(poolLength));
        for (int i = 0; i < poolLength; ++i) {
            const int index = randomPrefabs ? engine::Random::Range(0, count) : i % count;
            TPoolObject& copy =
                engine::Instantiate<TPoolObject>(templates[static_cast<std::size_t>(index)], container);
            copy.gameObject().SetActive(false);
            PooledObjects.emplace_back(&copy);
        }
    }
};

}  // namespace Vexmoor
