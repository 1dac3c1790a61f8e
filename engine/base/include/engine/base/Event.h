#pragma once
// The one multicast event type of the code base.
//
// Handlers are kept in the order they were added. Raise runs over a snapshot of the handler list: a handler
// added or removed while a raise is under way takes effect from the next raise. The snapshot is the list
// itself, shared with the raise and copied only when it changes while shared, so a raise allocates nothing. A
// handler that throws stops the handlers after it and the exception reaches the raiser.
//
// A handler may be tied to the lifetime of an owner (a weak pointer): once the owner is gone the handler is
// skipped and dropped. Member-function handlers of objects that expose `Lifetime()` (every engine component)
// are tied to that object automatically, so a destroyed subscriber is never called.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Identifies one added handler; returned by Add and accepted by Remove.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(EventToken a, EventToken b) noexcept { return a.id == b.id; }
};

namespace detail {
// Identity of a (object, member function) pair so that the same pair can be removed later.
struct MemberKey {
    const void* object = nullptr;
    std::type_index type{typeid(void)};
    unsigned char bytes[2 * sizeof(void*)] = {};

    template <class T, class Fn>
    static MemberKey Of(const T* obj, Fn fn) {
        static_assert(sizeof(Fn) <= sizeof(bytes), "member pointer larger than expected");
        MemberKey key;
        key.object = obj;
        key.type = std::type_index(typeid(Fn));
        std::memcpy(key.bytes, &fn, sizeof(Fn));
        return key;
    }
    bool operator==(const MemberKey& o) const noexcept {
        return object == o.object && type == o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};

template <class T>
concept HasLifetime = requires(const T& t) {
    { t.Lifetime() } -> std::convertible_to<std::weak_ptr<const void>>;
};
}  // namespace detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its owner: copying an owner never copies its subscribers.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Add(Handler handler) { return Insert(std::move(handler), {}, false, {}); }

    // A handler that is skipped and dropped once `owner` has expired.
    EventToken Add(std::weak_ptr<const void> owner, Handler handler) {
        return Insert(std::move(handler), std::move(owner), true, {});
    }

    // A member function of an object (it may be declared in a base class of the object's type); removable by
    // the same pair.
    template <class O, class T, class R, class... P>
    requires std::derived_from<O, T> EventToken Add(O* obj, R (T::*fn)(P...)) {
        Handler h = [obj, fn](Args... a) { (obj->*fn)(std::forward<Args>(a)...); };
        return AddMember(obj, fn, std::move(h));
    }
    template <class O, class T, class R, class... P>
    requires std::derived_from<O, T> EventToken Add(const O* obj, R (T::*fn)(P...) const) {
        Handler h = [obj, fn](Args... a) { (obj->*fn)(std::forward<Args>(a)...); };
        return AddMember(obj, fn, std::move(h));
    }

    bool Remove(EventToken token) {
        const List& list = Entries();
        auto it =
            std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->token == token; });
        if (it == list.end())
            return false;
        EraseAt(static_cast<std::size_t>(it - list.begin()));
        return true;
    }

    // Removes the most recently added handler for this (object, member function) pair.
    template <class T, class Fn>
    bool Remove(const T* obj, Fn fn) {
        const auto key = detail::MemberKey::Of(obj, fn);
        const List& list = Entries();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if ((*it)->member && *(*it)->member == key) {
                EraseAt(static_cast<std::size_t>(std::next(it).base() - list.begin()));
                return true;
            }
        }
        return false;
    }

    // Removes every handler except those of `keep` (they stay in their order). True when each of `keep` was
    // still there and its owner alive; nothing is copied or freed when there was nothing else to remove.
    bool RemoveAllExcept(std::initializer_list<EventToken> keep) {
        const auto kept = [&](const EntryPtr& e) {
            return e->Alive() && std::find(keep.begin(), keep.end(), e->token) != keep.end();
        };
        const List& list = Entries();
        const std::size_t found = static_cast<std::size_t>(std::count_if(list.begin(), list.end(), kept));
        if (found != list.size()) {
            List& changed = Mutable();
            changed.erase(
                std::remove_if(changed.begin(), changed.end(), [&](const EntryPtr& e) { return !kept(e); }),
                changed.end());
        }
        return found == keep.size();
    }

    void Clear() noexcept {
        if (entries_ && entries_.use_count() == 1) {
            entries_->clear();  // keeps the room for the next handlers
        } else {
            entries_.reset();  // a raise under way keeps its snapshot
        }
    }

    // Replaces every handler by exactly this one.
    EventToken Set(Handler handler) {
        Clear();
        return Add(std::move(handler));
    }

    bool HasListeners() const noexcept {
        const List& list = Entries();
        return std::any_of(list.begin(), list.end(), [](const EntryPtr& e) { return e->Alive(); });
    }

    std::size_t ListenerCount() const noexcept {
        const List& list = Entries();
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const EntryPtr& e) { return e->Alive(); }));
    }

    void Raise(Args... args) {
        if (!entries_)
            return;
        Prune();
        // The raise holds the list: a change meanwhile copies it first, and the event itself may go away.
        const std::shared_ptr<const List> snapshot = entries_;
        for (const EntryPtr& e : *snapshot) {
            if (!e->Alive())
                continue;
            e->handler(args...);
        }
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool guarded = false;
        std::unique_ptr<detail::MemberKey> member;
        bool Alive() const noexcept { return !guarded || !owner.expired(); }
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using List = std::vector<EntryPtr>;

    template <class T, class Fn>
    EventToken AddMember(const T* obj, Fn fn, Handler h) {
        std::weak_ptr<const void> owner;
        bool guarded = false;
        if constexpr (detail::HasLifetime<T>) {
            owner = obj->Lifetime();
            guarded = true;
        }
        return Insert(std::move(h), std::move(owner), guarded,
                      std::make_unique<detail::MemberKey>(detail::MemberKey::Of(obj, fn)));
    }

    EventToken Insert(Handler h, std::weak_ptr<const void> owner, bool guarded,
                      std::unique_ptr<detail::MemberKey> member) {
        auto e = std::make_shared<Entry>();
        e->token = EventToken{NextId()};
        e->handler = std::move(h);
        e->owner = std::move(owner);
        e->guarded = guarded;
        e->member = std::move(member);
        const EventToken token = e->token;
        Mutable().push_back(std::move(e));
        return token;
    }

    void Prune() {
        const auto dead = [](const EntryPtr& e) { return !e->Alive(); };
        if (std::none_of(entries_->begin(), entries_->end(), dead))
            return;
        List& list = Mutable();
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    }

    const List& Entries() const noexcept {
        static const List none;
        return entries_ ? *entries_ : none;
    }
    // The list to change: made on first use, copied when a raise under way shares it.
    List& Mutable() {
        if (!entries_) {
            entries_ = std::make_shared<List>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<List>(*entries_);
        }
        return *entries_;
    }
    void EraseAt(std::size_t index) {
        List& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    static std::uint64_t NextId() noexcept {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::shared_ptr<List> entries_;  // null until the first handler
};

}  // namespace engine
