#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A row key given as a number or as text. Keys match by their decimal text, so 1001 and "1001" are the
// same key; whole numbers from 0 to 4294967294 are list positions, everything else a text key.
// A key made from text refers to that text: it is meant to be passed to a lookup, not kept.
class CsvKey {
 public:
  static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

  template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>)
      CsvKey(T v) {  // NOLINT: implicit on purpose, keys are passed as plain numbers
    if constexpr (std::is_signed_v<T>) {
      if (v < 0) {
        own(std::to_string(static_cast<int64_t>(v)));
        return;
      }
    }
    if (static_cast<uint64_t>(v) < kNoIndex) {
      index_ = static_cast<uint32_t>(v);
    } else {
      own(std::to_string(static_cast<uint64_t>(v)));
    }
  }
  CsvKey(double v);                                        // NOLINT
  CsvKey(std::string_view text) { setText(text); }         // NOLINT
  CsvKey(const std::string& text) { setText(text); }       // NOLINT
  CsvKey(const char* text) { setText(text ? text : ""); }  // NOLINT
  CsvKey(const CsvKey& other) { *this = other; }
  CsvKey& operator=(const CsvKey& other);

  // The list position a text names (canonical decimal below kNoIndex), or kNoIndex.
  static uint32_t indexOf(std::string_view text);

  bool isIndex() const { return index_ != kNoIndex; }
  uint32_t index() const { return index_; }
  // The decimal text of the key.
  std::string text() const { return isIndex() ? std::to_string(index_) : std::string(text_); }
  // The text of a key that is no list position.
  std::string_view textKey() const { return text_; }
  // -1 as a number, or as text that reads as -1, never names a row.
  bool isMinusOne() const { return minusOne_; }

 private:
  void setText(std::string_view text);
  void own(std::string text);
  uint32_t index_ = kNoIndex;
  std::string_view text_;
  std::string owned_;  // the text of a key made from a number
  bool minusOne_ = false;
};

}  // namespace game
