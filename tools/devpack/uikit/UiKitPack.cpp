#include "DevPack.h"

namespace devpack {

// Filled in as the pack grows.
bool writeUiKitFiles(const std::filesystem::path&) { return true; }

}  // namespace devpack
