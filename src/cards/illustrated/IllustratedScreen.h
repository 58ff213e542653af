#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"
#include "tables/csv/CsvRow.h"

namespace game {

class IllustratedCardView;
class IllustratedEvolutionView;
class IllustratedItemView;

// The handbook: the grid (state 0), a card's page (state 1) and the second page of its chain (state 2) over the
// open book. Each pane is made the first time its state is entered and kept until the screen goes; the close
// button walks back 2 -> 1 -> 0 -> the main screen.
class IllustratedScreen : public BaseModuleView {
 public:
  static constexpr int State0 = 0;
  static constexpr int State1 = 1;
  static constexpr int State2 = 2;
  static constexpr const char* BOOK = "illustratedbook";
  static constexpr double BOOK_W = 919, BOOK_H = 629;

  IllustratedScreen();
  ~IllustratedScreen() override;

  void openCard(const CsvRowPtr& card);
  void openNextCardEvloution(const std::vector<int32_t>& card);
  void setViewState(int state);
  void dispose() override;

  int state() const { return state_; }
  const CsvRowPtr& card() const { return card_; }
  const std::shared_ptr<IllustratedCardView>& grid() const { return grid_; }
  const std::shared_ptr<IllustratedEvolutionView>& cardPage() const { return page_; }
  const std::shared_ptr<IllustratedItemView>& chainPage() const { return chainPage_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::Image>& book() const { return book_; }

 protected:
  void configUI() override;

 private:
  void onBook(const platform::TexturePtr& texture);
  void onClose(platform::Event&);
  void showPane(const platform::DisplayObjectPtr& pane);

  int state_ = State0;
  CsvRowPtr card_;
  std::vector<int32_t> chain_;
  std::shared_ptr<IllustratedCardView> grid_;
  std::shared_ptr<IllustratedEvolutionView> page_;
  std::shared_ptr<IllustratedItemView> chainPage_;
  std::shared_ptr<platform::Image> book_;
  std::shared_ptr<platform::Button> close_;
  bool built_ = false, requested_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  char bookReq_ = 0;
};

}  // namespace game
