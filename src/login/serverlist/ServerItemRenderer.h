#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "login/serverlist/ServerEntry.h"
#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The server cell of the server list and of the last-server panel: background, selection frame, name, info
// text and the "new" mark over a 275 x 60 layout box. Its data is a std::shared_ptr<ServerEntry>.
class ServerItemRenderer : public ListItemRenderer {
 public:
  static constexpr const char* MAINTAIN_TEXT = "[维护中]";
  static constexpr uint32_t MAINTAIN_COLOR = 0xFF0000;

  ServerItemRenderer();
  ~ServerItemRenderer() override;

  // The cell's data for an entry.
  static platform::DataItem item(const ServerEntry& entry);
  // The entry shown, or nullptr.
  std::shared_ptr<ServerEntry> entry() const { return data().object<ServerEntry>(); }

  void setServerInfo(const std::string& text, uint32_t color);
  static bool serverIsMaintain(std::string_view begin, std::string_view end) {
    return ServerEntry::serverIsMaintain(begin, end);
  }
  // Shows (opaque) or hides (fully transparent) the background.
  void setBgImage(bool visible);

  const std::shared_ptr<platform::Image>& background() const { return bg_; }
  const std::shared_ptr<platform::Image>& selectionFrame() const { return frame_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& infoLabel() const { return info_; }
  const std::shared_ptr<platform::Image>& newMark() const { return newMark_; }

 protected:
  void commitData() override;
  void selectDraw() override;

 private:
  std::shared_ptr<platform::Image> bg_, frame_, newMark_;
  std::shared_ptr<MyLabel> name_, info_;
};

using ServerItemRendererPtr = std::shared_ptr<ServerItemRenderer>;

}  // namespace game
