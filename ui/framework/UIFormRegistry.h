// The screen registry: screens by registry name, in the order they were
// registered (queries and clears walk that order). Adding a name that is
// already there is refused, never thrown.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class UIBase;

class UIFormRegistry {
public:
    using UIPtr = std::shared_ptr<UIBase>;
    using Entry = std::pair<std::string, UIPtr>;

    bool Contains(const std::string& name) const { return Find(name) != entries_.end(); }
    // The screen, or null.
    UIPtr Get(const std::string& name) const {
        auto it = Find(name);
        return it == entries_.end() ? nullptr : it->second;
    }
    // False (nothing changes) when the name is taken.
    bool Add(const std::string& name, UIPtr ui) {
        if (Contains(name)) return false;
        entries_.emplace_back(name, std::move(ui));
        return true;
    }
    // Replaces the entry in its place, or appends.
    void Put(const std::string& name, UIPtr ui) {
        auto it = Find(name);
        if (it != entries_.end()) {
            it->second = std::move(ui);
        } else {
            entries_.emplace_back(name, std::move(ui));
        }
    }
    bool Remove(const std::string& name) {
        auto it = Find(name);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // A copy, safe to walk while screens open and close.
    std::vector<Entry> Entries() const { return entries_; }

private:
    std::vector<Entry>::const_iterator Find(const std::string& name) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == name) return it;
        }
        return entries_.end();
    }
    std::vector<Entry>::iterator Find(const std::string& name) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == name) return it;
        }
        return entries_.end();
    }

    std::vector<Entry> entries_;
};
