// A small array-backed list that shows its storage and count: grows by doubling
// with a floor of 32 slots, removes by shifting, sorts stably with the caller's
// comparison and enumerates lazily, so items added while enumerating are seen.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Pavane::Quillet::Base {

template <typename T>
class BetterList {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> hands out proxies, not slots");

public:
    using Storage = std::vector<T>;
    // Above 0: `left` belongs after `right`; 0 or less: the pair is in order.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    // The storage; its length is the capacity. Null until the first Add or
    // Insert, and again after Release or a ToArray of an empty list.
    std::shared_ptr<Storage> buffer;
    // Items 0 to size - 1 of the storage are the list.
    int size = 0;

    BetterList() = default;
    // The storage is shared with whoever took it through ToArray; a copy of the
    // list would silently share it too, so lists are only moved.
    BetterList(const BetterList&) = delete;
    BetterList& operator=(const BetterList&) = delete;
    BetterList(BetterList&&) noexcept = default;
    BetterList& operator=(BetterList&&) noexcept = default;

    // Any slot of the storage, in use or not; an index outside the storage
    // throws std::out_of_range.
    T& operator[](int index) { return Slot(index); }
    const T& operator[](int index) const { return const_cast<BetterList*>(this)->Slot(index); }

    // The lazy sequence: it reads `size` again before each step and cannot be reset.
    class Enumerator {
    public:
        explicit Enumerator(const BetterList* list) : list_(list) {}
        bool MoveNext() {
            if (!list_->buffer || next_ >= list_->size) return false;
            current_ = next_++;
            return true;
        }
        const T& Current() const { return (*list_->buffer)[static_cast<size_t>(current_)]; }
        [[noreturn]] void Reset() { throw std::logic_error("BetterList enumeration cannot be reset"); }

    private:
        const BetterList* list_;
        int next_ = 0;
        int current_ = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(this); }

    // Range-for over the same lazy sequence.
    class Iterator {
    public:
        Iterator(const BetterList* list, int index) : list_(list), index_(index) {}
        const T& operator*() const { return (*list_->buffer)[static_cast<size_t>(index_)]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return list_->buffer && index_ < list_->size; }

    private:
        const BetterList* list_;
        int index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, 0); }

    int Capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }

    // Forgets the items; the storage and the old items in it stay.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer.reset();
    }

    void Add(T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        (*buffer)[static_cast<size_t>(size++)] = std::move(item);
    }

    // Before `index`; an index outside 0 to size - 1 appends.
    void Insert(int index, T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        if (index >= 0 && index < size) {
            auto& b = *buffer;
            for (int i = size; i > index; --i) b[static_cast<size_t>(i)] = std::move(b[static_cast<size_t>(i - 1)]);
            b[static_cast<size_t>(index)] = std::move(item);
            ++size;
        } else {
            Add(std::move(item));
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        if (!buffer || size <= 0) return -1;
        for (int i = 0; i < size; ++i) {
            if ((*buffer)[static_cast<size_t>(i)] == item) return i;
        }
        return -1;
    }

    bool Remove(const T& item) {
        if (!buffer) return false;
        for (int i = 0; i < size; ++i) {
            if ((*buffer)[static_cast<size_t>(i)] == item) {
                RemoveSlot(i);
                return true;
            }
        }
        return false;
    }

    // Out-of-range indexes are ignored.
    void RemoveAt(int index) {
        if (buffer && index >= 0 && index < size) RemoveSlot(index);
    }

    // The last item, removed; the default value when the list is empty.
    T Pop() {
        if (!buffer || size == 0) return T{};
        --size;
        T item = std::move((*buffer)[static_cast<size_t>(size)]);
        (*buffer)[static_cast<size_t>(size)] = T{};
        return item;
    }

    // Trims the storage to `size` slots and answers it: the list's own storage,
    // not a copy, so later writes through the list land in it until a growth
    // replaces it. An empty list drops its storage and answers null.
    std::shared_ptr<Storage> ToArray() {
        Trim();
        return buffer;
    }

    // Stable exchange sort whose start moves up past the part already in order.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        const int max = size - 1;
        bool changed = true;
        while (changed && start < max) {
            changed = false;
            int nextStart = start;
            auto& b = *buffer;
            for (int i = start; i < max; ++i) {
                if (comparer(b[static_cast<size_t>(i)], b[static_cast<size_t>(i + 1)]) > 0) {
                    std::swap(b[static_cast<size_t>(i)], b[static_cast<size_t>(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    nextStart = i == 0 ? 0 : i - 1;
                }
            }
            start = nextStart;
        }
    }

private:
    T& Slot(int index) {
        if (!buffer || index < 0 || index >= Capacity()) {
            throw std::out_of_range("BetterList index " + std::to_string(index) + " outside a storage of " +
                                    std::to_string(Capacity()));
        }
        return (*buffer)[static_cast<size_t>(index)];
    }

    // Copies rather than moves the old storage: a caller may still hold it from ToArray.
    void AllocateMore() {
        const size_t capacity = buffer ? std::max<size_t>(buffer->size() * 2, 32) : 32;
        auto grown = std::make_shared<Storage>(capacity);
        if (buffer && size > 0) std::copy(buffer->begin(), buffer->end(), grown->begin());
        buffer = std::move(grown);
    }

    void Trim() {
        if (size <= 0) {
            buffer.reset();
            return;
        }
        if (size < Capacity()) {
            auto trimmed = std::make_shared<Storage>(buffer->begin(), buffer->begin() + size);
            buffer = std::move(trimmed);
        }
    }

    void RemoveSlot(int index) {
        auto& b = *buffer;
        --size;
        b[static_cast<size_t>(index)] = T{};
        for (int i = index; i < size; ++i) b[static_cast<size_t>(i)] = std::move(b[static_cast<size_t>(i + 1)]);
        b[static_cast<size_t>(size)] = T{};
    }
};

}  // namespace Pavane::Quillet::Base
