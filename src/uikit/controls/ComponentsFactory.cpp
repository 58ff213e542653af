/*
 * Builds ready-to-use controls from texture names, texts and handlers. Most create methods follow
 * one path: make a new shared object, give it skins or icons through skinImage, set its texts,
 * formats or layout, and attach the caller's handler last. The factory keeps no state, so each
 * call yields an independent object that the caller owns. A missing texture has two outcomes:
 * skinImage still gives an image that draws nothing, while nine-slice images, clips and gauges
 * come back as nullptr and need a check by the caller.
 */
#include "uikit/controls/ComponentsFactory.h"

#include <algorithm>
#include <cctype>

#include "platform/controls/BackKeys.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/Log.h"
#include "shell/resources/Assets.h"
#include "shell/root/Theme.h"
#include "uikit/widgets/Gauge.h"

namespace game {

namespace {

// The match is exact and case-sensitive; every other value, such as "left", "" or "Top", puts the
// icon on the left.
platform::IconPosition iconSide(const std::string& side) {
  if (side == "right") return platform::IconPosition::Right;
  if (side == "top") return platform::IconPosition::Top;
  if (side == "bottom") return platform::IconPosition::Bottom;
  return platform::IconPosition::Left;
}

// Each format falls back to the theme on its own, so a caller can override one look and keep the
// other two. The qualified names matter to callers: inside createButton and createCheck a
// parameter called defaultTF hides the method of that name.
void applyLabelFormats(platform::Button& b, const std::optional<platform::TextFormat>& up,
                       const std::optional<platform::TextFormat>& down,
                       const std::optional<platform::TextFormat>& disabled) {
  b.setDefaultLabelFormat(up.value_or(ComponentsFactory::defaultTF()));
  b.setDownLabelFormat(down.value_or(ComponentsFactory::downTF()));
  b.setDisabledLabelFormat(disabled.value_or(ComponentsFactory::disableTF()));
}

// The unsigned char parameter is needed because std::tolower is undefined for negative values,
// which the bytes of UTF-8 Chinese text become where char is signed.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Frames of an atlas whose names start with the prefix, in name order ignoring case.
std::vector<platform::TexturePtr> atlasFrames(const platform::TextureAtlas& atlas, const std::string& prefix) {
  auto names = atlas.getNames(prefix);
  // The order is textual, not numeric: "run_10" sorts before "run_2", so frame numbers must be
  // zero-padded ("run_02", "run_10") to play in sequence. Names that differ only in case keep the
  // order in which the atlas listed them.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  std::vector<platform::TexturePtr> frames;
  // A name without a texture is dropped, so the result can be shorter than the list of names, or
  // empty; callers test for empty.
  for (const auto& n : names)
    if (auto t = atlas.getTexture(n)) frames.push_back(std::move(t));
  return frames;
}

// Shared by the single-line input and the text area, which is passed as its TextInput base. The
// character limit is set before the text, so it is already in place when the text arrives. An
// empty skin name leaves that background as the control has it.
void setupInput(platform::TextInput& input, const std::string& text, int maxChars, uint32_t color, float fontSize,
                const std::string& fontName, const std::string& bgName, const std::string& bgFocusedName) {
  platform::TextFormat f;
  f.font = fontName;
  f.size = fontSize;
  f.color = color;
  input.setTextFormat(f);
  input.setMaxChars(maxChars);
  input.setText(text);
  if (!bgName.empty()) input.setBackgroundSkin(ComponentsFactory::skinImage(bgName));
  if (!bgFocusedName.empty()) input.setBackgroundFocusedSkin(ComponentsFactory::skinImage(bgFocusedName));
}

// A close button (its skin named "…close…") or a cancel button ("取消", "关闭").
bool closesItsPanel(const std::string& defaultSkinName, const std::string& labelText) {
  // The skin name matches anywhere and in any case ("Btn_Close_up" counts), but the label must
  // equal one of the two words exactly. Renaming a skin or rewording a label can therefore change
  // which buttons answer the back key.
  return lower(defaultSkinName).find("close") != std::string::npos || labelText == "取消" || labelText == "关闭";
}

}  // namespace

// The three formats are returned by value, so a caller can alter its copy without touching the
// theme.
platform::TextFormat ComponentsFactory::defaultTF() { return Theme::DEFAULTTF; }
platform::TextFormat ComponentsFactory::downTF() { return Theme::DOWNTF; }
platform::TextFormat ComponentsFactory::disableTF() { return Theme::DISABLETF; }

// An empty name skips the registry lookup. The result is never nullptr, so callers pass it
// straight to a skin setter or set its position without a check.
std::shared_ptr<platform::Image> ComponentsFactory::skinImage(const std::string& name, const std::string& atlas) {
  platform::TexturePtr t = name.empty() ? nullptr : Assets::getTexture(name, atlas);
  return std::make_shared<platform::Image>(std::move(t));
}

// For a 40 x 20 texture this gives {19, 9, 1, 1}: 19 pixels at the left, 1 that stretches and 20
// at the right, with 9, 1 and 10 from top to bottom. A null texture counts as 0 x 0.
platform::Rectangle ComponentsFactory::defaultGrid(const platform::Texture* texture) {
  const double w = texture ? texture->width() : 0;
  const double h = texture ? texture->height() : 0;
  return {w / 2 - 1, h / 2 - 1, 1, 1};
}

std::shared_ptr<platform::Button> ComponentsFactory::createButton(
    const std::string& defaultSkinName, const std::string& downSkinName, const std::string& disabledSkinName,
    const std::string& labelText, platform::Listener triggeredHandler, double offsetBtnX, double offsetBtnY,
    std::optional<platform::TextFormat> defaultTF, std::optional<platform::TextFormat> downTf,
    std::optional<platform::TextFormat> disAbleTf) {
  auto b = std::make_shared<platform::Button>();
  b->setDefaultSkin(skinImage(defaultSkinName));
  b->setDownSkin(skinImage(downSkinName));
  // Set only when named: skinImage("") would return an image without a texture, and the disabled
  // button would then show nothing as its skin.
  if (!disabledSkinName.empty()) b->setDisabledSkin(skinImage(disabledSkinName));
  b->setLabel(labelText);
  b->setLabelOffset(offsetBtnX, offsetBtnY);
  applyLabelFormats(*b, defaultTF, downTf, disAbleTf);
  if (triggeredHandler) b->addEventListener(platform::Button::TRIGGERED, std::move(triggeredHandler));
  // A close or cancel button answers Escape (the back key) for its panel while it is the reachable one on top.
  if (closesItsPanel(defaultSkinName, labelText)) platform::BackKeys::answerWith(b);
  return b;
}

std::shared_ptr<platform::TabBar> ComponentsFactory::createTabBar(
    platform::ListCollectionPtr labelDataProvider, const std::string& defaultSkinName, const std::string& downSkinName,
    const std::string& disabledSkinName, const std::string& defaultSelectedSkinName,
    platform::Listener tabchangeHandler, double tabGap, int selectIndex, double labelOffsetX, double labelOffsetY) {
  auto bar = std::make_shared<platform::TabBar>();
  // The initializer is kept by the bar and can run after this call has returned, so it captures
  // the names and offsets by value; capturing by reference would leave them dangling. It calls
  // skinImage anew for each tab, so no two tabs share an image object.
  bar->setTabInitializer([=](platform::ToggleButton& tab, const platform::DataItem&) {
    tab.setDefaultSkin(skinImage(defaultSkinName));
    tab.setDownSkin(skinImage(downSkinName));
    if (!disabledSkinName.empty()) tab.setDisabledSkin(skinImage(disabledSkinName));
    // Without a skin of its own, a selected tab keeps the pressed look.
    tab.setDefaultSelectedSkin(skinImage(defaultSelectedSkinName.empty() ? downSkinName : defaultSelectedSkinName));
    tab.setQuickHitAreaEnabled(true);
    tab.setLabelOffset(labelOffsetX, labelOffsetY);
  });
  bar->setDirection(platform::Direction::Horizontal);
  bar->setGap(tabGap);
  if (labelDataProvider) bar->setDataProvider(std::move(labelDataProvider));
  // The data goes in before the index, so the index refers to existing tabs. The handler is
  // attached after both, so a change dispatched during this initial selection does not reach it; a
  // caller that needs the first page shown must do that itself.
  bar->setSelectedIndex(selectIndex);
  if (tabchangeHandler) bar->addEventListener(platform::TabBar::CHANGE, std::move(tabchangeHandler));
  return bar;
}

std::shared_ptr<platform::Check> ComponentsFactory::createCheck(
    const std::string& defaultIconName, const std::string& selectIconName, const std::string& disabledIconName,
    const std::string& labelText, platform::Listener triggeredHandler, const std::string& checkIconPos,
    std::optional<platform::TextFormat> defaultTF, std::optional<platform::TextFormat> downTf,
    std::optional<platform::TextFormat> disAbleTf) {
  auto c = std::make_shared<platform::Check>();
  c->setDefaultIcon(skinImage(defaultIconName));
  c->setDefaultSelectedIcon(skinImage(selectIconName));
  if (!disabledIconName.empty()) c->setDisabledSkin(skinImage(disabledIconName));
  c->setIconPosition(iconSide(checkIconPos));
  c->setLabel(labelText);
  applyLabelFormats(*c, defaultTF, downTf, disAbleTf);
  // Despite its name the handler listens for CHANGE, not for TRIGGERED as in createButton.
  if (triggeredHandler) c->addEventListener(platform::DisplayEvents::CHANGE, std::move(triggeredHandler));
  return c;
}

std::shared_ptr<platform::Radio> ComponentsFactory::createRadio(
    const std::string& defaultIconName, const std::string& selectIconName, const std::string& disabledIconName,
    const std::string& labelText, platform::Listener triggeredHandler,
    std::shared_ptr<platform::ToggleGroup> toggleGroup, const std::string& checkIconPos,
    std::optional<platform::TextFormat> TF) {
  auto r = std::make_shared<platform::Radio>();
  r->setDefaultIcon(skinImage(defaultIconName));
  r->setDefaultSelectedIcon(skinImage(selectIconName));
  if (!disabledIconName.empty()) r->setDisabledSkin(skinImage(disabledIconName));
  r->setIconPosition(iconSide(checkIconPos));
  r->setLabel(labelText);
  // One format serves all three looks. Without it the radio keeps its own formats; unlike the
  // check box, it gets no theme formats here.
  if (TF) {
    r->setDefaultLabelFormat(*TF);
    r->setDownLabelFormat(*TF);
    r->setDisabledLabelFormat(*TF);
  }
  // The radio joins its group before the handler is attached, so a CHANGE dispatched while joining
  // does not reach the handler.
  if (toggleGroup) r->setToggleGroup(toggleGroup);
  if (triggeredHandler) r->addEventListener(platform::DisplayEvents::CHANGE, std::move(triggeredHandler));
  return r;
}

std::shared_ptr<platform::TextInput> ComponentsFactory::createTextInput(const std::string& text, bool displayAsPassword,
                                                                        int maxChars, const std::string& restrict,
                                                                        uint32_t color, float fontSize,
                                                                        const std::string& fontName,
                                                                        const std::string& backgroundSkinName,
                                                                        const std::string& backgroundFocusedSkinName) {
  auto input = std::make_shared<platform::TextInput>();
  input->setDisplayAsPassword(displayAsPassword);
  // The password display and the character set are applied before setupInput puts in the initial
  // text.
  input->setRestrict(restrict);
  setupInput(*input, text, maxChars, color, fontSize, fontName, backgroundSkinName, backgroundFocusedSkinName);
  return input;
}

// The unnamed parameters keep the argument order of createTextInput, so a call can switch between
// the two controls unaltered.
std::shared_ptr<platform::TextArea> ComponentsFactory::createTextArea(const std::string& text, bool, int maxChars,
                                                                      const std::string&, uint32_t color,
                                                                      float fontSize, const std::string& fontName,
                                                                      const std::string& backgroundSkinName,
                                                                      const std::string& backgroundFocusedSkinName) {
  auto area = std::make_shared<platform::TextArea>();
  setupInput(*area, text, maxChars, color, fontSize, fontName, backgroundSkinName, backgroundFocusedSkinName);
  return area;
}

std::shared_ptr<platform::List> ComponentsFactory::createList(platform::ListCollectionPtr listDataProvider,
                                                              platform::List::ItemRendererFactory itemRendererClass,
                                                              double itemGap, platform::Listener changeHandler,
                                                              bool selectable, bool multipleSelectable, bool isVer) {
  auto list = std::make_shared<platform::List>();
  if (listDataProvider) list->setDataProvider(std::move(listDataProvider));
  if (itemRendererClass) list->setItemRendererFactory(std::move(itemRendererClass));
  list->setIsSelectable(selectable);
  list->setAllowMultipleSelection(multipleSelectable);
  // The gap runs along the scrolling axis and scrolling across it is switched off. Variable item
  // dimensions let renderers differ in size instead of all taking one common size.
  if (isVer) {
    auto layout = std::make_shared<platform::VerticalLayout>();
    layout->setGap(itemGap);
    layout->setHasVariableItemDimensions(true);
    list->setLayout(layout);
    list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  } else {
    auto layout = std::make_shared<platform::HorizontalLayout>();
    layout->setGap(itemGap);
    layout->setHasVariableItemDimensions(true);
    list->setLayout(layout);
    list->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
  }
  list->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::Fixed);
  if (changeHandler) list->addEventListener(platform::List::CHANGE, std::move(changeHandler));
  return list;
}

std::shared_ptr<platform::List> ComponentsFactory::createGridList(platform::ListCollectionPtr listDataProvider,
                                                                  platform::List::ItemRendererFactory itemRendererClass,
                                                                  double pw, double ph, double itemGapX,
                                                                  double itemGapY, platform::Listener changeHandler,
                                                                  bool selectable, bool multipleSelectable,
                                                                  std::shared_ptr<platform::ListLayout> selfLayour) {
  auto list = std::make_shared<platform::List>();
  // The fixed size comes from the caller; the width bounds how many tiles fit in a row.
  list->setSize(pw, ph);
  if (listDataProvider) list->setDataProvider(std::move(listDataProvider));
  if (itemRendererClass) list->setItemRendererFactory(std::move(itemRendererClass));
  list->setIsSelectable(selectable);
  list->setAllowMultipleSelection(multipleSelectable);
  // A caller's layout is used as it is: itemGapX and itemGapY then have no effect, and its gaps
  // and alignment must be set beforehand.
  if (selfLayour) {
    list->setLayout(std::move(selfLayour));
  } else {
    auto layout = std::make_shared<platform::TiledRowsLayout>();
    layout->setGaps(itemGapX, itemGapY);
    layout->setUseSquareTiles(false);
    layout->setTileHorizontalAlign(platform::LayoutAlign::Center);
    layout->setTileVerticalAlign(platform::LayoutAlign::Center);
    layout->setHorizontalAlign(platform::LayoutAlign::Center);
    layout->setUseVirtualLayout(false);
    layout->setPaging(platform::LayoutPaging::None);
    list->setLayout(layout);
  }
  list->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  // This also holds for a caller's layout, so items placed beyond the width cannot be reached by
  // scrolling sideways.
  list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  if (changeHandler) list->addEventListener(platform::List::CHANGE, std::move(changeHandler));
  return list;
}

std::shared_ptr<platform::Image> ComponentsFactory::createCommonInstanceImg(const std::string& barBgStr, double x,
                                                                            double y, double pwidth, double pheight,
                                                                            const std::string& pt) {
  auto img = skinImage(barBgStr, pt);
  // 0 stands for "leave as it is", so a width of 100 with a height of 0 changes the width alone,
  // and a size of 0 cannot be requested.
  if (x != 0) img->setX(x);
  if (y != 0) img->setY(y);
  if (pwidth != 0) img->setWidth(pwidth);
  if (pheight != 0) img->setHeight(pheight);
  return img;
}

std::shared_ptr<platform::Scale9Image> ComponentsFactory::createCommonInstance9Img(
    const std::string& tn, double Swidth, double Sheight, double x, double y, std::optional<platform::Rectangle> pr) {
  auto texture = tn.empty() ? nullptr : Assets::getTexture(tn);
  if (!texture) {
    platform::log::trace("error: 9宫格原始图片不存在... ({})", tn);
    return nullptr;
  }
  // The grid and the texture's size must be read before the texture is moved into the image below;
  // afterwards the pointer is empty.
  const platform::Rectangle grid = pr.value_or(defaultGrid(texture.get()));
  const double tw = texture->width(), th = texture->height();
  auto img = std::make_shared<platform::Scale9Image>(std::move(texture), grid);
  // Each side is raised to the texture's own size separately: asking for 550 x 20 with a 60 x 40
  // texture gives 550 x 40, and 0 x 0 gives 60 x 40.
  img->setSize(std::max(Swidth, tw), std::max(Sheight, th));
  if (x != 0) img->setX(x);
  if (y != 0) img->setY(y);
  return img;
}

platform::MovieClipPtr ComponentsFactory::createMC(const std::string& atlasName, const std::string& subName,
                                                   double fps) {
  const std::string prefix = atlasName + "_";
  std::vector<platform::TexturePtr> frames;
  // The atlas decides the source: once it exists, subName is ignored, and an atlas without
  // matching frames leads to nullptr rather than to a second search. The prefix comes from
  // atlasName in both branches.
  if (auto atlas = Assets::getTextureAtlas(atlasName)) {
    frames = atlasFrames(*atlas, prefix);
  } else {
    frames = Assets::getTextures(subName, prefix);
  }
  if (frames.empty()) return nullptr;
  // A rate of 0 or less falls back to 12 frames a second.
  return std::make_shared<platform::MovieClip>(std::move(frames), fps > 0 ? fps : 12);
}

platform::MovieClipPtr ComponentsFactory::createSkillMC(const std::string& mcStyleName, int pscale) {
  auto atlas = Assets::getTextureAtlas(mcStyleName);
  if (!atlas) return nullptr;
  auto frames = atlasFrames(*atlas, mcStyleName + "_");
  if (frames.empty()) return nullptr;
  // The rate equals the number of frames, so 24 frames play at 24 a second and 8 at 8, each
  // lasting one second. It is computed before the frames are moved into the clip, when the count
  // would be lost.
  const double fps = static_cast<double>(frames.size());
  auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps);
  clip->setScale(pscale);
  return clip;
}

// The texture is checked first, so a Gauge is never built here without one.
std::shared_ptr<Gauge> ComponentsFactory::createGauge(const std::string& textureName) {
  auto texture = textureName.empty() ? nullptr : Assets::getTexture(textureName);
  if (!texture) return nullptr;
  return std::make_shared<Gauge>(std::move(texture));
}

}  // namespace game
