/*
 * Finds banned words by searching the UTF-16 form of a text for every word of two lists, the
 * parsed dictionary and the words handed to setPlatServerData. match and macthFilterString first
 * make sure the dictionary is loaded, then share forEachHit, which reports each hit's word, start
 * and length. One collects the hits, the other masks them.
 */
#include "tables/text/DataFilterModel.h"

#include "platform/core/Log.h"
#include "tables/text/CustomStringUtil.h"
#include "tables/text/Utf16.h"

namespace game {

void DataFilterModel::parseData() {
  std::optional<std::string> bytes;
  if (source_) bytes = source_();
  if (!bytes) {
    // loaded_ stays false on this path, so each later check asks the source again; the flag keeps
    // the warning to one.
    if (!warnedMissing_) {
      platform::log::warn("banned words: \"data_filter\" is not loaded; nothing is masked until it is");
      warnedMissing_ = true;
    }
    return;
  }
  parseData(*bytes);
}

void DataFilterModel::parseData(std::string_view text) {
  dictionary_.clear();
  size_t start = 0;
  // At start == size the last piece is empty and is dropped below; bar + 1 then ends the loop. "a|
  // b ||c" gives the words a, b and c.
  while (start <= text.size()) {
    size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    std::string word = CustomStringUtil::trim(text.substr(start, bar - start));
    if (!word.empty()) {
      std::u16string w16 = utf16::fromUtf8(word);
      // The stored text is converted back from UTF-16, so a word with invalid bytes is reported
      // with U+FFFD in their place. A repeated word keeps its first entry.
      dictionary_.emplace(std::move(w16), utf16::toUtf8(utf16::fromUtf8(word)));
    }
    start = bar + 1;
  }
  loaded_ = true;
}

void DataFilterModel::ensureLoaded() {
  if (!loaded_) parseData();
}

void DataFilterModel::setPlatServerData(std::vector<std::string> words) {
  platServerData_.clear();
  for (auto& w : words) {
    // An empty word would be found at every position and advance the scan by 0, so forEachHit
    // would never end.
    if (w.empty()) continue;
    std::u16string w16 = utf16::fromUtf8(w);
    platServerData_.emplace_back(std::move(w16), std::move(w));
  }
}

template <class F>
void DataFilterModel::forEachHit(const std::u16string& text, F&& f) const {
  auto scan = [&](const std::u16string& word, const std::string& utf8) {
    size_t pos = text.find(word);
    while (pos != std::u16string::npos) {
      f(utf8, pos, word.size());
      pos = text.find(word, pos + word.size());
    }
  };
  for (const auto& [w16, w8] : dictionary_) scan(w16, w8);
  for (const auto& [w16, w8] : platServerData_) scan(w16, w8);
}

std::vector<FilterHit> DataFilterModel::match(std::string_view text) {
  ensureLoaded();
  std::vector<FilterHit> hits;
  std::u16string t = utf16::fromUtf8(text);
  forEachHit(t, [&](const std::string& word, size_t index, size_t) { hits.push_back({word, index}); });
  return hits;
}

std::string DataFilterModel::macthFilterString(std::string_view text) {
  ensureLoaded();
  std::u16string t = utf16::fromUtf8(text);
  // Hits are marked here and written later, so masking one word can't hide another that overlaps
  // it: with "ab" and "bc", "abc" becomes "***".
  std::vector<bool> masked(t.size(), false);
  bool any = false;
  forEachHit(t, [&](const std::string&, size_t index, size_t length) {
    for (size_t i = index; i < index + length; ++i) masked[i] = true;
    any = true;
  });
  if (!any) return std::string(text);
  for (size_t i = 0; i < t.size(); ++i) {
    if (masked[i]) t[i] = u'*';
  }
  return utf16::toUtf8(t);
}

}  // namespace game
