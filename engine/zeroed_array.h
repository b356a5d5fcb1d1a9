// ZeroedArray is a fixed-size array of a trivial type whose every element
// starts as all-zero bytes, allocated with std::calloc: for a large array the
// system hands out pages it fills with zeros only when they are first
// touched, so a per-block table of which a one-shot lookup uses a dozen
// entries costs a dozen pages, not the whole table. The headword index keeps
// its per-block search state in two.
//
// Not thread-safe: a plain container.

#ifndef QUILLON_ENGINE_ZEROED_ARRAY_H_
#define QUILLON_ENGINE_ZEROED_ARRAY_H_

#include <cstddef>
#include <cstdlib>
#include <type_traits>

namespace quillon {

template <typename T>
class ZeroedArray {
  static_assert(std::is_trivially_copyable<T>::value, "elements are made of zero bytes");

 public:
  ZeroedArray() = default;
  ZeroedArray(const ZeroedArray&) = delete;
  ZeroedArray& operator=(const ZeroedArray&) = delete;
  ~ZeroedArray() { std::free(data_); }

  // n elements of zero bytes, in place of what was there. False, and empty,
  // when the memory cannot be had.
  bool Reset(size_t n) {
    std::free(data_);
    data_ = n > 0 ? static_cast<T*>(std::calloc(n, sizeof(T))) : nullptr;
    size_ = data_ != nullptr ? n : 0;
    return data_ != nullptr || n == 0;
  }
  void Clear() { Reset(0); }

  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  // REQUIRES: i < size().
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

 private:
  T* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_ZEROED_ARRAY_H_
