/*
 * Lets a developer edit a skill's or buff's values and play it between two test formations.
 * build() looks the typed id up, sets mode_ and creates the matching fields, the Attack button and
 * both formations; attack() then follows mode_, writes the fields into row_ and hands the result
 * to SkillManager. Fields are reached by string key through fields_, so the keys used when
 * building and when attacking must agree. What build() creates lives in content_ and is cleared as
 * one, before the next build and on dispose.
 */
#include "devtools/testtool/TestSkillView.h"

#include <algorithm>
#include <vector>

#include "battle/figures/IActiveObject.h"
#include "battle/play/SkillManager.h"
#include "devtools/DevFields.h"
#include "devtools/testtool/SkillListItemRenderer.h"
#include "devtools/testtool/TestFormation.h"
#include "platform/core/Singleton.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "shell/config/GameConfig.h"
#include "tables/info/BuffSkillInfo.h"
#include "tables/info/SkillInfo.h"
#include "uikit/alert/Alert.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {

constexpr double INPUT_WIDTH = 90;
constexpr double FIELD_HEIGHT = 30;
constexpr double ROW_STEP = 36;
constexpr double FIELDS_TOP = 50;

// A field: its label right-aligned before its input.
std::shared_ptr<platform::Sprite> makeField(const std::string& label, double labelWidth,
                                            const std::shared_ptr<platform::TextInput>& input) {
  auto box = std::make_shared<platform::Sprite>();
  // Lets a touch on the label count as one on the field.
  auto hit = std::make_shared<platform::Quad>(labelWidth, FIELD_HEIGHT, 0x000000);
  hit->setAlpha(0);
  box->addChild(hit);
  auto text = std::make_shared<MyLabel>(label, labelWidth, 0xFFFFFF, "right", FIELD_HEIGHT, 18, false, "middle");
  // A caption longer than its label runs on to the left rather than onto a second line.
  text->setWordWrap(false);
  box->addChild(text);
  input->setPosition(labelWidth + 4, 0);
  box->addChild(input);
  return box;
}

std::shared_ptr<platform::TextInput> makeInput(const std::string& text, double width = INPUT_WIDTH) {
  return DevFields::input(text, width, FIELD_HEIGHT, TestSkillView::INPUT_MAX_CHARS, 16, "SourceSansPro", "InputBG1");
}

// One effect group of skill mode: the effect column that shows it, its offset point and its other members.
struct Group {
  const char* effect;
  const char* point;
  const char* xLabel;
  const char* xKey;
  const char* yLabel;
  const char* yKey;
  std::vector<std::pair<const char*, const char*>> more;  // label, key (the key is the row member)
};

// The order here is the order of the fields on screen. The same strings read the row in
// buildSkillFields() and write it in attackSkill(), so a changed spelling affects both.
const std::vector<Group>& groups() {
  static const std::vector<Group> all = {
      {"Csv_MyEffect",
       "Skill_MyEffectOffset",
       "自身OX:",
       "MyEffectOffsetX",
       "自身OY:",
       "MyEffectOffsetY",
       {{"间隔:", "MyEffectDelay"}}},
      {"Csv_MiddleEffect",
       "Skill_MiddleEffectBeginOffset",
       "飞行开始OX:",
       "MiddleEffectBeginOffsetX",
       "飞行开始OY:",
       "MiddleEffectBeginOffsetY",
       {{"持续时长:", "Csv_MiddleEffectTime"}, {"间隔", "MiddleEffectDelay"}}},
      {"Csv_StruckEffect",
       "Skill_StruckEffectOffset",
       "受击OX:",
       "StruckEffectOffsetX",
       "受击OY:",
       "StruckEffectOffsetY",
       {{"间隔:", "StruckEffectDelay"}}},
      {"Csv_RangeEffect",
       "Skill_RangeEfffectOffset",
       "范围OX:",
       "RangeEfffectOffsetX",
       "范围OY:",
       "RangeEfffectOffsetY",
       {{"间隔:", "RangeEffectEffectDelay"}}},
  };
  return all;
}

// The field key of a row member: the flight time's field drops the column prefix.
std::string keyOf(const char* member) {
  const std::string m = member;
  // "Csv_MiddleEffectTime" gives the key "MiddleEffectTime"; "MyEffectDelay" has no prefix and
  // stays as it is.
  return m.rfind("Csv_", 0) == 0 ? m.substr(4) : m;
}

void alert(const char* text) { Alert::show(text, "", -1); }

}  // namespace

TestSkillView::TestSkillView() {
  // A global switch that holds while this view is in use; dispose() turns it off again.
  GameConfig::isTestSkill = true;
  idInput_ = makeInput(START_ID);
  idBox_ = makeField("技能ID:", 100, idInput_);
  idBox_->setPosition(10, 10);
  idBox_->addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &TestSkillView::onIdTouch));
  addChild(idBox_);
  testBtn_ = DevFields::button(
      "test", [this](platform::Event&) { build(); }, 0.6);
  testBtn_->setPosition(idBox_->x() + idBox_->width() + 10, 8);
  addChild(testBtn_);
  // A layer of its own, so that clearContent() can empty it without touching the id field, the
  // test button or the list.
  content_ = std::make_shared<platform::Sprite>();
  addChild(content_);
  list_ = SkillListItemRenderer::createSkillList(platform::Listener::bind(this, &TestSkillView::onListChange));
  // Places the list right under the id input: 104 is the label's 100 plus the gap of 4, which
  // gives x = 114 and y = 44.
  list_->setPosition(idBox_->x() + 104, idBox_->y() + FIELD_HEIGHT + 4);
  addChild(list_);
}

TestSkillView::~TestSkillView() = default;

void TestSkillView::onIdTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (te.getTouch(idBox_.get(), platform::TouchPhase::Ended)) {
    list_->setVisible(true);
    addChild(list_);  // above the content
  }
}

void TestSkillView::onListChange(platform::Event&) {
  auto row = list_->selectedItem().object<CsvRow>();
  if (!row) return;
  idInput_->setText(row->getString("Csv_Id"));
  list_->setVisible(false);
  // Clears the choice so that the same skill can be picked again; the event this may raise has no
  // row and ends at the check above.
  list_->setSelectedIndex(-1);
}

std::shared_ptr<platform::TextInput> TestSkillView::field(const std::string& key) const {
  auto it = fields_.find(key);
  return it == fields_.end() ? nullptr : it->second;
}

void TestSkillView::setField(const std::string& key, const std::string& value) {
  if (auto f = field(key)) f->setText(value);
}

std::string TestSkillView::text(const std::string& key) const {
  auto f = field(key);
  // A missing field reads like an empty one, which the attack methods take as "leave the value
  // alone".
  return f ? f->text() : std::string();
}

void TestSkillView::clearContent() {
  // The buff effects stand on the figures about to go; the effect clips on their layer.
  if (platform::Singleton<SkillManager>::exists()) {
    // Asking exists() first keeps a mere clean-up from creating the manager.
    SkillManager::getInstance().removeAllBuff();
    SkillManager::getInstance().removeAllEffect(false);
  }
  content_->removeChildren(0, -1, true);
  fields_.clear();
  fieldCount_ = 0;
  // The members are dropped along with the children, or they would keep the old button and
  // formations alive and attacks could still find the old figures.
  attackBtn_.reset();
  left_.reset();
  right_.reset();
}

void TestSkillView::addField(const Spec& spec) {
  // The caption's length below is in bytes, at three for each Chinese character in UTF-8: "持续时长:"
  // has 13 and is widened to 110, while "自身OX:" has 9 and keeps its width.
  auto input = makeInput(spec.text);
  // Captions of five characters and more get the room they need.
  const double labelWidth = std::string(spec.label).size() > 12 ? std::max(spec.labelWidth, 110.0) : spec.labelWidth;
  auto box = makeField(spec.label, labelWidth, input);
  // Four fields to a row: the sixth has fieldCount_ 5, so column 1 and row 1, and stands at x =
  // 240, y = 86.
  const int col = fieldCount_ % 4;
  const int row = fieldCount_ / 4;
  box->setPosition(10 + col * 230, FIELDS_TOP + row * ROW_STEP);
  ++fieldCount_;
  content_->addChild(box);
  fields_[spec.key] = input;
}

void TestSkillView::build() {
  list_->setVisible(false);
  clearContent();
  id_ = DevFields::toInt(idInput_->text());
  // Skills are looked up first, so an id found in both tables opens as a skill.
  row_ = SkillInfo::getRecord(id_);
  if (row_) {
    mode_ = Mode::Skill;
    // Kept because attackSkill() can blank this column in the row and needs the name to put it
    // back.
    struckName_ = row_->getString("Csv_StruckEffect");
    buildSkillFields();
  } else if ((row_ = BuffSkillInfo::readConfigByBuffId(id_))) {
    mode_ = Mode::Buff;
    buildBuffFields();
  } else {
    // The old content is already gone, and with this mode attack() does nothing.
    mode_ = Mode::None;
    alert(UNKNOWN_ID);
    return;
  }
  attackBtn_ = DevFields::button(
      "Attack", [this](platform::Event&) { attack(); }, 0.6);
  // The button takes the next free cell. After the seven buff fields that is column 3 of row 1, at
  // x = 700, y = 86.
  attackBtn_->setPosition(10 + (fieldCount_ % 4) * 230, FIELDS_TOP + (fieldCount_ / 4) * ROW_STEP);
  content_->addChild(attackBtn_);
  // A dark band under the fields keeps them readable over the figures' top row.
  auto band = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, (fieldCount_ / 4 + 1) * ROW_STEP + 6, 0x101418);
  // The band's height takes in the button's row: with seven fields it is 2 * 36 + 6 = 78.
  band->setAlpha(0.85);
  band->setTouchable(false);
  band->setPosition(0, FIELDS_TOP - 4);
  content_->addChildAt(band, 0);
  left_ = std::make_shared<TestFormation>(true, content_);
  right_ = std::make_shared<TestFormation>(false, content_);
  // Under the fields, so that these stay in reach.
  content_->addChildAt(right_, 0);
  // Each insert at index 0 goes beneath the earlier ones, so from the back the order is left_,
  // right_, the band and then the fields.
  content_->addChildAt(left_, 0);
}

void TestSkillView::buildSkillFields() {
  for (const auto& g : groups()) {
    // A group without an effect gets no fields; attackSkill() skips groups by the same test.
    if (row_->getString(g.effect).empty()) continue;
    const IntPoint p = row_->getPoint(g.point);
    addField({g.xLabel, g.xKey, std::to_string(p.x)});
    addField({g.yLabel, g.yKey, std::to_string(p.y)});
    for (const auto& [label, member] : g.more) addField({label, keyOf(member), row_->getString(member)});
  }
  // These start empty since the row holds no positions; an attack without them ends in an alert.
  addField({"攻击POS:", "AttPos", ""});
  addField({"目标POS:", "DesPos", ""});
  addField({"是否显示受击特效:", "structEffecIsShow", "", 150});
}

void TestSkillView::buildBuffFields() {
  addField({"目标POS:", "DesPos", ""});
  addField({"delay:", "buffOffdelay", row_->getString("Csv_MyEffectInterval")});
  // The offsets come from static members of BuffSkillInfo, not from the row, so what attackBuff()
  // stores there shows up again at the next build, for whichever buff.
  addField({"BUFF_S_OX:", "buffOffsetX", std::to_string(BuffSkillInfo::Buff_MyEffectOffset.x)});
  addField({"BUFF_S_OY:", "buffOffsetY", std::to_string(BuffSkillInfo::Buff_MyEffectOffset.y)});
  addField({"delay2:", "buffOffEnddelay", row_->getString("Csv_MyEndEffectInterval")});
  addField({"BUFF_E_OX:", "buffEndOffsetX", std::to_string(BuffSkillInfo::Buff_MyEndEffectOffset.x)});
  addField({"BUFF_E_OY:", "buffEndOffsetY", std::to_string(BuffSkillInfo::Buff_MyEndEffectOffset.y)});
}

void TestSkillView::attack() {
  if (mode_ == Mode::Skill)
    attackSkill();
  else if (mode_ == Mode::Buff)
    attackBuff();
}

void TestSkillView::attackSkill() {
  // An empty field keeps the row's value; the others are stored as integers.
  auto store = [this](const std::string& key, auto&& write) {
    const std::string t = text(key);
    if (!t.empty()) write(DevFields::toInt(t));
  };
  for (const auto& g : groups()) {
    if (row_->getString(g.effect).empty()) continue;
    // Starts from the row's point so that either coordinate can change alone: with (10, 20) in the
    // row and only X typed as 5, (5, 20) is written back.
    IntPoint p = row_->getPoint(g.point);
    store(g.xKey, [&](int32_t v) { p.x = v; });
    store(g.yKey, [&](int32_t v) { p.y = v; });
    row_->set(g.point, p);
    // The key is copied into m because C++17 does not let a lambda capture a structured binding.
    for (const auto& [label, member] : g.more)
      store(keyOf(member), [&, m = member](int32_t v) { row_->set(m, CsvValue(int64_t{v})); });
  }
  const std::string show = text("structEffecIsShow");
  if (show.empty() || show == "0")
    row_->set("Csv_StruckEffect", struckName_);
  else if (show == "1")
    row_->set("Csv_StruckEffect", std::string());
  // Published before the positions are checked, so the typed values stay in the row even when an
  // alert ends the attack.
  GameConfig::testSkillObj = row_;

  SkillManager::getInstance().removeAllEffect(false);
  const std::string att = text("AttPos");
  if (att.empty()) return alert(NO_ATTACKER);
  const std::string des = text("DesPos");
  if (des.empty()) return alert(NO_TARGETS);
  auto figureAt = [this](int32_t pos) -> IActiveObject* {
    // Positions below 9 belong to the left formation, 9 and up to the right one.
    const auto& side = pos < 9 ? left_ : right_;
    return side ? side->getCardObjByPos(pos) : nullptr;
  };
  const int32_t attPos = DevFields::toInt(att);
  IActiveObject* attacker = figureAt(attPos);
  if (!attacker) return alert(NO_FIGURE);
  std::vector<IActiveObject*> targets;
  size_t from = 0;
  // Cuts the list at its commas: "9,10" gives "9" from 0 to the comma at 1, then from = 2 finds no
  // further comma, takes the rest, "10", and stops.
  while (from <= des.size()) {
    const size_t comma = des.find(',', from);
    const std::string part = des.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    targets.push_back(figureAt(DevFields::toInt(part)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  IActiveObject* centre = right_ ? right_->getCardObjByPos(CENTRE_POS) : nullptr;
  SkillManager::getInstance().playSkill(id_, attacker, std::move(targets), {}, {}, {}, centre, false, attPos < 9);
}

void TestSkillView::attackBuff() {
  // Clears running effect clips but not the buffs of earlier attacks; those stay until
  // clearContent() removes them.
  SkillManager::getInstance().removeAllEffect(false);
  const std::string des = text("DesPos");
  if (des.empty()) return alert(NO_BUFF_TARGET);
  const int32_t pos = DevFields::toInt(des);
  // Writes straight into the static offset it is given, and must run before the addBuff() calls
  // below pass those offsets on.
  auto keep = [this](const std::string& key, int32_t& target) {
    const std::string t = text(key);
    if (!t.empty()) target = DevFields::toInt(t);
  };
  keep("buffOffsetX", BuffSkillInfo::Buff_MyEffectOffset.x);
  keep("buffOffsetY", BuffSkillInfo::Buff_MyEffectOffset.y);
  keep("buffEndOffsetX", BuffSkillInfo::Buff_MyEndEffectOffset.x);
  keep("buffEndOffsetY", BuffSkillInfo::Buff_MyEndEffectOffset.y);
  for (const auto& [key, member] :
       {std::pair{"buffOffdelay", "Csv_MyEffectInterval"}, std::pair{"buffOffEnddelay", "Csv_MyEndEffectInterval"}}) {
    const std::string t = text(key);
    if (!t.empty()) row_->set(member, CsvValue(int64_t{DevFields::toInt(t)}));
  }
  GameConfig::testBuffSkillObj = row_;
  // Tries the left side and then the right, so no split by position number is needed here.
  IActiveObject* figure = left_ ? left_->getCardObjByPos(pos) : nullptr;
  if (!figure && right_) figure = right_->getCardObjByPos(pos);
  if (!figure) return alert(NO_FIGURE);
  // The buff is given both to the figure and to the manager, which also receives the position and
  // the two offsets.
  figure->addBuff(id_);
  SkillManager::getInstance().addBuff(id_, figure, pos, BuffSkillInfo::Buff_MyEffectOffset,
                                      BuffSkillInfo::Buff_MyEndEffectOffset);
}

void TestSkillView::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  // Needs the same object and method as the binding in the constructor, since the listener is
  // named here by a newly made binding.
  idBox_->removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &TestSkillView::onIdTouch));
  // Runs while the figures still exist, so that buffs and effects come off before the base class
  // takes the children down.
  clearContent();
  platform::Sprite::dispose();
  GameConfig::isTestSkill = false;
}

}  // namespace game
