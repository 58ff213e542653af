#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "session/SessionHooks.h"
#include "social/chat/FaceTextField.h"

namespace game {

// The chat screen's line stores, one per channel 0 to 6 (at most MAX_COUNT lines each, sharing line objects),
// and the list that shows the current tab's store, scrolled to its end.
class ChatTextField : public platform::Sprite {
 public:
  static constexpr int MAX_COUNT = 100;
  static constexpr int STORES = 7;
  static constexpr double LIST_W = 740, LIST_H = 370, GAP = 5;

  ChatTextField();
  ~ChatTextField() override;

  // The header of a line: channel tag or server number, the name links and "说: ".
  static std::string makeHead(const ChatLine& line);
  // The line for the strip: the header and cleaned text in the strip's colour of the line.
  static std::string makeContent(const ChatLine& line);
  // The line for this screen, in the screen's colour of its channel.
  static std::string makeLine(const ChatLine& line);
  // The player a tap on the line refers to.
  static std::pair<int32_t, std::string> tapTarget(const ChatLine& line);

  // A received line goes to its stores; false when its channel has no store.
  bool addLine(const FaceTextFieldPtr& face, int32_t channel);
  // A tip line: store 6, store 4 and the current tab's store.
  void addTip(const FaceTextFieldPtr& face);
  void showChannel(int32_t channel);
  int32_t currentChannel() const { return current_; }

  const platform::ListCollectionPtr& store(int32_t channel) const { return stores_.at(channel); }
  const std::shared_ptr<platform::List>& list() const { return list_; }

  void dispose() override;

 private:
  void put(int32_t store, const FaceTextFieldPtr& face);
  void toEnd();
  void onTapLine(platform::Event& event);

  std::array<platform::ListCollectionPtr, STORES> stores_;
  std::shared_ptr<platform::List> list_;
  int32_t current_ = 6;
};

}  // namespace game
