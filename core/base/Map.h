// A forgiving dictionary: put replaces by default, a read of a missing key gives
// the default value, a get can create and store the missing value, and keys,
// values and entries come out as snapshot copies.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace map_detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Pointer-like keys may be absent (null); the dictionary refuses those.
template <typename K>
bool IsAbsent(const K& key) {
    if constexpr (std::is_pointer_v<K> || IsSharedPtr<K>::value) {
        return key == nullptr;
    } else {
        (void)key;
        return false;
    }
}

}  // namespace map_detail

template <typename K, typename V, typename Hash = std::hash<K>>
class Map {
public:
    Map() = default;
    explicit Map(int capacity) { dictionary.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }

    // Indexer: `map[key]` reads as Get(key) (never creates); `map[key] = v` is Put(key, v).
    class Slot {
    public:
        Slot(Map& map, K key) : map_(map), key_(std::move(key)) {}
        operator V() const { return map_.Get(key_); }
        Slot& operator=(V value) {
            map_.Put(key_, std::move(value));
            return *this;
        }

    private:
        Map& map_;
        K key_;
    };
    Slot operator[](const K& key) { return Slot(*this, key); }
    V operator[](const K& key) const { return Get(key); }

    // With `overrideExist` false a present key throws std::invalid_argument.
    void Put(const K& key, V value, bool overrideExist = true) {
        RequireKey(key);
        if (overrideExist) dictionary.erase(key);
        if (!dictionary.emplace(key, std::move(value)).second) {
            throw std::invalid_argument("Map: an entry with the same key already exists");
        }
    }

    // The value read as the indexer reads it; the entry, when any, is gone.
    V Remove(const K& key) {
        V value = Get(key);
        RequireKey(key);
        dictionary.erase(key);
        return value;
    }

    bool Contains(const K& key) const {
        RequireKey(key);
        return dictionary.count(key) != 0;
    }

    V Get(const K& key) const {
        if (map_detail::IsAbsent(key)) return V{};
        auto it = dictionary.find(key);
        return it != dictionary.end() ? it->second : V{};
    }

    // With `autoNew`, a missing key gets a new value built from `args` (for a
    // std::shared_ptr value, a new object it points to), stored and answered.
    // A failure to build or store is logged and answers the default value.
    template <typename... Args>
    V Get(const K& key, bool autoNew, Args&&... args) {
        if (!map_detail::IsAbsent(key)) {
            if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
        }
        if (!autoNew) return V{};
        try {
            V made = Make(std::forward<Args>(args)...);
            Put(key, made, true);
            return made;
        } catch (const std::exception& e) {
            engine::LogError(std::string("Map: cannot make a new value: ") + e.what());
            return V{};
        }
    }

    V GetFirst() const { return dictionary.empty() ? V{} : dictionary.begin()->second; }

    std::vector<std::pair<K, V>> EntryArray() const { return {dictionary.begin(), dictionary.end()}; }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(dictionary.size());
        for (const auto& entry : dictionary) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(dictionary.size());
        for (const auto& entry : dictionary) values.push_back(entry.second);
        return values;
    }

    int Size() const { return static_cast<int>(dictionary.size()); }
    bool Empty() const { return dictionary.empty(); }
    bool NotEmpty() const { return !dictionary.empty(); }
    void Clear() { dictionary.clear(); }

private:
    static void RequireKey(const K& key) {
        if (map_detail::IsAbsent(key)) throw std::invalid_argument("Map: the key is absent");
    }

    template <typename... Args>
    static V Make(Args&&... args) {
        if constexpr (map_detail::IsSharedPtr<V>::value) {
            return std::make_shared<typename V::element_type>(std::forward<Args>(args)...);
        } else {
            return V(std::forward<Args>(args)...);
        }
    }

    std::unordered_map<K, V, Hash> dictionary;
};
