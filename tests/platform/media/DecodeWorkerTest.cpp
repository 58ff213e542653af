/*
 * Exercises the background picture decoder from the caller's side: small PNGs go into a temporary
 * directory, are submitted by path, and their tickets are redeemed for pixels or for an error. The
 * tests reach the worker through one instance() accessor, so the decode counter is compared with
 * an earlier reading, not with zero. Where kept counts or bytes are checked, drain() comes first,
 * because the jobs run on another thread and the numbers would otherwise depend on timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/DecodeWorker.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace {

using namespace platform::media;

// The bytes follow i * 7 + seed modulo 256, so pictures of equal size but different seeds differ
// in every byte, and a mixed-up result cannot compare equal.
Image picture(int w, int h, uint8_t seed) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<uint8_t>(i * 7 + seed);
  return img;
}

class DecodeWorkerTest : public testsupport::AppFixture {
 protected:
  std::filesystem::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto path = dir.path() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path can reach the worker.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::filesystem::path writePicture(const std::string& name, const Image& img) { return write(name, encodePng(img)); }
  DecodeWorker& worker() { return DecodeWorker::instance(); }
  testsupport::TempDir dir;
};

TEST_F(DecodeWorkerTest, PicturesArriveWholeInTheOrderTheyWereNeededAndOffTheCallersThread) {
  std::vector<Image> sources;
  std::vector<DecodeTicket> tickets;
  for (int i = 0; i < 4; ++i) {
    sources.push_back(picture(40 + i, 30, static_cast<uint8_t>(i)));
    tickets.push_back(worker().submit(writePicture("p" + std::to_string(i) + ".png", sources.back())));
  }
  // The last one needed is ready only once every one before it is: one worker, in order.
  worker().take(tickets.back());
  for (size_t i = 0; i + 1 < tickets.size(); ++i) EXPECT_TRUE(worker().ready(tickets[i])) << i;
  // The last ticket was already redeemed above, so this loop stops one short of it.
  for (size_t i = 0; i + 1 < tickets.size(); ++i) {
    auto got = worker().take(tickets[i]);
    ASSERT_TRUE(got.image) << got.error;
    EXPECT_EQ(got.image->width, sources[i].width);
    EXPECT_EQ(got.image->rgba, sources[i].rgba);
  }
  EXPECT_TRUE(worker().decodedOffTheCallerThread());
  // A result is handed over once.
  EXPECT_FALSE(worker().take(tickets[0]).image);
}

TEST_F(DecodeWorkerTest, AnUnreadableOrDamagedFileGivesItsReasonAndNoPicture) {
  auto whole = encodePng(picture(16, 16, 3));
  auto cut = whole;
  cut.resize(whole.size() / 2);
  auto garbled = whole;
  // The first 40 bytes, which include the PNG signature and IHDR, and the last 12, the size of an
  // IEND chunk, stay intact. The header therefore still looks valid and the damage lies in what
  // follows it.
  for (size_t i = 40; i < garbled.size() - 12; ++i) garbled[i] ^= 0x5a;
  struct Case {
    const char* what;
    std::filesystem::path file;
    bool readFailed;
  };
  // Only the missing file counts as a read failure; the other three can be read and fail later, in
  // decoding.
  for (const Case& c : {Case{"missing", dir.path() / "none.png", true}, Case{"cut", write("cut.png", cut), false},
                        Case{"garbled", write("garbled.png", garbled), false},
                        Case{"not a picture", write("text.png", {'h', 'i', '\n'}), false}}) {
    SCOPED_TRACE(c.what);
    auto got = worker().take(worker().submit(c.file));
    EXPECT_FALSE(got.image);
    EXPECT_EQ(got.readFailed, c.readFailed);
    EXPECT_FALSE(got.error.empty());
  }
}

TEST_F(DecodeWorkerTest, APrefetchedFileIsTakenOverByItsSubmitAndANewListDropsTheRest) {
  auto a = writePicture("a.png", picture(20, 20, 1));
  auto b = writePicture("b.png", picture(24, 20, 2));
  auto c = writePicture("c.png", picture(28, 20, 3));
  worker().prefetch({a, b});
  worker().drain();
  EXPECT_EQ(worker().keptCount(), 2u);
  // Four bytes a pixel: 1600 for a and 1920 for b, 3520 together.
  EXPECT_EQ(worker().keptBytes(), size_t{20 * 20 * 4 + 24 * 20 * 4});
  // Read after the prefetch has finished, so an unchanged value after the take shows that the kept
  // pixels were used.
  const auto decoded = worker().decodedCount();
  auto got = worker().take(worker().submit(a));
  ASSERT_TRUE(got.image);
  EXPECT_EQ(got.image->width, 20);
  EXPECT_EQ(worker().decodedCount(), decoded) << "decoded once";
  EXPECT_EQ(worker().keptCount(), 1u);
  // The next screen's list keeps only what it names.
  worker().prefetch({c});
  worker().drain();
  EXPECT_EQ(worker().keptCount(), 1u);
  EXPECT_EQ(worker().keptBytes(), size_t{28 * 20 * 4});
  worker().dropPrefetched();
  EXPECT_EQ(worker().keptCount(), 0u);
  EXPECT_EQ(worker().keptBytes(), 0u);
}

TEST_F(DecodeWorkerTest, ACancelledJobKeepsNoPixelsAndTakersWaitOnlyOnAManualClock) {
  auto a = writePicture("a.png", picture(32, 32, 1));
  auto ticket = worker().submit(a);
  // The worker may or may not have started the job by now, so the checks below hold for either
  // timing. The ticket still becomes ready and yields no image, so its taker is not left waiting.
  worker().cancel(ticket);
  worker().drain();
  EXPECT_EQ(worker().keptBytes(), 0u);
  EXPECT_TRUE(worker().waitForResults()) << "the fixture runs on a manual clock";
  worker().setWaitForResults(false);
  EXPECT_FALSE(worker().waitForResults());
  EXPECT_TRUE(worker().ready(ticket));
  EXPECT_FALSE(worker().take(ticket).image);
}

TEST_F(DecodeWorkerTest, ABlankBlockIsBackedOnTheWorkerUntouchedAndThenLetGo) {
  std::thread::id freedOn;
  // A shared_ptr runs its deleter on whichever thread drops the last reference, so recording the
  // id here shows where the block was freed.
  std::shared_ptr<PixelBytes> block(new PixelBytes, [&freedOn](PixelBytes* p) {
    freedOn = std::this_thread::get_id();
    delete p;
  });
  block->assignZeroPages(size_t{2} << 20);
  ASSERT_TRUE(block->mapped());
  auto pictureTicket = worker().submit(writePicture("after.png", picture(8, 8, 1)));
  worker().prefault(block, block->data(), block->size());
  // The weak pointer watches the block without owning it; after the reset, only the worker's side
  // can keep it alive.
  std::weak_ptr<PixelBytes> held = block;
  block.reset();
  worker().drain();
  EXPECT_TRUE(worker().idle());
  EXPECT_TRUE(held.expired()) << "the worker lets the block go once done";
  EXPECT_EQ(freedOn, std::this_thread::get_id()) << "a block's last holder lets go on the caller's thread";
  EXPECT_TRUE(worker().take(pictureTicket).image);

  PixelBytes kept;
  kept.assignZeroPages(size_t{1} << 20);
  // No owner is passed, so nothing but this scope keeps the bytes alive; the drain must come
  // before they are read or destroyed.
  worker().prefault(nullptr, kept.data(), kept.size());
  worker().drain();
  EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](uint8_t b) { return b == 0; })) << "nothing written";
  kept[12345] = 7;
  EXPECT_EQ(kept[12345], 7);
}

}  // namespace
