/*
 * Turns repeated requests into one call by holding a single enterFrame listener while pending_ is
 * set.
 */
#include "platform/core/FrameCall.h"

#include "platform/core/App.h"

namespace platform {

FrameCall::FrameCall(std::function<void()> fn) : fn_(std::move(fn)) {}

FrameCall::~FrameCall() { unhook(); }

void FrameCall::request() {
  if (pending_) return;
  pending_ = true;
  App::instance().runtime().addEventListener(App::ENTER_FRAME, Listener::bind(this, &FrameCall::onFrame));
}

void FrameCall::flush() {
  if (!pending_) return;
  // Unhooked before the call, so that fn_ may request() again; the new listener is not part of the
  // running dispatch and waits for the next frame.
  unhook();
  if (fn_) fn_();
}

void FrameCall::cancel() { unhook(); }

void FrameCall::unhook() {
  if (!pending_) return;
  pending_ = false;
  if (App::exists())
    App::instance().runtime().removeEventListener(App::ENTER_FRAME, Listener::bind(this, &FrameCall::onFrame));
}

void FrameCall::onFrame(Event&) { flush(); }

}  // namespace platform
