/*
 * Maps event names to the functions that produce their messages for a session. parse turns an
 * EVENT:SECONDS text into a ScheduledPush and accepts an event only if deed knows it; names
 * supplies the list shown when it does not. Most events are handled by other worlds, while the
 * resource fight and the formation are answered here from the session's role and yield no messages
 * when there is none.
 */
#include "devserver/PushEvents.h"

#include <charconv>

#include "devserver/ArenaWorld.h"
#include "devserver/BurnBossWorld.h"
#include "devserver/CampWarWorld.h"
#include "devserver/CardWorld.h"
#include "devserver/ChatWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/FullWarWorld.h"
#include "devserver/GameSession.h"
#include "devserver/QualifyWorld.h"
#include "devserver/WorldBossWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::pushevents {

using game::Attr;
using game::MsgKey;

namespace {

std::vector<Message> resourceFight(GameSession& session) {
  auto role = session.role();
  if (!role) return {};
  FightBuilder::Request request;
  request.kind = 4;
  request.waves = {std::vector<int32_t>(std::begin(kResFightEnemies), std::end(kResFightEnemies))};
  std::string problem;
  auto fight = FightBuilder::build(*role, session.pack(), request, problem);
  if (!fight) {
    session.note(std::string(kResFight) + " not sent: " + problem);
    return {};
  }
  // Registered only once the fight is built, so a failed build leaves no finish answer behind. The
  // role is fetched anew when the answer runs, because it may be gone or have other exp and gold
  // by then.
  session.answerFinishWith([](GameSession& s) -> std::vector<Message> {
    auto now = s.role();
    if (!now) return {};
    return {script::playerUpdate(*now, {{Attr::Player_Exp, now->exp, {}}, {Attr::Player_Gold, now->gold, {}}})};
  });
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(fight->reports.front())}};
}

std::vector<Message> formation(GameSession& session) {
  auto role = session.role();
  if (!role) return {};
  return {cardworld::formationAnswer(*role)};
}

}  // namespace

std::vector<std::string> names() {
  return {kResFight,    kWorldBoss, kCampWar,    kQualify,  kChat,     kBurnBoss,
          kHomeCampWar, kLadder,    kWarReplace, kWarWatch, kFormation};
}

// Keep the branches in step with names: parse accepts an event by this function but lists the
// known ones from there. An unknown name yields an empty Deed, which tests false.
PushQueue::Deed deed(const std::string& event) {
  if (event == kResFight) return &resourceFight;
  if (event == kWorldBoss) return &worldbossworld::open;
  if (event == kCampWar) return &campwarworld::open;
  if (event == kQualify) return &qualifyworld::invite;
  if (event == kChat) return &chatworld::castSpeaks;
  if (event == kBurnBoss) return &burnbossworld::open;
  if (event == kHomeCampWar) return &campwarworld::openHome;
  if (event == kLadder) return &arenaworld::ladderNews;
  if (event == kWarReplace) return &fullwarworld::replace;
  if (event == kWarWatch) return &fullwarworld::watch;
  if (event == kFormation) return &formation;
  return {};
}

int32_t startsAt(const std::string& event) { return event == kLadder ? MsgKey::MsgId_Race_Enter : 0; }

std::optional<ScheduledPush> parse(std::string_view text, std::string& problem) {
  // The last colon splits the text, so "a:b:30" gives the event "a:b" and 30 seconds.
  const size_t colon = text.rfind(':');
  ScheduledPush push;
  if (colon == std::string_view::npos) {
    problem = "\"" + std::string(text) + "\" is not EVENT:SECONDS";
    return std::nullopt;
  }
  push.event = std::string(text.substr(0, colon));
  std::string_view seconds = text.substr(colon + 1);
  auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), push.seconds);
  // The number must fill the rest of the text, so "1.5", "+5" and nothing at all are refused; 0
  // and kMaxSeconds themselves are allowed.
  if (ec != std::errc() || end != seconds.data() + seconds.size() || push.seconds < 0 || push.seconds > kMaxSeconds) {
    problem = "\"" + std::string(seconds) + "\" is not a number of seconds from 0 to " + std::to_string(kMaxSeconds);
    return std::nullopt;
  }
  if (!deed(push.event)) {
    std::string known;
    for (const auto& n : names()) known += (known.empty() ? "" : ", ") + n;
    problem = "no event \"" + push.event + "\" (known: " + known + ")";
    return std::nullopt;
  }
  return push;
}

}  // namespace devserver::pushevents
