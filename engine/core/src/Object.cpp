/*
 * Gives engine objects an identity that can still be tested after they are gone. A process-wide
 * table keeps one generation number per slot; an object takes an index and generation when
 * constructed, and its destructor moves the slot to the next generation, so the old id stops
 * matching even once the slot is reused. Destroy frees nothing itself but passes the request to
 * the object's runtime.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
namespace {
struct Table {
    std::vector<std::uint32_t> generations;  // current generation per slot; 0 is never current
    std::vector<std::uint32_t> free;
};
Table& TheTable() {
    // Never destroyed: handles may be tested during static destruction.
    static Table* table = new Table();
    return *table;
}
}  // namespace

HandleId HandleTable::Acquire() {
    Table& t = TheTable();
    if (!t.free.empty()) {
        const std::uint32_t index = t.free.back();
        // Release has already moved the slot on, so a reused index yields a different id from the
        // one released: {5, 1} comes back as {5, 2}.
        t.free.pop_back();
        return HandleId{index, t.generations[index]};
    }
    if (t.generations.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many objects");
    t.generations.push_back(1);
    return HandleId{static_cast<std::uint32_t>(t.generations.size() - 1), 1};
}

void HandleTable::Release(HandleId id) noexcept {
    Table& t = TheTable();
    // A second release of the same id fails the generation test, so a slot cannot enter the free
    // list twice.
    if (id.generation == 0 || id.index >= t.generations.size() || t.generations[id.index] != id.generation)
        return;
    std::uint32_t next = id.generation + 1;
    if (next == 0)
        next = 1;  // wrapped: generation 0 stays "no object"
    t.generations[id.index] = next;
    try {
        t.free.push_back(id.index);
    } catch (...) {
        // Out of memory while recycling: the slot is simply not reused.
    }
}

bool HandleTable::IsCurrent(HandleId id) noexcept {
    const Table& t = TheTable();
    return id.generation != 0 && id.index < t.generations.size() && t.generations[id.index] == id.generation;
}
}  // namespace detail

namespace {
int NextInstanceId() {
    static int next = 0;
    if (next == std::numeric_limits<int>::max())
        throw std::length_error("instance ids exhausted");
    return ++next;
}
}  // namespace

Object::Object(Runtime& runtime)
    : runtime_(&runtime), instanceId_(NextInstanceId()), handleId_(detail::HandleTable::Acquire()) {}

Object::~Object() {
    detail::HandleTable::Release(handleId_);
}

std::weak_ptr<const void> Object::Lifetime() const {
    // Created on first request and owned here; the weak pointers expire when the object's members
    // are destroyed.
    if (!lifetime_)
        lifetime_ = std::make_shared<const int>(0);
    return lifetime_;
}

void Destroy(Object& object) {
    object.runtime().RequestDestroy(object);
}

void Destroy(Object* object) {
    if (object != nullptr)
        Destroy(*object);
}

}  // namespace engine
