#pragma once
// The bytes of a picture: a byte vector whose new bytes are zero, like std::vector<uint8_t>, but whose zeros come
// from the allocator where it can (calloc). A large blank picture that other pictures are later copied into (a
// page of tiles) can ask for its zeros as a fresh mapping: the pages nothing is drawn on are then never touched.
//   PixelBytes page;
//   page.assignZeroPages(512 * 1024 * 4);  // all zero, nothing written
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace platform::media {

class PixelBytes {
 public:
  using value_type = uint8_t;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = uint8_t&;
  using const_reference = const uint8_t&;
  using pointer = uint8_t*;
  using const_pointer = const uint8_t*;
  using iterator = uint8_t*;
  using const_iterator = const uint8_t*;

  PixelBytes() = default;
  explicit PixelBytes(size_t n) { resize(n); }
  PixelBytes(size_t n, uint8_t value) { assign(n, value); }
  PixelBytes(std::initializer_list<uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
  template <class It, class = std::enable_if_t<!std::is_integral_v<It>>>
  PixelBytes(It first, It last) {
    assign(first, last);
  }
  PixelBytes(const PixelBytes& other) { assign(other.begin(), other.end()); }
  PixelBytes(PixelBytes&& other) noexcept
      : data_(other.data_),
        size_(other.size_),
        capacity_(other.capacity_),
        mapping_(std::move(other.mapping_)) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  PixelBytes& operator=(const PixelBytes& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  PixelBytes& operator=(PixelBytes&& other) noexcept {
    if (this != &other) {
      release();
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      mapping_ = std::move(other.mapping_);
      other.data_ = nullptr;
      other.size_ = other.capacity_ = 0;
    }
    return *this;
  }
  PixelBytes& operator=(std::initializer_list<uint8_t> bytes) {
    assign(bytes.begin(), bytes.end());
    return *this;
  }
  ~PixelBytes() { release(); }

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  // The bytes are a mapping of their own (assignZeroPages), page-aligned.
  bool mapped() const { return mapping_ != nullptr; }
  // A share of that mapping: it stays mapped while a share lives, also once these bytes have let it go or moved to
  // other storage. Empty when the bytes are not mapped.
  std::shared_ptr<const void> share() const { return mapping_; }
  bool empty() const { return size_ == 0; }
  uint8_t& operator[](size_t i) { return data_[i]; }
  const uint8_t& operator[](size_t i) const { return data_[i]; }
  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }

  void reserve(size_t n) {
    if (n > capacity_) reallocate(n, false);
  }
  // New bytes are zero.
  void resize(size_t n) {
    if (n > capacity_) {
      reallocate(n, true);
    } else if (n > size_) {
      std::memset(data_ + size_, 0, n - size_);
    }
    size_ = n;
  }
  void resize(size_t n, uint8_t value) {
    const size_t old = size_;
    if (value == 0 || n <= old) return resize(n);
    reserve(n);
    std::memset(data_ + old, value, n - old);
    size_ = n;
  }
  void assign(size_t n, uint8_t value) {
    if (value == 0 && n > capacity_) {
      release();
      size_ = 0;
      resize(n);
      return;
    }
    reserve(n);
    if (n) std::memset(data_, value, n);
    size_ = n;
  }
  // n zero bytes in a block of their own; a large one mapped from the system, so that a page is touched only
  // once something is written there. For a blank picture that is mostly left blank.
  void assignZeroPages(size_t n) {
    release();
    size_ = 0;
    if (n) reallocate(n, true, n >= kMapFrom);
    size_ = n;
  }
  template <class It, class = std::enable_if_t<!std::is_integral_v<It>>>
  void assign(It first, It last) {
    size_ = 0;
    insert(end(), first, last);
  }
  template <class It, class = std::enable_if_t<!std::is_integral_v<It>>>
  iterator insert(const_iterator pos, It first, It last) {
    const size_t at = static_cast<size_t>(pos - data_);
    const auto count = static_cast<size_t>(std::distance(first, last));
    if (size_ + count > capacity_) reallocate(std::max(size_ + count, capacity_ * 2), false);
    if (at < size_) std::memmove(data_ + at + count, data_ + at, size_ - at);
    std::copy(first, last, data_ + at);
    size_ += count;
    return data_ + at;
  }
  void clear() { size_ = 0; }
  void shrink_to_fit() {
    if (size_ == capacity_) return;
    if (size_ == 0) {
      release();
      return;
    }
    reallocate(size_, false);
  }

  friend bool operator==(const PixelBytes& a, const PixelBytes& b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
  }
  friend bool operator==(const PixelBytes& a, const std::vector<uint8_t>& b) {
    return a.size_ == b.size() && (a.size_ == 0 || std::memcmp(a.data_, b.data(), a.size_) == 0);
  }

 private:
  // Zero pages from this size up are mapped; below it a mapping's own pages would cost more than clearing.
  static constexpr size_t kMapFrom = size_t{256} << 10;

  // Room for n bytes, the current ones kept; a zeroed block when the bytes past them must read as zero.
  void reallocate(size_t n, bool zeroed, bool map = false) {
    uint8_t* fresh = nullptr;
    std::shared_ptr<void> mapping;
    if (map) {
      void* m = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (m != MAP_FAILED) {
        fresh = static_cast<uint8_t*>(m);
        mapping.reset(m, [n](void* p) { ::munmap(p, n); });
      }
    }
    if (!fresh) fresh = static_cast<uint8_t*>(zeroed ? std::calloc(n, 1) : std::malloc(n));
    if (!fresh) throw std::bad_alloc();
    if (size_) std::memcpy(fresh, data_, size_);
    release();
    data_ = fresh;
    capacity_ = n;
    mapping_ = std::move(mapping);
  }
  void release() {
    if (mapping_)
      mapping_.reset();  // unmapped once no share of it is left
    else
      std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
  }

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  std::shared_ptr<void> mapping_;  // owns the bytes when they are a mapping
};

}  // namespace platform::media
