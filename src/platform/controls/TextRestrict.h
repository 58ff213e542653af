#pragma once
// Which characters a text input accepts. The pattern lists characters and ranges ("0-9a-zA-Z"); a "^" switches
// the following entries to excluded ones (a pattern that starts with "^" accepts everything else), a second "^"
// back to included; "\" takes the next character literally ("\-", "\^", "\\"). An empty pattern accepts
// everything.
//   TextRestrict r("0-9");  r.allows(U'5');  r.filter(U"a1b2") == U"12"
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextRestrict {
 public:
  TextRestrict() = default;
  explicit TextRestrict(std::string_view utf8Pattern);

  bool acceptsAll() const { return rules_.empty(); }
  bool allows(char32_t c) const;
  std::u32string filter(std::u32string_view text) const;
  const std::string& pattern() const { return pattern_; }

 private:
  struct Rule {
    char32_t from, to;
    bool include;
  };
  std::string pattern_;
  std::vector<Rule> rules_;
  bool defaultAllow_ = true;
};

}  // namespace platform
