/*
 * Wraps a vector whose mutators first edit it, then describe the edit in a CollectionChange and
 * hand that to Notify. Listeners therefore see the sender in its new state, and removed items
 * reach them only through oldItems. Nothing here locks, so callers must keep use to one thread.
 */
#pragma once
// A list that announces every change: each Add, Remove and Clear raises CollectionChanged with the kind of
// change and the items concerned, after the list has changed.

#include "engine/base/Event.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace OttaroSDK::Module::Core {

enum class CollectionChangeAction { Add, Remove, Replace, Move, Reset };

template <class T>
struct CollectionChange {
    CollectionChangeAction action = CollectionChangeAction::Reset;
    std::vector<T> newItems;
    std::vector<T> oldItems;
    // -1 means no position: Add fills only the new side, Remove only the old one, Clear neither.
    int newStartingIndex = -1;
    int oldStartingIndex = -1;
};

template <class T>
class ObservableCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    engine::Event<const ObservableCollection&, const CollectionChange<T>&> CollectionChanged;

    void Add(T item) {
        // Stored as a copy because the item is moved into the change afterwards.
        items_.push_back(item);
        CollectionChange<T> change;
        change.action = CollectionChangeAction::Add;
        change.newItems.push_back(std::move(item));
        change.newStartingIndex = static_cast<int>(items_.size() - 1);
        Notify(change);
    }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end())
            return false;
        CollectionChange<T> change;
        change.action = CollectionChangeAction::Remove;
        // Taken before the erase, which invalidates `it`. Removing b from {a, b, c} reports index
        // 1, the place c then moves to.
        change.oldItems.push_back(*it);
        change.oldStartingIndex = static_cast<int>(it - items_.begin());
        items_.erase(it);
        Notify(change);
        return true;
    }

    // Raises Reset even when the list was already empty, and does not pass on the dropped items.
    void Clear() {
        items_.clear();
        CollectionChange<T> change;
        change.action = CollectionChangeAction::Reset;
        Notify(change);
    }

    bool Contains(const T& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    // An index past the end throws std::out_of_range.
    const T& operator[](std::size_t index) const { return items_.at(index); }

private:
    void Notify(const CollectionChange<T>& change) {
        if (CollectionChanged.HasListeners())
            CollectionChanged.Raise(*this, change);
    }

    std::vector<T> items_;
};

}  // namespace OttaroSDK::Module::Core
