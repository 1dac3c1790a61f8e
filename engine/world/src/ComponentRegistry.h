#pragma once
// The ordered set of live components of one kind that a per-runtime system steps or searches (colliders,
// animators, particle systems, aim constraints, audio sources, cameras, virtual cameras).
//
// Components join in their constructor and leave in their destructor, so the set never holds a freed
// component. Visits go in joining order, which keeps every query and step deterministic. A component that
// joins during a visit is first visited by the next visit; one that leaves during a visit is skipped from
// then on.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::detail {

template <class T>
class ComponentRegistry {
public:
    void Add(T* component) { items_.push_back(component); }

    void Remove(T* component) noexcept {
        const auto it = std::find(items_.begin(), items_.end(), component);
        if (it == items_.end())
            return;
        if (visiting_ > 0) {
            *it = nullptr;  // compacted once the outermost visit ends
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }

    // Calls visit(T&) for each member present when the visit began (and still present); visit returns true to
    // stop.
    template <class F>
    void Visit(F&& visit) {
        const std::size_t count = items_.size();
        ++visiting_;
        struct Leave {
            ComponentRegistry& self;
            ~Leave() {
                if (--self.visiting_ == 0 && self.holes_) {
                    self.items_.erase(std::remove(self.items_.begin(), self.items_.end(), nullptr),
                                      self.items_.end());
                    self.holes_ = false;
                }
            }
        } leave{*this};
        for (std::size_t i = 0; i < count && i < items_.size(); ++i) {
            T* item = items_[i];
            if (item != nullptr && visit(*item))
                break;
        }
    }

    std::size_t Count() const noexcept {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](T* t) { return t != nullptr; }));
    }

private:
    std::vector<T*> items_;
    int visiting_ = 0;
    bool holes_ = false;
};

}  // namespace engine::detail
