/*
 * Holds one process-wide pointer to the current renderer, without owning it.
 */
#include "platform/render/Renderer.h"

namespace platform {

namespace {
Renderer* g_current = nullptr;
}

Renderer::~Renderer() {
  // Keeps current() from dangling.
  if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

}  // namespace platform
