/*
 * Judges text by adding the points of the patterns it matches, with 1 as the limit, and by the
 * banned words of DataFilterModel. The constructor copies the pattern lists and compiles them
 * once; both checks then reuse the compiled forms. chatfilter masks the message before scoring it,
 * while customFilter scores the name as given and then refuses it on any banned word.
 */
#include "tables/text/InputFilter.h"

#include <re2/re2.h>

#include "platform/core/Log.h"
#include "tables/text/DataFilterModel.h"

namespace game {

namespace {

const std::vector<FilterReg> kChatRegs = {
    {"元.*宝", 0.5},   {"金.*币", 0.5},  {"金.*铢", 0.5},     {"出.*售", 0.5}, {"销.*售", 1},       {"经.*销", 1},
    {"诚.*信", 0.8},   {"商.*人", 0.5},  {"代.*理", 0.8},     {"信.*誉", 0.5}, {"购.*买", 0.5},     {"联.*系", 0.5},
    {"货.*到", 0.8},   {"付.*款", 0.8},  {"热.*线", 0.5},     {"特.*价", 0.5}, {"认.*准", 0.5},     {"安全交易", 0.5},
    {"交易安全", 0.5}, {"=.*?RMB", 0.8}, {"=.*?元", 0.8},     {"=.*?￥", 0.8}, {"=.*?人民币", 0.8}, {"RMB.*?=", 0.8},
    {"元.*?=", 0.8},   {"￥.*?=", 0.8},  {"人民币.*?=", 0.8},
};

// Each pattern carries a full point, so one match refuses a name. The bounded gaps count
// characters, not bytes: the first allows up to nine between its two ends.
const std::vector<FilterReg> kNameRegs = {
    {"系.{0,9}统", 1}, {"G.{0,13}M", 1}, {"客.{0,9}服", 1}, {"官.{0,9}方", 1}, {"管.{0,6}理.{0,6}员", 1},
};

}  // namespace

InputFilter::InputFilter() : chatRegArray_(kChatRegs) {
  customRegArray_ = kChatRegs;
  customRegArray_.insert(customRegArray_.end(), kNameRegs.begin(), kNameRegs.end());
  chatRes_ = compile(chatRegArray_);
  customRes_ = compile(customRegArray_);
}

InputFilter::~InputFilter() = default;

std::vector<InputFilter::Compiled> InputFilter::compile(const std::vector<FilterReg>& regs) {
  RE2::Options options;
  options.set_case_sensitive(false);
  options.set_log_errors(false);
  std::vector<Compiled> out;
  for (const auto& r : regs) {
    auto re = std::make_unique<RE2>(r.reg, options);
    if (!re->ok()) {
      platform::log::error("input filter: pattern \"{}\" does not compile: {}", r.reg, re->error());
      // A pattern that fails to compile adds no points, and the others still work; the arrays
      // returned by the accessors keep it.
      continue;
    }
    out.push_back({std::move(re), r.point});
  }
  return out;
}

double InputFilter::score(const std::vector<Compiled>& regs, std::string_view text) {
  double sum = 0;
  for (const auto& r : regs) {
    // A pattern counts once however often it occurs in the text.
    if (RE2::PartialMatch(text, *r.re)) sum += r.point;
  }
  return sum;
}

ChatFilterResult InputFilter::chatfilter(std::string_view message) {
  if (!filter) return {std::string(message), true};
  ChatFilterResult result;
  result.message = DataFilterModel::getInstance().macthFilterString(message);
  // Masked characters can no longer complete a pattern. A text with both "元宝" and "出售" scores 0.5
  // + 0.5 = 1 and can't be sent; either alone can.
  result.canSend = score(chatRes_, result.message) < 1;
  return result;
}

bool InputFilter::customFilter(std::string_view name) {
  if (score(customRes_, name) >= 1) return false;
  return DataFilterModel::getInstance().match(name).empty();
}

}  // namespace game
