#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"

namespace re2 {
class RE2;
}

namespace game {

// A weighted pattern of the chat and name checks.
struct FilterReg {
  std::string reg;
  double point = 0;
};

struct ChatFilterResult {
  std::string message;  // the text with banned words masked
  bool canSend = true;
};

// Screens what players write: chat lines (banned words masked, trade spam refused) and names (spam,
// official titles and banned words refused). Patterns match case-insensitively anywhere in the text.
class InputFilter {
 public:
  static InputFilter& getInstance() { return platform::Singleton<InputFilter>::getInstance(); }
  ~InputFilter();

  ChatFilterResult chatfilter(std::string_view message);
  // True when the name is acceptable.
  bool customFilter(std::string_view name);

  // The 27 chat patterns, and the 32 name patterns (the chat patterns followed by 5 of official titles).
  const std::vector<FilterReg>& chatRegArray() const { return chatRegArray_; }
  const std::vector<FilterReg>& customRegArray() const { return customRegArray_; }

  // While off, chatfilter passes every text unchanged; the name check ignores it.
  bool filter = true;

 private:
  friend class platform::Singleton<InputFilter>;
  InputFilter();

  struct Compiled {
    std::unique_ptr<re2::RE2> re;
    double point = 0;
  };
  static std::vector<Compiled> compile(const std::vector<FilterReg>& regs);
  static double score(const std::vector<Compiled>& regs, std::string_view text);

  std::vector<FilterReg> chatRegArray_;
  std::vector<FilterReg> customRegArray_;
  std::vector<Compiled> chatRes_;
  std::vector<Compiled> customRes_;
};

}  // namespace game
