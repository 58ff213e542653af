#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/core/EventDispatcher.h"
#include "town/guide/GuideInfo.h"

namespace game {

// One open guide. `INFOS` is the table row, or a copy of it with the opening parameters written over it.
// `flags` holds the steps' own marks ("__showtalk1" ...), which nothing saves.
struct GuideEntry {
  int32_t id = 0;
  int32_t priority = 0;
  int64_t addtime = 0;
  GuideInfo::Row INFOS;
  std::optional<int32_t> _masterGuideID;
  platform::codec::Json flags = platform::codec::Json::object();

  bool flag(const char* name) const;
  void setFlag(const char* name, bool value = true);
  // An integer row parameter, or fallback when the row lacks it.
  int32_t param(const char* name, int32_t fallback = 0) const;
  double paramNumber(const char* name, double fallback = 0) const;
  std::string type() const;
};
using GuideEntryPtr = std::shared_ptr<GuideEntry>;

// What an opener writes onto the entry itself.
struct GuideProps {
  std::optional<int32_t> priority;
  std::optional<int32_t> masterGuideID;
};

// The open guides, kept in the order the engine runs them, and the finished ids. The open list exists from the
// first context() on; until then nothing opens.
class GuideModel : public platform::EventDispatcher {
 public:
  static constexpr const char* GUIDE_REMOVED = "guide_removed";
  static constexpr const char* GUIDE_UPDATED = "guide_updated";
  static constexpr const char* ALL_DONE = "allDone";

  static GuideModel& getInstance();

  // Starts an empty open list and reads the progress text of the player record.
  void context();
  bool hasFinish(int32_t id) const;
  bool hasGuide(int32_t id) const;
  void add(int32_t id, std::optional<platform::codec::Json> params = std::nullopt,
           std::optional<GuideProps> props = std::nullopt);
  // State 1 opens, any other closes.
  void updateGuide(int32_t id, int state, std::optional<platform::codec::Json> params = std::nullopt,
                   std::optional<GuideProps> props = std::nullopt);
  void removeGuide(const GuideEntryPtr& entry);
  void completeGuide(const GuideEntryPtr& entry);
  void skipAll();

  // Empty until the first context().
  const std::vector<GuideEntryPtr>& openGuides() const;
  bool hasOpenList() const { return open_.has_value(); }
  const std::vector<int32_t>& finishedIds() const { return finished_; }
  bool allDone() const { return allDone_; }

  // The ids of a progress text, in order; pieces without leading digits are passed over.
  static std::vector<int32_t> parseIds(const std::string& text);

 private:
  void sort();
  std::optional<std::vector<GuideEntryPtr>> open_;
  std::vector<int32_t> finished_;
  bool allDone_ = false;
};

}  // namespace game
