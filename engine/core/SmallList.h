#pragma once
// A list that keeps up to N values in place and only a longer one in a heap block: the
// copies an event dispatch or a frame entry takes of its handlers before it runs them, of
// which there are mostly one or two.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class SmallList {
public:
    // `expected` values are about to be added: more than N go to the heap at once.
    explicit SmallList(std::size_t expected) : heap_(expected > N) {
        if (heap_) many_.reserve(expected);
    }
    // The values are let go first to last, as a vector's are.
    ~SmallList() {
        for (std::size_t i = 0; i < size_; ++i) few_[i] = T{};
    }
    SmallList(const SmallList&) = delete;
    SmallList& operator=(const SmallList&) = delete;

    void push_back(T v) {
        if (!heap_ && size_ < N) {
            few_[size_++] = std::move(v);
            return;
        }
        if (!heap_) {  // more than were expected: the ones in place move out
            heap_ = true;
            for (std::size_t i = 0; i < size_; ++i) many_.push_back(std::move(few_[i]));
        }
        many_.push_back(std::move(v));
    }
    std::span<T> items() { return heap_ ? std::span<T>(many_) : std::span<T>(few_.data(), size_); }

private:
    std::array<T, N> few_;
    std::size_t size_ = 0;  // of few_
    bool heap_;
    std::vector<T> many_;
};

}  // namespace engine
