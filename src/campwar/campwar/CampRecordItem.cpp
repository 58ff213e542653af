/*
 * Turns a report into the mark-up of one panel line. commitData finds the report by the row's key,
 * takes a Context from the model and the player's record, and sizes the row to the finished text.
 * reportText takes its report and settings as arguments, so it can be called without a row.
 */
#include "campwar/campwar/CampRecordItem.h"

#include <cstdio>

#include "campwar/campwar/CampWarColours.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {

namespace {

std::string hex(uint32_t rgb) {
  // Seven characters and the terminator fill the buffer exactly. The mask holds the number to six
  // digits: 0x0A6ED7 becomes #0a6ed7.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFFu);
  return buf;
}

std::string coloured(const std::string& markup, uint32_t rgb) {
  return "<font color='" + hex(rgb) + "'>" + markup + "</font>";
}

// A fighter's name, underlined in its camp's colour; in the own view the first own name reads "你".
struct Names {
  const CampRecordItem::Context& context;
  bool youUsed = false;
  std::string operator()(const PlayerInfo& p) {
    std::string shown;
    // The match is by name, and an empty own name matches nobody. With boxType 0 the names are
    // shown as they are.
    if (context.boxType != 0 && !youUsed && !context.selfName.empty() && p.actorName == context.selfName) {
      youUsed = true;
      shown = lan(1362);
    } else {
      shown = WordMatchUtil::asText(p.actorName);
    }
    return "<u>" + coloured(shown, campwarcolours::ofCamp(p.camp)) + "</u>";
  }
};

}  // namespace

// The bands are tested from the top down, so a streak of 8 misses the first and takes the colour
// for 7 and up.
uint32_t CampRecordItem::streakColour(int32_t streak) {
  if (streak >= 9) return 0xDCA040;
  if (streak >= 7) return 0xC114B8;
  if (streak >= 5) return 0x0A6ED7;
  return 0x2DE455;
}

CampRecordItem::Context CampRecordItem::currentContext() {
  const auto& m = CampWarModel::getInstance();
  const auto& p = PlayerCtrl::getInstance().playerData;
  // The values are positional and must follow the order of Context's fields. The losses stand in
  // as fury, since the model counts both in one number.
  return {m.boxType, m.loses_bl, m.loses_lm, p.Player_ActorId, p.Player_Name.value_or("")};
}

std::string CampRecordItem::reportText(const CampReport& entry, const Context& context) {
  if (!entry.winner) return {};
  const PlayerInfo& w = *entry.winner;
  Names name{context};
  std::string out;
  if (!entry.loser) {
    out = name(w) + lan(1366, w.gold);
  } else {
    const PlayerInfo& l = *entry.loser;
    // The winner's name is made first, so if both fighters bear the own name, only the winner
    // reads as "你". The results are kept for the line below, because another call could give a
    // different text.
    const std::string wn = name(w), ln = name(l);
    out = wn + lan(1367) + ln + ",";
    if (w.cw > 1) out += coloured(std::to_string(w.cw), streakColour(w.cw)) + lan(1348) + ",";
    out += lan(1357, w.gold, w.honour);
    // Ending a streak of two or more adds a line with the extra honour. substr counts bytes: six
    // hold two Chinese characters of three UTF-8 bytes each.
    if (l.cw > 1)
      out += "<br>" + wn + lan(1359) + ln + "," + std::to_string(w.additional_honour) + lan(1345).substr(0, 6) + "。";
    // The own defeat is recognised by actor id, not by name as above, and adds what the loser
    // received.
    if (l.actorId == context.selfId && context.boxType != 0)
      out += "<br><u>" + coloured(lan(1362), campwarcolours::ofCamp(l.camp)) + "</u>" + lan(1368) + "," +
             lan(1357, l.gold, l.honour);
  }
  // The fury is that of the moment of drawing, not of the fight, so all lines drawn at full fury
  // carry this addition.
  if (context.furyTribe == CampWarModel::FURY_FULL) out += "<br>" + lan(1349);
  if (context.furyAlliance == CampWarModel::FURY_FULL) out += "<br>" + lan(1350);
  return out;
}

void CampRecordItem::initialize() {
  setXlWidth(WIDTH);
  header_ = std::make_shared<MyLabel>("", WIDTH, campwarcolours::RED, "left", HEADER_H, 16);
  text_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "left", 24, 16);
  text_->setWordWrap(true);
  text_->setAutoSize(platform::TextFieldAutoSize::Vertical);
  addChild(header_);
  addChild(text_);
}

void CampRecordItem::commitData() {
  // A key from an earlier redraw finds no report, and the row then keeps what it shows.
  const CampReport* entry = rows_ ? rows_->find(data()) : nullptr;
  if (!entry || !text_) return;
  const bool headed = entry->round > 0;
  header_->setVisible(headed);
  header_->setText(headed ? lan(1365, entry->round) : "");
  text_->setY(headed ? HEADER_H : 0);
  text_->setHtmlText(reportText(*entry, currentContext()));
  // The height is read after the text is set, because the wrapped label grows with its content.
  setXlHeight(text_->boxHeight() + (headed ? HEADER_H : 0));
}

}  // namespace game
