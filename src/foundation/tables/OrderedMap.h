#pragma once
// A dictionary that enumerates its entries in insertion order, the way the game's tables
// are walked (file order, or the descending background order). Adding a key that is
// present is a DuplicateKeyError; reading a key that is absent is a MissingKeyError.
// Lookups are hashed; values keep their addresses while the map is not modified.

#include <cstddef>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bloomhold {

// Adding a key a dictionary already holds.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reading a key a dictionary does not hold.
class MissingKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // `name` appears in error messages ("MissionInfo by mission").
    explicit OrderedMap(std::string name = "dictionary") : name_(std::move(name)) {}

    // Appends the entry; throws DuplicateKeyError when the key is present.
    V& Add(const K& key, V value) {
        if (index_.contains(key)) throw DuplicateKeyError(name_ + ": duplicate key " + KeyText(key));
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    // The value under `key`; throws MissingKeyError when it is absent.
    const V& At(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw MissingKeyError(name_ + ": no key " + KeyText(key));
        return entries_[it->second].second;
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    // The value under `key`, or nothing.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    bool Contains(const K& key) const { return index_.contains(key); }

    // Removes the entry when present (later entries move up); answers whether it was.
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::string& Name() const { return name_; }

    // Entries in insertion order.
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const value_type& EntryAt(std::size_t position) const { return entries_.at(position); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e.first);
        return keys;
    }

private:
    static std::string KeyText(const K& key) {
        std::ostringstream out;
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            out << '"' << std::string_view(key) << '"';
        } else {
            out << key;
        }
        return out.str();
    }

    std::string name_;
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace bloomhold
