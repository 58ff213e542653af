// The floor of the start-up benchmark: the client's offscreen window and GL context, one cleared frame
// swapped, then exit. Whatever the client takes beyond this is its own.
#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "platform/render/Window.h"

int main() {
  platform::WindowOptions o;  // the same window the client opens offscreen
  o.videoDriver = "offscreen";
  o.vsync = false;
  std::string why;
  auto window = platform::Window::create(o, &why);
  if (!window) {
    std::fprintf(stderr, "floor: %s\n", why.c_str());
    return 1;
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  window->swap();
  std::puts("screen FLOOR");
  std::fflush(stdout);
  return 0;
}
