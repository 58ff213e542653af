#pragma once
// The allocator's side of releasing memory. Freed blocks stay in the process's heap until the allocator gives
// their pages back, and it only does so by itself for the heap's end: after a screen that made and freed much (a
// fight's sheets and the GL driver's frame data), the resident set would stay at its peak.
//   platform::memory::returnFreePages();  // after the screen's release
namespace platform::memory {

// Hands every whole free page of the heap back to the system. True when some were; false where the allocator
// has no such call (then nothing happens).
bool returnFreePages();

// The same, half a second later on the app's clock (at once without an app): the ends of many small loading
// queues in a row (a fight's effects) make one pass over the heap instead of one each, and the pages are back
// once the burst is over.
void returnFreePagesSoon();

// While one is alive (a fight plays), the passes asked for soon wait for the last one to end, which then asks for
// one pass: the fight reuses its freed pages for its next sheets within seconds, and each pass takes a frame's time.
class PagesHold {
 public:
  PagesHold();
  ~PagesHold();
  PagesHold(const PagesHold&) = delete;
  PagesHold& operator=(const PagesHold&) = delete;
};

}  // namespace platform::memory
