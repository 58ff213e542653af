/*
 * Lays out a small form, attaches a sheet animation to a named building of the town's map and
 * shows the two text lines that describe it. The constructor fills inputs_ in the order of the
 * Field enum and test() reads them back through that enum, so the two orders must match. A press
 * of the button runs test(), which finds the building, hands the values to the town and then fills
 * the last two inputs. The town pointer is borrowed and used at each press.
 */
#include "devtools/testtool/BuildingAnimationPlacer.h"

#include <any>

#include "devtools/DevFields.h"
#include "town/MainMapContainer.h"
#include "town/MainUIScreen.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"

namespace game {

BuildingAnimationPlacer::BuildingAnimationPlacer(MainUIScreen* town) : town_(town) {
  struct Spec {
    const char* text;
    double width;
    int row;
  };
  // Entries stand in Field order. Each new row starts again at x = 0, so the first row's inputs
  // stand at 0, 156 and 312. No entry uses row 2, whose height goes to the button.
  const Spec specs[] = {{"", 150, 0},  {"", 150, 0},  {"0", 150, 0}, {"0", 100, 1}, {"0", 100, 1},
                        {"0", 100, 1}, {"0", 100, 1}, {"0", 500, 3}, {"0", 500, 4}};
  const double rowY[] = {0, 40, 80, 125, 165};
  double x = 0;
  int row = 0;
  for (const auto& s : specs) {
    if (s.row != row) {
      row = s.row;
      x = 0;
    }
    auto in = DevFields::input(s.text, s.width, 34, MAX_CHARS, 18, "SimHei", DevFields::INPUT_LINE);
    in->setPosition(x, rowY[row]);
    x += s.width + 6;
    addChild(in);
    inputs_.push_back(in);
  }
  button_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "default_btn_skin", "动画测试",
                                            [this](platform::Event&) { test(); });
  button_->setScale(0.8);
  button_->setPosition(0, rowY[2]);
  addChild(button_);
  setPosition(20, 120);
}

std::string BuildingAnimationPlacer::listLine(int32_t x, int32_t y, int32_t fps, int32_t interval,
                                              const std::string& key, const std::string& file,
                                              const std::string& button, const std::string& alias) {
  return "<Item x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" fps=\"" + std::to_string(fps) +
         "\" interval=\"" + std::to_string(interval) + "\" name=\"" + key + "\" resName=\"" + file + "\" btnName=\"" +
         button + "\" alias=\"" + alias + "\"/>";
}

std::string BuildingAnimationPlacer::setupLine(const std::string& button, const std::string& file, int32_t index) {
  return "createStructureSprite(" + button + ", [['" + file + "', " + std::to_string(index) + "]]);";
}

void BuildingAnimationPlacer::test() {
  if (!town_ || !town_->map()) return;
  const std::string name = inputs_[BUTTON_NAME]->text();
  std::shared_ptr<platform::Button> building;
  // A child of the right name that is no button is passed over; the first one that is a button
  // ends the search.
  for (const auto& child : town_->map()->children())
    if (child && child->name() == name)
      if ((building = std::dynamic_pointer_cast<platform::Button>(child))) break;
  if (!building) return;
  const std::string file = inputs_[FILE]->text();
  const int32_t index = DevFields::toInt(inputs_[INDEX]->text());
  const int32_t x = DevFields::toInt(inputs_[X]->text());
  const int32_t y = DevFields::toInt(inputs_[Y]->text());
  const int32_t fps = DevFields::toInt(inputs_[FPS]->text());
  const int32_t interval = DevFields::toInt(inputs_[INTERVAL]->text());
  town_->createStructureSprite(building, {std::any(std::vector<std::any>{file, index, x, y, fps, interval})});
  // An index above 0 becomes part of the list name: file "smoke" with index 3 gives "smoke_3",
  // with index 0 plain "smoke".
  const std::string key = index > 0 ? file + "_" + std::to_string(index) : file;
  // The building's name stands in when there is no tips bag, no alias in it, or an alias that is
  // not a std::string.
  std::string alias = name;
  if (auto bag = TipsBag::of(building.get()))
    if (const auto* a = bag->get("alias"))
      if (const auto* text = std::any_cast<std::string>(a)) alias = *text;
  inputs_[LIST_LINE]->setText(listLine(x, y, fps, interval, key, file, name, alias));
  inputs_[SETUP_LINE]->setText(setupLine(name, file, index));
}

}  // namespace game
