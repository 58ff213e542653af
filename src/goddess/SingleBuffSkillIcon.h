#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One slot of a goddess's halo layout: a backing, the halo picture and the buff's text. A slot built with
// dragging is a drag source and a drop target of the other slots ("halo-drag-format"); a drop swaps the two.
class SingleBuffSkillIcon : public platform::Sprite {
 public:
  static constexpr const char* DRAG_FORMAT = "halo-drag-format";
  static constexpr double SIZE = 96, TEXT_H = 89;

  explicit SingleBuffSkillIcon(bool canDrag = false);
  ~SingleBuffSkillIcon() override;

  // The text colour of a buff id.
  static const char* colourOf(int32_t buffId);

  int32_t buffId() const { return buffId_; }
  void setBuffId(int32_t id) { buffId_ = id; }
  int32_t index() const { return index_; }
  void setIndex(int32_t i) { index_ = i; }
  const std::string& theInfos() const { return text_; }
  void setShowDi(bool on);
  void set_canDrag(bool on) { dragOn_ = on; }
  // Remembers the text; shows it in the colour of the current buff id when play is true, else no text.
  void setGridPlay(bool play, const std::string& text = "");
  // 1: no halo picture, 2: the halo picture.
  void setHaloState(int32_t state);
  int32_t haloState() const { return haloState_; }
  // By the id: halo and text when above 0, else empty.
  void showBuff(int32_t id, const std::string& text);
  void addEvent();
  void removeEvent();

  const std::shared_ptr<MyLabel>& label() const { return label_; }
  const std::shared_ptr<platform::Image>& backing() const { return di_; }
  const std::vector<std::shared_ptr<SingleBuffSkillIcon>>& dragImages() const { return dragImages_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);
  void onDragEnter(platform::Event& e);
  void onDragDrop(platform::Event& e);

  bool canDrag_;
  bool dragOn_ = true;
  bool listening_ = false;
  int32_t buffId_ = 0;
  int32_t index_ = 0;
  int32_t haloState_ = 2;
  std::string text_;
  std::shared_ptr<platform::Image> di_;
  std::shared_ptr<platform::Image> halo_;
  std::shared_ptr<MyLabel> label_;
  std::vector<std::shared_ptr<SingleBuffSkillIcon>> dragImages_;
};

}  // namespace game
