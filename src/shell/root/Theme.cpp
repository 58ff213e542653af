/*
 * Loads the theme's atlas and registers one styling function for each kind of control with the
 * hook that watches the display tree. The atlas is read first, because the styling functions take
 * their own shared copy of the pointer when they are registered. A missing or unreadable atlas is
 * not fatal: it is logged, the pointer stays null, and each skin is then left out on its own.
 */
#include "shell/root/Theme.h"

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/List.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/io/Files.h"
#include "platform/media/Image.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/startup/StageManager.h"

namespace game {

using namespace platform;

// Reads the global stage at the moment of construction, so the stage has to be published before a
// theme is made this way.
Theme::Theme() : Theme(StageManager::gpuStage) {}

Theme::Theme(const std::shared_ptr<DisplayObjectContainer>& root) : hook_(root) {
  loadAtlas();
  registerKinds();
}

Theme::~Theme() = default;

void Theme::loadAtlas() {
  auto png = Assets::getResFile(std::string(ATLAS_PATH) + ".png");
  auto xml = Assets::getResFile(std::string(ATLAS_PATH) + ".xml");
  if (!png || !xml) {
    log::warn("theme atlas is missing; callouts and scroll bars go without skins");
    return;
  }
  auto& files = Files::instance();
  auto bytes = files.readBytes(png->root, png->relative);
  auto text = files.readText(xml->root, xml->relative);
  std::string why;
  // A file that could not be read skips decoding and ends in the same branch as a damaged picture.
  auto img = bytes ? media::decodeImage(*bytes, &why) : std::nullopt;
  if (!img || !text) {
    // If the picture did decode, the text must be what failed, hence the fixed wording.
    log::warn("theme atlas cannot be read: {}", img ? "no description" : why);
    return;
  }
  auto sheet = Texture::fromImage(std::move(*img), ATLAS_NAME);
  // The pixels stay to rebuild the texture after a lost GPU context; without that handling they may go.
  if (GameConfig::isIos) sheet->data()->setRestorer([] { return std::optional<media::Image>{}; });
  atlas_ = TextureAtlas::fromXml(sheet, *text);
  if (!atlas_) log::warn("theme atlas description is not an atlas");
}

// Accepts a null atlas and answers null for it, so callers need just one check, on the texture;
// each failed lookup logs its name.
TexturePtr Theme::texture(const std::shared_ptr<TextureAtlas>& atlas, const std::string& name) {
  auto t = atlas ? atlas->getTexture(name) : nullptr;
  if (!t) log::warn("theme texture '{}' is missing", name);
  return t;
}

ScrollBarPtr Theme::horizontalScrollBar(const std::shared_ptr<TextureAtlas>& atlas) {
  auto bar = std::make_shared<ScrollBar>(Direction::Horizontal);
  // Without the texture the bar is still returned with its length and paddings set, merely with no
  // thumb skin.
  if (auto t = texture(atlas, "horizontal-scroll-bar-thumb-skin"))
    bar->setThumbSkin(std::make_shared<Scale3Image>(t, 5, 14, Scale3Image::Horizontal));
  bar->setMinimumThumbLength(10);
  bar->setPaddings(0, 4, 4, 4);
  return bar;
}

ScrollBarPtr Theme::verticalScrollBar(const std::shared_ptr<TextureAtlas>& atlas) {
  auto bar = std::make_shared<ScrollBar>(Direction::Vertical);
  if (auto t = texture(atlas, "vertical-scroll-bar-thumb-skin"))
    bar->setThumbSkin(std::make_shared<Scale3Image>(t, 5, 14, Scale3Image::Vertical));
  bar->setMinimumThumbLength(10);
  bar->setPaddings(4, 4, 4, 0);
  return bar;
}

void Theme::registerKinds() {
  // Screens are laid out at the device's own density.
  hook_.setInitializer<Screen>([](Screen& s) { s.setOriginalDPI(device::Device::getInstance().dpi()); }, {}, true);

  // A local copy, so the lambdas share ownership of the atlas and do not refer back to this
  // object.
  auto atlas = atlas_;
  hook_.setInitializer<Callout>([atlas](Callout& c) {
    if (auto t = texture(atlas, "background-popup-skin")) {
      // The stretched middle runs from 5 to 27 on both axes, so the border around it keeps its
      // size when the callout grows.
      auto bg = std::make_shared<Scale9Image>(t, Rectangle{5, 5, 22, 22});
      bg->setSize(50, 50);
      c.setBackgroundSkin(bg);
    }
    // Capturing by reference is fine here, as the helper is used only within this call. A missing
    // arrow becomes a null skin.
    auto arrow = [&atlas](const char* name) -> DisplayObjectPtr {
      auto t = texture(atlas, name);
      return t ? std::make_shared<Image>(t) : nullptr;
    };
    c.setTopArrowSkin(arrow("callout-arrow-top-skin"));
    c.setRightArrowSkin(arrow("callout-arrow-right-skin"));
    c.setBottomArrowSkin(arrow("callout-arrow-bottom-skin"));
    c.setLeftArrowSkin(arrow("callout-arrow-left-skin"));
    c.setPaddings(12, 14, 12, 14);
  });

  // Limited by the style name to the toggle buttons of a tab bar; others are not touched by this
  // entry.
  hook_.setInitializer<ToggleButton>(
      [](ToggleButton& tab) {
        tab.setDefaultLabelFormat(TABTF);
        tab.setDefaultSelectedLabelFormat(TAB_SELECTEDTF);
      },
      TabBar::TAB_STYLE_NAME);

  // Skins and labels of these come from the program's control builders.
  hook_.setInitializer<Button>([](Button&) {});
  hook_.setInitializer<Check>([](Check&) {});

  hook_.setInitializer<List>([atlas](List& list) {
    // A factory and not a finished bar: each call makes a new object, since a display object can
    // sit in only one parent.
    list.setHorizontalScrollBarFactory([atlas] { return horizontalScrollBar(atlas); });
    list.setVerticalScrollBarFactory([atlas] { return verticalScrollBar(atlas); });
  });

  hook_.setInitializer<Slider>([](Slider& s) {
    s.setTrackLayoutMode(TrackLayoutMode::MinMax);
    s.setThumbVisible(false);
  });

  // Text editors use the program's font family.
  hook_.setInitializer<TextInput>([](TextInput& input) {
    // Changes the font in a copy of the field's current format and writes it back, so its size and
    // colour are kept.
    auto f = input.textFormat();
    f.font = DEFAULFONT;
    input.setTextFormat(f);
  });
}

}  // namespace game
