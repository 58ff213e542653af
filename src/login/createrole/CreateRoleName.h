#pragma once
#include <array>
#include <random>
#include <string>
#include <string_view>

namespace game {

// Random role names: a given name, the middle dot "·" and a family name (a long one once in four draws for
// given names of fewer than four characters). Every name has 3 to 8 characters and passes the name checks'
// length and character rules.
class CreateRoleName {
 public:
  static CreateRoleName& getInstance();
  std::string getPlayerName();

  static const std::array<std::string_view, 327> nameList;
  static const std::array<std::string_view, 236> XingList;
  static const std::array<std::string_view, 28> longXingList;

 private:
  friend struct CreateRoleNameHolder;
  CreateRoleName();
  template <size_t N>
  std::string_view pick(const std::array<std::string_view, N>& list);
  std::mt19937 engine_;
};

}  // namespace game
