/*
 * Keeps the elements in a vector of optionals used as a ring. _head marks the oldest, _tail the
 * next free slot, and _size tells a full buffer from an empty one, as _head equals _tail in both.
 * Slots outside the queue hold no value. Changes raise _version, by which enumerators notice that
 * they are out of date.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/log.h"

/// A first-in first-out queue on a circular buffer, whose newest element can be looked at too. For one thread.
template <class T>
class ViewsQueue {
public:
    /// Walks the queue from its oldest element. It fails once the queue has been changed.
    class Enumerator {
    public:
        explicit Enumerator(const ViewsQueue& queue) : _queue(&queue), _version(queue._version) {}

        bool MoveNext() {
            CheckVersion();
            // Finished is final until Reset, so further calls keep returning false. In an empty
            // queue the first step goes from -1 to 0, which equals _size, and finishes at once.
            if (_index != Finished && ++_index == _queue->_size) _index = Finished;
            return _index != Finished;
        }

        const T& Current() const {
            if (_index == NotStarted) throw std::logic_error("Enumeration has not started. Call MoveNext.");
            if (_index == Finished) throw std::logic_error("Enumeration already finished.");
            CheckVersion();
            return _queue->At(_index);
        }

        void Reset() {
            CheckVersion();
            _index = NotStarted;
        }

    private:
        static constexpr int NotStarted = -1;
        static constexpr int Finished = -2;

        void CheckVersion() const {
            if (_version != _queue->_version) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute.");
            }
        }

        // Not owned: the queue must outlive its enumerators.
        const ViewsQueue* _queue;
        unsigned _version;
        int _index = NotStarted;
    };

    static constexpr bool IsSynchronized = false;

    ViewsQueue() = default;

    explicit ViewsQueue(int capacity) {
        if (capacity < 0) throw std::out_of_range("Non-negative number required.");
        _array.resize(capacity);
    }

    // The buffer starts exactly full, so _tail stays 0 like _head, and the next Enqueue grows it
    // first.
    explicit ViewsQueue(std::span<const T> collection)
        : _array(collection.begin(), collection.end()), _size(static_cast<int>(collection.size())) {}

    int Count() const { return _size; }
    int Capacity() const { return static_cast<int>(_array.size()); }

    void Enqueue(T item) {
        // Doubles the buffer, but adds at least four slots: 0 grows to 4, 3 to 7 and 10 to 20.
        // This must precede the write, since in a full buffer _tail points at the oldest element.
        if (_size == Capacity()) SetCapacity(std::max(2 * _size, _size + MinimumGrowth));
        _array[_tail] = std::move(item);
        _tail = GetRelativeIndex(_tail + 1);
        ++_size;
        ++_version;
    }

    T Dequeue() { return Required(TryDequeue()); }

    std::optional<T> TryDequeue() {
        // Returns before _version changes, so a failed attempt leaves enumerators valid.
        if (_size == 0) return std::nullopt;
        // The slot must be emptied, not just passed over, because Contains searches the free slots
        // too.
        std::optional<T> oldest = std::exchange(_array[_head], std::nullopt);
        _head = GetRelativeIndex(_head + 1);
        --_size;
        ++_version;
        return oldest;
    }

    T Peek() const { return Required(TryPeek()); }
    T Peek(T defaultValue) const { return _size > 0 ? At(0) : defaultValue; }
    std::optional<T> TryPeek() const { return TryAt(0); }

    /// The element `offset` places after the oldest.
    std::optional<T> TryPeek(int offset) const {
        if (_size > 0) Platform::Log::Error("head {} tail {} idx {}", _head, _tail, GetRelativeIndex(_head + offset));
        return TryAt(offset);
    }

    T PeekLast() const { return Required(TryAt(_size - 1)); }
    T PeekLast(T defaultValue) const { return _size > 0 ? At(_size - 1) : defaultValue; }

    /// An index wrapped around the buffer.
    int GetRelativeIndex(int index) const { return _array.empty() ? 0 : index % Capacity(); }

    // Searches the whole buffer, which works because an empty slot doesn't equal any item.
    bool Contains(const T& item) const { return std::ranges::find(_array, std::optional(item)) != _array.end(); }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        for (int offset = 0; offset < _size; ++offset) items.push_back(At(offset));
        return items;
    }

    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || index > std::ssize(array)) {
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        if (std::ssize(array) - index < _size) {
            throw std::invalid_argument(
                "Offset and length were out of bounds for the array or count is greater than the number of elements "
                "from index to the end of the source collection.");
        }
        std::ranges::copy(ToArray(), array.begin() + index);
    }

    void Clear() {
        std::ranges::fill(_array, std::nullopt);
        _head = _tail = _size = 0;
        ++_version;
    }

    /// Shrinks a buffer that is less than nine tenths full.
    void TrimExcess() {
        // Integer division rounds the limit down: for a capacity of 4 it is 3, so three elements
        // leave the buffer alone, while two shrink it to 2.
        if (_size < Capacity() * 9 / 10) SetCapacity(_size);
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

private:
    static constexpr int MinimumGrowth = 4;

    static T Required(std::optional<T> item) {
        if (!item) throw std::logic_error("Queue empty.");
        return std::move(*item);
    }

    // Unchecked: offset must lie between 0 and _size - 1, or the slot may be empty.
    const T& At(int offset) const { return *_array[GetRelativeIndex(_head + offset)]; }
    std::optional<T> TryAt(int offset) const {
        // PeekLast passes -1 for an empty queue, which the lower bound turns into no value.
        return offset >= 0 && offset < _size ? std::optional(At(offset)) : std::nullopt;
    }

    // The rotation brings the oldest element to slot 0 before the resize; otherwise new slots
    // would split a run that wraps. Full slots [c, d, a, b] with _head 2 become [a, b, c, d], and
    // growing to 8 then puts _tail at 4. The capacity must be at least _size, or the newest
    // elements are cut off.
    void SetCapacity(int capacity) {
        std::ranges::rotate(_array, _array.begin() + _head);
        _array.resize(capacity);
        _head = 0;
        // Wraps to 0 when the new capacity equals _size.
        _tail = GetRelativeIndex(_size);
        ++_version;
    }

    std::vector<std::optional<T>> _array;
    int _head = 0;  // the oldest element
    int _tail = 0;  // where the next one goes
    int _size = 0;
    unsigned _version = 0;
};
