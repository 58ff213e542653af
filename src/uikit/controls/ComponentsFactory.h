#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/text/TextFormat.h"

namespace game {

class Gauge;

// Builds the program's controls, skinned by texture names of the resource registry. An optional skin named ""
// means none; a mandatory skin whose name is empty or unknown becomes an image without a texture, which draws
// nothing. Static use only.
//   auto ok = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "确定", onOk);
//   auto bg = ComponentsFactory::createCommonInstance9Img("panel_bg5", 550, 300);
class ComponentsFactory {
 public:
  ComponentsFactory() = delete;

  // Label formats of buttons and check boxes in their normal, pressed and disabled looks (the theme's).
  static platform::TextFormat defaultTF();
  static platform::TextFormat downTF();
  static platform::TextFormat disableTF();

  // An image of the texture, or an image without one when the name is empty or unknown.
  static std::shared_ptr<platform::Image> skinImage(const std::string& name, const std::string& atlas = "");
  // The 1 x 1 centre of a texture: everything else keeps its size.
  static platform::Rectangle defaultGrid(const platform::Texture* texture);

  static std::shared_ptr<platform::Button> createButton(
      const std::string& defaultSkinName, const std::string& downSkinName, const std::string& disabledSkinName = "",
      const std::string& labelText = "", platform::Listener triggeredHandler = {}, double offsetBtnX = 0,
      double offsetBtnY = 0, std::optional<platform::TextFormat> defaultTF = std::nullopt,
      std::optional<platform::TextFormat> downTf = std::nullopt,
      std::optional<platform::TextFormat> disAbleTf = std::nullopt);

  // labelDataProvider holds texts or TabBar::Item records.
  static std::shared_ptr<platform::TabBar> createTabBar(
      platform::ListCollectionPtr labelDataProvider, const std::string& defaultSkinName,
      const std::string& downSkinName, const std::string& disabledSkinName = "",
      const std::string& defaultSelectedSkinName = "", platform::Listener tabchangeHandler = {}, double tabGap = 0,
      int selectIndex = 0, double labelOffsetX = 0, double labelOffsetY = 0);

  static std::shared_ptr<platform::Check> createCheck(
      const std::string& defaultIconName, const std::string& selectIconName, const std::string& disabledIconName = "",
      const std::string& labelText = "", platform::Listener triggeredHandler = {},
      const std::string& checkIconPos = "left", std::optional<platform::TextFormat> defaultTF = std::nullopt,
      std::optional<platform::TextFormat> downTf = std::nullopt,
      std::optional<platform::TextFormat> disAbleTf = std::nullopt);

  static std::shared_ptr<platform::Radio> createRadio(
      const std::string& defaultIconName, const std::string& selectIconName, const std::string& disabledIconName = "",
      const std::string& labelText = "", platform::Listener triggeredHandler = {},
      std::shared_ptr<platform::ToggleGroup> toggleGroup = nullptr, const std::string& checkIconPos = "left",
      std::optional<platform::TextFormat> TF = std::nullopt);

  // restrict: the accepted characters ("0-9"); "" accepts any. maxChars 0: no limit.
  static std::shared_ptr<platform::TextInput> createTextInput(
      const std::string& text = "", bool displayAsPassword = false, int maxChars = 0, const std::string& restrict = "",
      uint32_t color = 0xFFFFFF, float fontSize = 16, const std::string& fontName = "SourceSansPro",
      const std::string& backgroundSkinName = "", const std::string& backgroundFocusedSkinName = "");
  // The same arguments; an area ignores the password display and the character set.
  static std::shared_ptr<platform::TextArea> createTextArea(
      const std::string& text = "", bool displayAsPassword = false, int maxChars = 0, const std::string& restrict = "",
      uint32_t color = 0xFFFFFF, float fontSize = 16, const std::string& fontName = "SourceSansPro",
      const std::string& backgroundSkinName = "", const std::string& backgroundFocusedSkinName = "");

  static std::shared_ptr<platform::List> createList(platform::ListCollectionPtr listDataProvider,
                                                    platform::List::ItemRendererFactory itemRendererClass = {},
                                                    double itemGap = 0, platform::Listener changeHandler = {},
                                                    bool selectable = true, bool multipleSelectable = false,
                                                    bool isVer = true);

  static std::shared_ptr<platform::List> createGridList(platform::ListCollectionPtr listDataProvider,
                                                        platform::List::ItemRendererFactory itemRendererClass,
                                                        double pw, double ph, double itemGapX = 0, double itemGapY = 0,
                                                        platform::Listener changeHandler = {}, bool selectable = true,
                                                        bool multipleSelectable = false,
                                                        std::shared_ptr<platform::ListLayout> selfLayour = nullptr);

  // Position and size are set only where they are not 0.
  static std::shared_ptr<platform::Image> createCommonInstanceImg(const std::string& barBgStr, double x = 0,
                                                                  double y = 0, double pwidth = 0, double pheight = 0,
                                                                  const std::string& pt = "");

  // Never smaller than its texture; nullptr (with a trace line) for an unknown texture.
  static std::shared_ptr<platform::Scale9Image> createCommonInstance9Img(
      const std::string& tn, double Swidth, double Sheight, double x = 0, double y = 0,
      std::optional<platform::Rectangle> pr = std::nullopt);

  // The frames named atlasName + "_" in name order; nullptr when there are none. The clip advances only once
  // it is added to a juggler.
  static platform::MovieClipPtr createMC(const std::string& atlasName, const std::string& subName = "",
                                         double fps = 12);
  // One pass a second, whatever the number of frames; nullptr without such an atlas or frames.
  static platform::MovieClipPtr createSkillMC(const std::string& mcStyleName, int pscale = 1);

  // nullptr for an unknown texture.
  static std::shared_ptr<Gauge> createGauge(const std::string& textureName);
};

}  // namespace game
