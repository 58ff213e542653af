#pragma once
#include <memory>

#include "platform/controls/ItemRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace game {

// The base of every list cell. Subclasses build their children once in initialize(), show data() in
// commitData(), the selection in selectDraw(), place their children in layout() and act on a tap in
// clickHandler() (calling the base first). A tap is a touch that began on the cell and ends on it while the
// owner list did not scroll and the cell stayed on the stage; the tap toggles the selection first.
//   class MailCell : public ListItemRenderer {
//     void initialize() override { setXlWidth(400); setXlHeight(80); addChild(bg_); }
//     void commitData() override { if (auto m = data().object<Mail>()) title_->setText(m->title); }
//   };
class ListItemRenderer : public platform::ItemRenderer {
 public:
  ListItemRenderer();
  ~ListItemRenderer() override;

  // Natural size of a cell without a skin.
  double xlWidth() const { return _xlWidth; }
  void setXlWidth(double v) { _xlWidth = v; }
  double xlHeight() const { return _xlHeight; }
  void setXlHeight(double v) { _xlHeight = v; }

  void setIndex(int index) override;
  void setOwner(platform::List* owner) override;
  void setData(const platform::DataItem& data) override;
  void setIsSelected(bool selected) override;
  void setIsEnabled(bool enabled) override;
  void dispose() override;

  // The optional skin and its looks; the cell owns these textures and releases them in dispose().
  std::shared_ptr<platform::Image> defaultSkin;
  platform::TexturePtr defaultSkinTexture;
  platform::TexturePtr defaultSelectedSkinTexture;
  platform::TexturePtr disabledSkinTexture;

  // The touch followed now, -1 for none.
  int touchPointID() const { return _touchPointID; }

 protected:
  virtual void selectDraw() {}
  virtual void layout() {}
  virtual void clickHandler(platform::TouchEvent& event) { (void)event; }
  virtual void owner_scrollHandler(platform::Event& event);
  virtual void removedFromStageHandler(platform::Event& event);
  virtual void touchHandler(platform::Event& event);
  // Swaps the skin's look: pressed while a touch is followed.
  virtual void setTouchPointID(int id);

  void draw() override;
  // Takes the explicit size, else the skin's, else xlWidth / xlHeight, as the measured size; true on a change.
  virtual bool autoSizeIfNeeded();

  double _xlWidth = 0;
  double _xlHeight = 0;
  int _touchPointID = -1;

 private:
  void showSkinTexture(const platform::TexturePtr& texture);
};

using ListItemRendererPtr = std::shared_ptr<ListItemRenderer>;

}  // namespace game
