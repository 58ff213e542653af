#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The tutorial's messages to the server; it reads none.
class ProtocalGuide {
 public:
  static ProtocalGuide& getInstance();

  // Sends the whole progress text with the id added (192), unless the text already lists it. The text is the
  // received one followed by the ids sent since that the server has not echoed yet, so two guides finished
  // before the server's update are both kept.
  void saveFinishGuide(int32_t id);
  void saveAll(const std::string& text);  // 192
  void getStaminaByHammer();              // 1022

  // The progress text the next save would start from.
  std::string progressText() const;

 private:
  void send192(const std::string& text);
  std::vector<int32_t> sentSince_;
};

}  // namespace game
