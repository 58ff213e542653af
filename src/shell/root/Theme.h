#pragma once
#include <memory>
#include <string>

#include "platform/controls/ScrollBar.h"
#include "platform/controls/ThemeHook.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextureAtlas.h"
#include "platform/text/TextFormat.h"

namespace game {

// The program's styling of the control kit: every control of a styled kind that lands on the watched
// container (the stage of the display tree) is styled once, before it is first drawn.
class Theme {
 public:
  static constexpr const char* DEFAULFONT = "SourceSansPro";
  // Label formats of buttons and check boxes: normal, pressed, disabled.
  static inline const platform::TextFormat DEFAULTTF{.font = DEFAULFONT, .size = 24, .color = 0xFFFFFF};
  static inline const platform::TextFormat DOWNTF{.font = DEFAULFONT, .size = 24, .color = 0xBCB9B9};
  static inline const platform::TextFormat DISABLETF{.font = DEFAULFONT, .size = 24, .color = 0xBCB9B9};
  // Tabs of a tab bar.
  static inline const platform::TextFormat TABTF{.font = DEFAULFONT, .size = 28, .color = 0xBCB9B9};
  static inline const platform::TextFormat TAB_SELECTEDTF{.font = DEFAULFONT, .size = 28, .color = 0xFFFFFF};
  // The theme's own atlas, packaged with the app.
  static constexpr const char* ATLAS_NAME = "theme_atlas";
  static constexpr const char* ATLAS_PATH = "theme/theme_atlas";

  // Watches the stage of the display tree (StageManager::gpuStage); no density scaling.
  Theme();
  explicit Theme(const std::shared_ptr<platform::DisplayObjectContainer>& root);
  ~Theme();
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;

  // nullptr when the atlas could not be read (the kinds it skins then go without).
  const std::shared_ptr<platform::TextureAtlas>& atlas() const { return atlas_; }
  // The scroll bars of lists, skinned from an atlas (none when it lacks the thumb).
  static platform::ScrollBarPtr horizontalScrollBar(const std::shared_ptr<platform::TextureAtlas>& atlas);
  static platform::ScrollBarPtr verticalScrollBar(const std::shared_ptr<platform::TextureAtlas>& atlas);

 private:
  void loadAtlas();
  void registerKinds();
  static platform::TexturePtr texture(const std::shared_ptr<platform::TextureAtlas>& atlas, const std::string& name);

  std::shared_ptr<platform::TextureAtlas> atlas_;
  platform::ThemeHook hook_;
};

}  // namespace game
