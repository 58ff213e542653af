#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/FightBuilder.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace devserver {

// One campaign stage or tower floor of a connection, fought wave by wave as the client asks: every wave is
// built when its request (141, 161) comes, from the role's formation as it stands then (a card moved between
// waves fights from its new place) and the HP its cards kept. A card that fell stays off the field unless it
// is revived for gold (303) in the rest before the next wave.
class WaveFight {
 public:
  // A team whose standing cards have less than a fifth of a wave's fight power loses that wave.
  static constexpr int32_t kOutmatched = 5;

  struct Wave {
    int32_t kind = 0;     // 0 campaign, 2 tower
    int32_t stageId = 0;  // kind 0: the stage
    std::vector<int32_t> enemies;
    bool last = false;
    int32_t falls = 0;        // cards of the role that fall although the wave is won
    FightBuilder::Loot loot;  // the fight's loot, sent after its last wave when it is won
  };

  // A fight of `target` (a stage or floor id) begins; nothing of an earlier one is kept.
  void begin(int32_t target);
  void end() { running_ = false; }
  bool running() const { return running_; }
  bool runs(int32_t target) const { return running_ && target_ == target; }
  // A wave was sent and its playback has not ended (142, 162).
  bool playing() const { return playing_; }
  // The rest between two waves: the wave before was won and one is still to come.
  bool resting() const { return running_ && !playing_ && !lost_ && !over_; }
  bool lost() const { return lost_; }
  size_t sent() const { return sent_; }
  // Won without a card of the role falling: the result level of a perfect win.
  int32_t resultLevel() const { return lost_ ? 0 : fell_ ? 1 : 2; }

  // The next wave's report (145) against the role as it stands; the wave's outcome is decided here.
  std::optional<Bytes> wave(const Role& role, const PackData& pack, Wave w, std::string& problem);
  // The playback of the wave sent has ended: true when the fight is over (the last wave, or a lost one).
  bool finished();
  // The loot of the fight (149), right after its last wave.
  const Bytes& loot() const { return loot_; }

  // A revive of a fallen card of the role during the rest (303): the gold it costs is charged and the
  // answer is 307 with the position; anything else is answered with an empty 307.
  std::vector<Message> revive(Role& role, const Bytes& body, const std::function<int32_t(int32_t)>& price,
                              std::string& problem);

  // Whether the role's standing cards (by guid, the HP they kept) are outmatched by the enemies.
  static bool outmatched(const Role& role, const PackData& pack, const std::vector<int32_t>& enemies,
                         const std::map<int32_t, int32_t>& hp = {});

 private:
  bool running_ = false;
  bool playing_ = false;
  bool lost_ = false;
  bool fell_ = false;
  bool over_ = false;
  int32_t target_ = 0;
  size_t sent_ = 0;
  std::map<int32_t, int32_t> hp_;  // by card guid: the HP kept from the waves before
  Bytes loot_;
};

}  // namespace devserver
