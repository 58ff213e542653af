#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"

namespace game {

// One occurrence of a banned word: the word and where it starts, in UTF-16 code units.
struct FilterHit {
  std::string text;
  size_t index = 0;
};

// The banned words: the packaged list "res/xml/data_filter.xml" (UTF-8 words separated by "|", registered
// as "data_filter"), loaded on first use, plus an optional second list. Matching is exact, case-sensitive.
class DataFilterModel {
 public:
  // Gives the bytes of "data_filter" from the resources, or nullopt while they are not there.
  using Source = std::function<std::optional<std::string>()>;

  static DataFilterModel& getInstance() { return platform::Singleton<DataFilterModel>::getInstance(); }

  void setDataSource(Source source) { source_ = std::move(source); }
  // Builds the word set from the source's bytes; a later call replaces the set.
  void parseData();
  void parseData(std::string_view text);
  bool loaded() const { return loaded_; }
  size_t wordCount() const { return dictionary_.size(); }

  // Every hit of every word; hits of one word never overlap each other.
  std::vector<FilterHit> match(std::string_view text);
  // The text with "*" over every hit, one per UTF-16 code unit; every other character unchanged.
  std::string macthFilterString(std::string_view text);
  void setPlatServerData(std::vector<std::string> words);

 private:
  friend class platform::Singleton<DataFilterModel>;
  DataFilterModel() = default;

  void ensureLoaded();
  template <class F>
  void forEachHit(const std::u16string& text, F&& f) const;

  Source source_;
  bool loaded_ = false;
  bool warnedMissing_ = false;
  // UTF-16 form of each word, with its UTF-8 form for the hits.
  std::map<std::u16string, std::string> dictionary_;
  std::vector<std::pair<std::u16string, std::string>> platServerData_;
};

}  // namespace game
