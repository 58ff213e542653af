#include "platform/core/App.h"
#include "platform/core/Log.h"

int main(int, char**) {
  platform::log::info("quor starting");
  return 0;
}
