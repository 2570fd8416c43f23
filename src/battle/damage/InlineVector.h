#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace battle {

// A vector that holds its first N elements inside itself and goes to the
// heap only past them, so a hit with few records allocates nothing. The
// elements stay contiguous in the order added, as in std::vector: erase
// moves the later ones down and clear keeps the capacity. A moved-from
// vector is empty.
template <class T, std::size_t N>
class InlineVector {
    static_assert(N > 0, "an inline vector holds at least one element inside");

public:
    InlineVector() noexcept = default;
    // An empty list, the common case of a hit's lists, copies and moves as
    // nothing.
    InlineVector(const InlineVector& other) {
        if (!other.empty()) CopyFrom(other);
    }
    InlineVector(InlineVector&& other) noexcept {
        if (!other.empty() || other.spilled()) TakeFrom(other);
    }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            clear();
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~InlineVector() {
        std::destroy(begin(), end());
        if (spilled()) std::allocator<T>().deallocate(data_, capacity_);
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    // Whether the elements sit in the heap (more than N were held at once).
    bool spilled() const noexcept { return data_ != Inline(); }

    T& operator[](std::size_t index) noexcept { return data_[index]; }
    const T& operator[](std::size_t index) const noexcept { return data_[index]; }
    T& back() noexcept { return data_[size_ - 1]; }
    const T& back() const noexcept { return data_[size_ - 1]; }
    T* begin() noexcept { return data_; }
    T* end() noexcept { return data_ + size_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // Made before growing: the arguments may name an element.
            T value(std::forward<Args>(args)...);
            Grow(size_ == 0 ? N : size_ * 2);
            return *::new (static_cast<void*>(data_ + size_++)) T(std::move(value));
        }
        return *::new (static_cast<void*>(data_ + size_++)) T(std::forward<Args>(args)...);
    }

    // As std::vector::erase of one element.
    T* erase(T* position) {
        std::move(position + 1, end(), position);
        data_[--size_].~T();
        return position;
    }

    void clear() noexcept {
        std::destroy(begin(), end());
        size_ = 0;
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    T* Inline() noexcept { return std::launder(reinterpret_cast<T*>(inline_)); }
    const T* Inline() const noexcept { return std::launder(reinterpret_cast<const T*>(inline_)); }

    void Grow(std::size_t capacity) {
        T* fresh = std::allocator<T>().allocate(capacity);
        std::uninitialized_move(begin(), end(), fresh);
        std::destroy(begin(), end());
        Release();
        data_ = fresh;
        capacity_ = capacity;
    }

    // Back to the inline storage; the elements must be gone.
    void Release() noexcept {
        if (spilled()) std::allocator<T>().deallocate(data_, capacity_);
        data_ = Inline();
        capacity_ = N;
    }

    // Into an empty vector.
    void CopyFrom(const InlineVector& other) {
        if (other.size_ > capacity_) Grow(other.size_);
        std::uninitialized_copy(other.begin(), other.end(), data_);
        size_ = other.size_;
    }

    // Into an empty vector on its inline storage; leaves the other empty.
    void TakeFrom(InlineVector& other) noexcept {
        if (other.spilled()) {
            data_ = other.data_;
            capacity_ = other.capacity_;
            size_ = other.size_;
            other.data_ = other.Inline();
            other.capacity_ = N;
        } else {
            std::uninitialized_move(other.begin(), other.end(), data_);
            std::destroy(other.begin(), other.end());
            size_ = other.size_;
        }
        other.size_ = 0;
    }

    alignas(T) std::byte inline_[N * sizeof(T)];
    T* data_ = Inline();
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

}  // namespace battle
