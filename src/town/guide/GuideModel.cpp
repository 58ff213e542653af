/*
 * Keeps the list of open guides and the record of finished ones, and announces changes by events.
 * context() has to run first, since updateGuide returns at once while there is no list. Opening,
 * closing and completing go through updateGuide, which edits the list, sorts it and dispatches
 * GUIDE_UPDATED; completing may also record an id and pass it to ProtocalGuide. Once allDone_ is
 * set, add() opens nothing and hasFinish() is true for any id.
 */
#include "town/guide/GuideModel.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "town/guide/ProtocalGuide.h"

namespace game {

namespace log = platform::log;
using platform::codec::Json;

// A missing flag and one holding something other than a boolean both read as false.
bool GuideEntry::flag(const char* name) const {
  auto it = flags.find(name);
  return it != flags.end() && it->is_boolean() && it->get<bool>();
}

void GuideEntry::setFlag(const char* name, bool value) { flags[name] = value; }

double GuideEntry::paramNumber(const char* name, double fallback) const {
  if (!INFOS) return fallback;
  auto it = INFOS->find(name);
  return it != INFOS->end() && it->is_number() ? it->get<double>() : fallback;
}

// The cast drops the fraction, so a stored 2.9 reads as 2.
int32_t GuideEntry::param(const char* name, int32_t fallback) const {
  return static_cast<int32_t>(paramNumber(name, fallback));
}

std::string GuideEntry::type() const {
  if (!INFOS) return {};
  auto it = INFOS->find("Type");
  return it != INFOS->end() && it->is_string() ? it->get<std::string>() : std::string();
}

GuideModel& GuideModel::getInstance() { return platform::Singleton<GuideModel>::getInstance(); }

std::vector<int32_t> GuideModel::parseIds(const std::string& text) {
  std::vector<int32_t> ids;
  size_t start = 0;
  // The round with start equal to the size sees an empty piece, so an empty text or a trailing
  // comma adds no id. "3,,12x" gives 3 and 12.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string piece = text.substr(start, comma - start);
    if (!piece.empty()) {
      // Leading digits only, as far as they fit in an id; anything else names no guide.
      size_t n = 0;
      while (n < piece.size() && n < 9 && piece[n] >= '0' && piece[n] <= '9') ++n;
      // At most nine digits reach atoi, so the largest value, 999999999, fits in int32_t.
      if (n > 0) ids.push_back(std::atoi(piece.substr(0, n).c_str()));
    }
    start = comma + 1;
  }
  return ids;
}

void GuideModel::context() {
  open_.emplace();
  const std::string text = PlayerCtrl::getInstance().playerData.Player_Guide.value_or("");
  if (text == ALL_DONE) {
    allDone_ = true;
    return;
  }
  allDone_ = false;
  for (int32_t id : parseIds(text)) finished_.push_back(id);
}

bool GuideModel::hasFinish(int32_t id) const {
  return allDone_ || std::find(finished_.begin(), finished_.end(), id) != finished_.end();
}

bool GuideModel::hasGuide(int32_t id) const {
  if (!open_) return false;
  return std::any_of(open_->begin(), open_->end(), [id](const GuideEntryPtr& e) { return e->id == id; });
}

const std::vector<GuideEntryPtr>& GuideModel::openGuides() const {
  static const std::vector<GuideEntryPtr> none;
  return open_ ? *open_ : none;
}

void GuideModel::add(int32_t id, std::optional<Json> params, std::optional<GuideProps> props) {
  if (allDone_) return;
  if (GameConfig::DEBUGGER) log::debug("【客户端】指引开启：{}", id);
  updateGuide(id, 1, std::move(params), props);
}

void GuideModel::updateGuide(int32_t id, int state, std::optional<Json> params, std::optional<GuideProps> props) {
  if (!open_) return;
  auto& list = *open_;
  auto it = std::find_if(list.begin(), list.end(), [id](const GuideEntryPtr& e) { return e->id == id; });
  if (state == 1) {
    GuideEntryPtr entry = it == list.end() ? nullptr : *it;
    if (!entry) {
      auto row = GuideInfo::getInstance().getGuide(id);
      if (!row) {
        log::info("指引配置不存在：{}", id);
      } else {
        entry = std::make_shared<GuideEntry>();
        entry->id = id;
        entry->addtime = platform::App::instance().clock().appMs();
        entry->INFOS = row;
        list.push_back(entry);
      }
    }
    // The row may be the table's own, so parameters are merged into a copy. For guide 2, a CardID
    // of 5 replaces 10204 while DeployIndex stays 1, and the table keeps 10204. Adding an already
    // open guide merges over its current values.
    if (entry && params && params->is_object()) {
      auto copy = std::make_shared<Json>(entry->INFOS ? *entry->INFOS : Json::object());
      for (const auto& [key, value] : params->items()) (*copy)[key] = value;
      entry->INFOS = copy;
    }
    if (entry && props) {
      if (props->priority) entry->priority = *props->priority;
      if (props->masterGuideID) entry->_masterGuideID = props->masterGuideID;
    }
  } else if (it != list.end()) {
    // This pointer keeps the entry alive past the erase; listeners of GUIDE_REMOVED get it when it
    // has already left the list.
    GuideEntryPtr entry = *it;
    list.erase(it);
    dispatchEventWith(GUIDE_REMOVED, false, entry);
  }
  sort();
  dispatchEventWith(GUIDE_UPDATED);
}

// Higher priority comes first, so -1 stands before -3; ties go to the earlier addtime, and equal
// times keep their order in the list.
void GuideModel::sort() {
  if (!open_) return;
  std::stable_sort(open_->begin(), open_->end(), [](const GuideEntryPtr& a, const GuideEntryPtr& b) {
    if (a->priority != b->priority) return a->priority > b->priority;
    return a->addtime < b->addtime;
  });
}

void GuideModel::removeGuide(const GuideEntryPtr& entry) {
  if (entry) updateGuide(entry->id, 0);
}

void GuideModel::completeGuide(const GuideEntryPtr& entry) {
  if (!entry) return;
  // An entry with a master is recorded under the master's id: entry 15 with master 3 closes 15 but
  // saves 3.
  const int32_t saveId = entry->_masterGuideID.value_or(entry->id);
  // Read before closing: a listener may drop the last reference to a copied row.
  bool clientOnly = false;
  if (entry->INFOS) {
    auto it = entry->INFOS->find("ClientOnly");
    clientOnly = it != entry->INFOS->end() && it->is_boolean() && it->get<bool>();
  }
  updateGuide(entry->id, 0);
  if (clientOnly) return;
  finished_.push_back(saveId);
  ProtocalGuide::getInstance().saveFinishGuide(saveId);
}

// Open entries go without a GUIDE_REMOVED each; listeners get a single GUIDE_UPDATED, after the
// list is empty and allDone_ is set.
void GuideModel::skipAll() {
  if (open_) open_->clear();
  allDone_ = true;
  ProtocalGuide::getInstance().saveAll(ALL_DONE);
  dispatchEventWith(GUIDE_UPDATED);
}

}  // namespace game
