#include "devserver/Accounts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "devserver/ChatWorld.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/GrowthWorld.h"
#include "devserver/ItemWorld.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace {

// Role names that a live server's word filter would refuse; matched anywhere, ASCII case ignored.
constexpr const char* kBannedWords[] = {"gm", "admin", "管理员", "客服", "系统", "官方", "fuck"};

constexpr size_t kMinNameBytes = 4;       // the role screen's own lower limit
constexpr size_t kMaxNameBytes = 24;      // eight characters of three bytes
constexpr int32_t kCampChoiceLevel = 10;  // the town offers the camp choice from this level
constexpr int32_t kStartCamp = 1;

bool validUtf8(std::string_view s) {
  static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t n = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
      n = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (s.size() - i <= n) return false;
    for (size_t k = 1; k <= n; ++k) {
      auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

std::string lowerAscii(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string Accounts::randomHex(size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes; ++i) {
    auto b = static_cast<unsigned>(random_() & 0xFF);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

Accounts::Account& Accounts::newAccount(const std::string& name, const std::string& passwordSha1) {
  Account& a = byName_[name];
  a.name = name;
  a.userId = std::to_string(nextUserId_++);
  a.passwordSha1 = passwordSha1;
  nameOfUser_[a.userId] = name;
  return a;
}

Accounts::Registered Accounts::registerAccount(const std::string& name, const std::string& passwordSha1) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    newAccount(name, passwordSha1);
    return Registered::Created;
  }
  return it->second.passwordSha1 == passwordSha1 ? Registered::Again : Registered::Taken;
}

std::optional<Accounts::Session> Accounts::login(const std::string& name, const std::string& passwordSha1) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byName_.find(name);
  Account* a = nullptr;
  if (it == byName_.end()) {
    a = &newAccount(name, passwordSha1);
  } else if (it->second.passwordSha1 == passwordSha1) {
    a = &it->second;
  } else {
    return std::nullopt;
  }
  a->session = randomHex(16);
  a->hash.clear();
  return Session{a->userId, a->session};
}

std::optional<std::string> Accounts::checkToken(const std::string& userId, const std::string& session) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto user = nameOfUser_.find(userId);
  if (user == nameOfUser_.end() || session.empty()) return std::nullopt;
  Account& a = byName_.at(user->second);
  if (a.session != session) return std::nullopt;
  // One hash per token check: a reconnection reuses it, a new sign-in replaces it.
  a.hash = randomHex(16);
  return a.hash;
}

bool Accounts::tokenHashMatches(const std::string& userId, const std::string& hash) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto user = nameOfUser_.find(userId);
  if (user == nameOfUser_.end() || hash.empty()) return false;
  return byName_.at(user->second).hash == hash;
}

std::optional<Role> Accounts::role(const std::string& user) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = roles_.find(user);
  if (it == roles_.end()) return std::nullopt;
  return it->second;
}

bool Accounts::actorExists(int32_t actorId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(roles_.begin(), roles_.end(), [&](const auto& r) { return r.second.actorId == actorId; });
}

std::optional<Role> Accounts::roleOfActor(int32_t actorId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [user, r] : roles_)
    if (r.actorId == actorId) return r;
  return std::nullopt;
}

Accounts::NameCheck Accounts::checkNameForm(const std::string& name) {
  if (name.size() < kMinNameBytes) return NameCheck::Short;
  if (name.size() > kMaxNameBytes) return NameCheck::Long;
  if (!validUtf8(name)) return NameCheck::Broken;
  for (char c : name)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return NameCheck::Broken;
  std::string lower = lowerAscii(name);
  for (const char* word : kBannedWords)
    if (lower.find(word) != std::string::npos) return NameCheck::Filtered;
  return NameCheck::Ok;
}

void Accounts::setNewRoleGuide(std::string progress) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleGuide_ = std::move(progress);
}

void Accounts::setNewRoleLevel(int32_t level) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleLevel_ = level;
}

void Accounts::setNewRoleCamp(std::optional<int32_t> camp) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleCamp_ = camp;
}

void Accounts::setNewRoleStamina(std::optional<int32_t> stamina) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleStamina_ = stamina;
}

void Accounts::setNewRoleCleared(int32_t stages) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleCleared_ = stages;
}

int32_t Accounts::newRoleCleared() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return newRoleCleared_;
}

void Accounts::setNewRoleFullBag(int32_t bagSize, int32_t fodderCardId) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleBagSize_ = bagSize;
  newRoleFodder_ = fodderCardId;
}

void Accounts::setNewRoleEvolvable(std::optional<Evolvable> evolvable) {
  std::lock_guard<std::mutex> lock(mutex_);
  newRoleEvolvable_ = std::move(evolvable);
}

bool Accounts::newRolesMeetTutorial() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return newRoleGuide_ != "allDone";
}

Accounts::Created Accounts::createRole(Role draft, const std::vector<int32_t>& starterCards, size_t team) {
  Created out;
  out.check = checkNameForm(draft.name);
  if (out.check != NameCheck::Ok) return out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [user, r] : roles_)
    if (r.name == draft.name) {
      out.check = NameCheck::Taken;
      return out;
    }
  draft.actorId = nextActorId_++;
  draft.guide = newRoleGuide_;
  draft.level = std::max(draft.level, newRoleLevel_);
  // Past the level the town asks for a camp, a role has chosen one; left without, it would be asked on every entry.
  if (newRoleCamp_)
    draft.camp = *newRoleCamp_;
  else if (draft.camp == 0 && draft.level >= kCampChoiceLevel)
    draft.camp = kStartCamp;
  if (newRoleStamina_) draft.stamina = *newRoleStamina_;
  draft.cards.clear();
  static constexpr int32_t kPositions[] = {4, 3, 5};
  for (size_t i = 0; i < starterCards.size(); ++i) {
    OwnedCard c;
    c.guid = nextCardGuid_++;
    c.cardId = starterCards[i];
    c.formationPos = i < std::min(team, std::size(kPositions)) ? kPositions[i] : -1;
    draft.cards.push_back(c);
  }
  applyGrowthOptions(draft);
  applyVeteranPreset(draft);
  out.role = draft;
  roles_[draft.user] = std::move(draft);
  return out;
}

void Accounts::applyVeteranPreset(Role& draft) {
  auto name = nameOfUser_.find(draft.user);
  if (name == nameOfUser_.end()) return;
  if (chatworld::hasRights(name->second)) draft.right = chatworld::kRights;
  if (!growthworld::isVeteran(name->second)) return;
  growthworld::veteran(draft, [this] { return nextCardGuid_++; });
  if (growthworld::isSkillVeteran(name->second)) growthworld::skillVeteran(draft, [this] { return nextCardGuid_++; });
  equipmentworld::veteran(draft);
  itemworld::veteran(draft);
}

void Accounts::applyGrowthOptions(Role& draft) {
  if (newRoleEvolvable_) {
    const auto& e = *newRoleEvolvable_;
    auto card =
        std::find_if(draft.cards.begin(), draft.cards.end(), [&](const OwnedCard& c) { return c.cardId == e.cardId; });
    if (card != draft.cards.end()) {
      card->level = std::max(card->level, e.level);
      draft.gold = std::max(draft.gold, e.gold);
      for (const auto& [id, n] : e.items) {
        auto held =
            std::find_if(draft.items.begin(), draft.items.end(), [id = id](const auto& i) { return i.first == id; });
        if (held == draft.items.end())
          draft.items.emplace_back(id, n);
        else
          held->second = std::max(held->second, n);
      }
    }
  }
  if (newRoleFodder_ != 0)
    while (draft.cards.size() < static_cast<size_t>(std::max(newRoleBagSize_, 0))) {
      OwnedCard c;
      c.guid = nextCardGuid_++;
      c.cardId = newRoleFodder_;
      draft.cards.push_back(c);
    }
}

void Accounts::update(const Role& role) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = roles_.find(role.user);
  if (it != roles_.end()) it->second = role;
}

size_t Accounts::accountCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return byName_.size();
}

size_t Accounts::roleCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return roles_.size();
}

int32_t bagSizeAt(const PackData& pack, int32_t level) {
  auto tables = growthworld::tablesOf(pack);
  if (!tables || !tables->isCsvInit()) return 0;
  auto row = tables->expCsv().getRecord(level);
  return row ? row->getInt32("Csv_BagSize") : 0;
}

std::optional<Accounts::Evolvable> evolvablePreset(const PackData& pack) {
  auto tables = growthworld::tablesOf(pack);
  if (!tables || !tables->isCsvInit()) return std::nullopt;
  for (const auto& stats : pack.tutorialCards) {
    auto row = tables->cardCsv().getRecord(stats.id);
    if (!row || row->getInt32("Csv_Quality") != 2 || row->getInt32("Csv_Type") != 0 ||
        row->getInt32("Csv_EvolveCardId") == 0)
      continue;
    Accounts::Evolvable e;
    e.cardId = stats.id;
    e.level = row->getInt32("Csv_Level");
    e.gold = row->getInt32("Csv_EvolveNeedGold");
    const auto list = row->getList("Csv_EvolveNeedItemList");
    for (size_t i = 0; i + 1 < list.size(); i += 2)
      e.items.emplace_back(std::atoi(std::string(list[i]).c_str()), std::atoi(std::string(list[i + 1]).c_str()));
    return e;
  }
  return std::nullopt;
}

}  // namespace devserver
