#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"

namespace game {

class TestFormation;

// The skill-effect tuner: replays one skill, or one buff, between two test formations with the offsets and
// intervals typed into its fields. While it lives the skill lookups answer with its rows (skill-test mode);
// what it writes stays in the table's rows for the rest of the run.
class TestSkillView : public platform::Sprite {
 public:
  enum class Mode { None, Skill, Buff };
  static constexpr const char* START_ID = "1005";
  static constexpr const char* NO_ATTACKER = "攻击者不能为空!";
  static constexpr const char* NO_TARGETS = "请填写目标,多个目标逗号隔开!";
  static constexpr const char* NO_BUFF_TARGET = "请填写目标";
  static constexpr const char* UNKNOWN_ID = "没有这个技能或BUFF!";
  static constexpr const char* NO_FIGURE = "该位置没有卡牌!";
  static constexpr int32_t CENTRE_POS = 13;
  static constexpr int INPUT_MAX_CHARS = 84;

  TestSkillView();
  ~TestSkillView() override;

  // "test": the tuner for the id in the id field.
  void build();
  // "Attack".
  void attack();
  void dispose() override;

  // --- what the tests type into and read ---
  const std::shared_ptr<platform::TextInput>& idField() const { return idInput_; }
  const std::shared_ptr<platform::Sprite>& idFieldBox() const { return idBox_; }
  const std::shared_ptr<platform::Button>& testButton() const { return testBtn_; }
  const std::shared_ptr<platform::Button>& attackButton() const { return attackBtn_; }
  const std::shared_ptr<platform::List>& skillList() const { return list_; }
  // The input of a field key, nullptr when the mode has no such field.
  std::shared_ptr<platform::TextInput> field(const std::string& key) const;
  void setField(const std::string& key, const std::string& text);
  Mode mode() const { return mode_; }
  int32_t currentId() const { return id_; }
  const CsvRowPtr& record() const { return row_; }
  const std::shared_ptr<TestFormation>& leftFormation() const { return left_; }
  const std::shared_ptr<TestFormation>& rightFormation() const { return right_; }
  const std::shared_ptr<platform::Sprite>& content() const { return content_; }

 private:
  struct Spec {
    const char* label;
    std::string key;
    std::string text;
    double labelWidth = 80;
  };
  void clearContent();
  void addField(const Spec& spec);
  void buildSkillFields();
  void buildBuffFields();
  void attackSkill();
  void attackBuff();
  void onListChange(platform::Event&);
  void onIdTouch(platform::Event&);
  // The text of a field, "" when absent.
  std::string text(const std::string& key) const;

  std::shared_ptr<platform::Sprite> idBox_;
  std::shared_ptr<platform::TextInput> idInput_;
  std::shared_ptr<platform::Button> testBtn_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Sprite> content_;
  std::shared_ptr<platform::Button> attackBtn_;
  std::shared_ptr<TestFormation> left_, right_;
  std::map<std::string, std::shared_ptr<platform::TextInput>> fields_;
  int fieldCount_ = 0;
  Mode mode_ = Mode::None;
  int32_t id_ = 0;
  CsvRowPtr row_;
  std::string struckName_;
};

}  // namespace game
