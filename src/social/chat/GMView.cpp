/*
 * Builds the feedback form in its constructor and sends what was entered through ChatCtrl. The
 * send button leads to send(), which turns the selected radio into a category, checks the
 * description, hands the four values over and closes the form. A failed check shows an alert and
 * leaves the form open with its text intact.
 */
#include "social/chat/GMView.h"

#include "platform/display/Quad.h"
#include "shell/config/GameConfig.h"
#include "social/chat/ChatCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double kX = 230, kY = 110, kW = 500, kH = 400;
// Shares its index with radios_ and CATEGORIES, so a change of order here must be made there too.
// The first radio, index 0, sends category 2 and the second, index 1, sends 1.
constexpr const char* kTypes[] = {"BUG", "建议", "投诉", "其他"};

std::shared_ptr<MyLabel> label(const std::string& text, double x, double y) {
  auto l = std::make_shared<MyLabel>(text, 110, 0xFFFFFF, "right", 30, 20);
  l->setPosition(x, y);
  return l;
}
}  // namespace

GMView::GMView() {
  // Added first, so it lies beneath the panel and its controls while covering the whole game area.
  auto backdrop = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
  backdrop->setAlpha(0.5);
  addChild(backdrop);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("gm_bg", kW, kH, kX, kY)) addChild(bg);

  addChild(label("类型：", kX + 10, kY + 30));
  group_ = std::make_shared<platform::ToggleGroup>();
  for (size_t i = 0; i < radios_.size(); ++i) {
    radios_[i] = ComponentsFactory::createRadio("check-selected-up1", "check-selected-down1",
                                                "check-selected-disabled1", kTypes[i], {}, group_);
    radios_[i]->setPosition(kX + 130 + 90 * static_cast<double>(i), kY + 28);
    addChild(radios_[i]);
  }
  // One type is chosen from the start, so category() gives 2 until the player picks another.
  group_->setSelectedIndex(0);

  // A labelled field with its background.
  auto field = [&](const char* text, const std::shared_ptr<platform::TextInput>& input, double y, double h) {
    addChild(label(text, kX + 10, y));
    // The background is added before the input, so it stays behind the text, and reaches 4 above
    // and below it. The summary, at y 190 and 30 high, gets a background at 186 that is 38 high.
    addChild(ComponentsFactory::createCommonInstanceImg("gm_input", kX + 130, y - 4, 320, h + 8));
    input->setPosition(kX + 136, y);
    input->setSize(308, h);
    addChild(input);
  };
  summary_ = ComponentsFactory::createTextInput("", false, SUMMARY_MAX, "", 0xFFFFFF, 18);
  field("问题：", summary_, kY + 80, 30);
  description_ = ComponentsFactory::createTextArea("", false, DESCRIPTION_MAX, "", 0xFFFFFF, 18);
  field("描述：", description_, kY + 130, 110);
  contact_ = ComponentsFactory::createTextInput("", false, CONTACT_MAX, "", 0xFFFFFF, 18);
  field("联系方式：", contact_, kY + 260, 30);

  send_ =
      ComponentsFactory::createButton("chat_btn_up", "chat_btn_down", "", "发送", [this](platform::Event&) { send(); });
  send_->setPosition(kX + 130, kY + 320);
  addChild(send_);
  close_ = ComponentsFactory::createButton("chat_btn_up", "chat_btn_down", "", "关闭",
                                           [this](platform::Event&) { close(); });
  close_->setPosition(kX + 270, kY + 320);
  addChild(close_);

  // Stands outside the panel, 8 below its lower edge: 110 + 400 + 8 = 518.
  contactLine_ = std::make_shared<MyLabel>(supportContact(), kW, 0xFFFF00, "center", 30, 18);
  contactLine_->setPosition(kX, kY + kH + 8);
  addChild(contactLine_);
}

GMView::~GMView() = default;

// Falls back to DEFAULT_CONTACT when the configuration is not an object, or the key is absent, not
// a string or empty. The type is tested before get(), which would throw on a mismatch.
std::string GMView::supportContact() {
  const auto& config = GameConfig::configData;
  if (config.is_object()) {
    auto it = config.find(CONTACT_KEY);
    if (it != config.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
  }
  return DEFAULT_CONTACT;
}

// The bounds test covers a missing group and a negative index, both of which give 0. send() relies
// on 0 meaning no choice, so no entry of CATEGORIES may be 0.
int32_t GMView::category() const {
  const int i = group_ ? group_->selectedIndex() : -1;
  return i >= 0 && i < static_cast<int>(CATEGORIES.size()) ? CATEGORIES[i] : 0;
}

void GMView::chooseType(int index) {
  if (group_) group_->setSelectedIndex(index);
}

void GMView::send() {
  const int32_t type = category();
  if (type == 0) {
    Alert::show(lan(699));
    return;
  }
  if (description_->text().empty()) {
    Alert::show(lan(700));
    return;
  }
  // Summary and contact may be empty; only the type and the description are required. The texts
  // are read before close() takes the form down.
  ChatCtrl::getInstance().sendToCl(type, summary_->text(), description_->text(), contact_->text());
  close();
}

void GMView::close() { removeFromParent(true); }

}  // namespace game
