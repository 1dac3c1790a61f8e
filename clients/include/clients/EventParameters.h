#pragma once
// The parameters that travel with an analytics event: an insertion-ordered map from text keys to values.
//
// The analytics clients take events as a name and a map of keys to values (integers, reals, texts, flags);
// the order of the pairs is the order they were added, which is the order they are logged and written in.
// `EventParameters` maps to `EventValue`, `TextParameters` to plain texts (the AppsFlyer client takes only
// texts).

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace clients {

// Adding a key that is already present.
class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(const std::string& key)
        : std::invalid_argument("An item with the same key has already been added. Key: " + key), key_(key) {}
    const std::string& Key() const noexcept { return key_; }

private:
    std::string key_;
};

// Reading a key that is not present.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& key)
        : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

// The scalar types a value holds exactly.
template <class T>
concept ExactEventScalar = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, bool>;

// One parameter value. Construction is exact: an `int` is an Int32, a `float` a Single, a text literal a
// text; other arithmetic types do not convert silently.
class EventValue {
public:
    using Storage = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

    template <ExactEventScalar T>
    EventValue(T value) : value_(value) {}  // NOLINT(google-explicit-constructor): values read like literals
    EventValue(std::string value) : value_(std::move(value)) {}         // NOLINT
    EventValue(std::string_view value) : value_(std::string(value)) {}  // NOLINT
    EventValue(const char* value) : value_(std::string(value)) {}       // NOLINT

    template <class T>
    bool Is() const noexcept {
        return std::holds_alternative<T>(value_);
    }
    // The value as a T; throws std::bad_variant_access when it holds another type.
    template <class T>
    const T& Get() const {
        return std::get<T>(value_);
    }
    const Storage& Raw() const noexcept { return value_; }

    // The platform's text form: integers in decimal, reals in the general format of the current culture,
    // flags as "True" / "False", texts unchanged.
    std::string ToString() const;
    // The value as JSON: numbers, booleans and strings; a Single is written with its shortest round-trip
    // digits.
    nlohmann::ordered_json ToJson() const;

    friend bool operator==(const EventValue& a, const EventValue& b) = default;

private:
    Storage value_;
};

template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Builds the map pair by pair; a repeated key throws DuplicateKeyError.
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& p : pairs)
            Add(p.first, p.second);
    }

    // Appends a pair; throws DuplicateKeyError when the key is present.
    void Add(std::string key, V value) {
        if (ContainsKey(key))
            throw DuplicateKeyError(key);
        items_.emplace_back(std::move(key), std::move(value));
    }
    // Appends a pair unless the key is present; answers whether it was added.
    bool TryAdd(std::string key, V value) {
        if (ContainsKey(key))
            return false;
        items_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value of a present key in place, or appends the pair.
    void Set(std::string key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        items_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(std::string_view key) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->first == key) {
                items_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() noexcept { items_.clear(); }

    bool ContainsKey(std::string_view key) const noexcept { return Find(key) != nullptr; }
    const V* Find(std::string_view key) const noexcept {
        for (const auto& p : items_)
            if (p.first == key)
                return &p.second;
        return nullptr;
    }
    V* Find(std::string_view key) noexcept {
        for (auto& p : items_)
            if (p.first == key)
                return &p.second;
        return nullptr;
    }
    // The value of a key; throws KeyNotFoundError when absent.
    const V& At(std::string_view key) const {
        if (const V* v = Find(key))
            return *v;
        throw KeyNotFoundError(std::string(key));
    }

    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const value_type& operator[](std::size_t index) const { return items_.at(index); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) = default;

private:
    std::vector<value_type> items_;
};

using EventParameters = OrderedMap<EventValue>;
using TextParameters = OrderedMap<std::string>;

// The parameters as one JSON object, pairs in their order.
nlohmann::ordered_json ToJson(const EventParameters& parameters);
nlohmann::ordered_json ToJson(const TextParameters& parameters);

}  // namespace clients
