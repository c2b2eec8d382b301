/*
 * Runs the image decoder, the web request and the avatar cache against real files in a temporary
 * folder and a local HTTP server. A finished Get() leaves its callback in the main-thread queue,
 * so tests drain that queue before they look at the result. The avatar cache answers from its
 * decoded images or the saved file when it can and downloads otherwise; the server's request count
 * tells the two apart. Root, cache and queue are process-wide, which is why the fixture resets
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/AvatarCache.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/platform/WebRequest.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/engine/platform/MainQueueWait.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platform_testing::DrainUntil;
using platform_testing::LogCapture;
using platform_testing::LoopbackHttpServer;
using platform_testing::TempFolder;

// A 3x2 picture whose top-left pixel is opaque red, saved by SDL_image.
std::string PictureBytes(const std::filesystem::path& folder, bool jpeg) {
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, the order the decoder test
  // expects back.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  // Blue everywhere but one red corner: swapped channels or a shifted start would change the first
  // bytes.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  SDL_Rect corner{0, 0, 1, 1};
  SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  std::filesystem::path file = folder / (jpeg ? "picture.jpg" : "picture.png");
  int saved = jpeg ? IMG_SaveJPG(surface, file.c_str(), 100) : IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_EQ(saved, 0) << IMG_GetError();
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// This is a view, not a copy, so the text must outlive it. Passing a temporary, as in
// Decode(AsBytes(PictureBytes(...))), works because the temporary lives until the whole expression
// ends.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(ImageDecoderTest, DecodesPngAndJpegToRgbaAndRefusesOtherBytes) {
  TempFolder folder;
  auto png = ImageDecoder::Decode(AsBytes(PictureBytes(folder.Path(), false)));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 3);
  EXPECT_EQ(png->height, 2);
  ASSERT_EQ(png->pixels.size(), 3u * 2u * 4u);
  // The first two pixels of the top row, four bytes each: opaque red, then opaque blue. PNG is
  // lossless, so exact values can be compared.
  EXPECT_EQ(std::vector<std::uint8_t>(png->pixels.begin(), png->pixels.begin() + 8),
            (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));

  // JPEG is lossy, so the pixel values are not compared here.
  auto jpeg = ImageDecoder::Decode(AsBytes(PictureBytes(folder.Path(), true)));
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(jpeg->width, 3);

  std::string error;
  // Three kinds of refusal: another picture format, a correct PNG signature (8 bytes) followed by
  // 7 bytes of junk, and no bytes at all.
  for (std::string bad :
       {std::string("GIF89a......"), std::string("\x89PNG\r\n\x1a\n broken", 15), std::string()}) {
    EXPECT_FALSE(ImageDecoder::Decode(AsBytes(bad), &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformPaths::Root(folder_.Path());
    // Images decoded in an earlier test could otherwise be handed out without a request and upset
    // the counts.
    AvatarCache::Clear();
    // Callbacks left over from an earlier test may refer to its local variables, which no longer
    // exist.
    MainThreadQueue::Clear();
  }
  void TearDown() override {
    AvatarCache::Clear();
    PlatformPaths::Root(std::nullopt);
  }
  TempFolder folder_;
  LoopbackHttpServer server_;
};

TEST_F(DownloadTest, GetDeliversBodyOrErrorOnTheMainThreadQueue) {
  server_.Route("/ok", {200, "hello"});
  server_.Route("/gone", {404, "nothing"});
  std::optional<WebResponse> ok;
  std::optional<WebResponse> gone;
  // Wait() returns when the fetch is done but does not run the callback, so ok and gone stay empty
  // until the queue is drained.
  WebRequest::Get(server_.Url("/ok"), [&ok](const WebResponse& r) { ok = r; }).Wait();
  WebRequest::Get(server_.Url("/gone"), [&gone](const WebResponse& r) { gone = r; }).Wait();
  EXPECT_FALSE(ok.has_value()) << "delivered off the main-thread queue";
  ASSERT_TRUE(DrainUntil([&] { return ok && gone; }));
  EXPECT_TRUE(ok->Succeeded());
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->BodyText(), "hello");
  // An answer from the server is not enough for success: status 404 counts as a failure, with the
  // error text made from the status.
  EXPECT_FALSE(gone->Succeeded());
  EXPECT_EQ(gone->error, "HTTP 404");
}

// A redirect leads nowhere but to https on the same host: the fetch stops at
// the first answer and says why.
TEST_F(DownloadTest, ARedirectToAnotherHostOrToPlainHttpIsNotFollowed) {
  // The name localhost with the server's own port still counts as another host. The plain case
  // stays on the same host and is refused for its scheme alone.
  const struct {
    const char* path;
    std::string location;
    const char* error;
  } cases[] = {
      {"/elsewhere", fmt::format("https://localhost:{}/ok", server_.Port()), "another host"},
      {"/far", "https://example.org/ok", "another host"},
      {"/plain", server_.Url("/ok"), "plain http"},
  };
  server_.Route("/ok", {200, "hello"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    server_.Route(c.path, {302, "moved", c.location});
    const int before = server_.Requests();
    // GetNow() returns the response directly, so no queue has to be drained here.
    WebResponse response = WebRequest::GetNow(server_.Url(c.path));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.error, ::testing::HasSubstr(c.error));
    EXPECT_TRUE(response.body.empty());
    // The server counts across all cases, hence the difference. One request means the redirect
    // itself was fetched and its target was not; in the plain case the target is on this very
    // server and would have been counted.
    EXPECT_EQ(server_.Requests() - before, 1);
  }
}

// A file address and plain http to a remote host are both refused, although the loopback server's
// plain http addresses are accepted in the other tests.
TEST(WebRequestTest, RefusesAddressesOutsideTheAddressRule) {
  for (const char* url : {"file:///etc/passwd", "http://example.org/a.png"}) {
    WebResponse refused = WebRequest::GetNow(url);
    EXPECT_FALSE(refused.Succeeded()) << url;
    EXPECT_TRUE(refused.body.empty()) << url;
  }
}

TEST_F(DownloadTest, AvatarIsDownloadedOnceAndTheSameImageIsGivenEveryTime) {
  server_.Route("/files/a/b.png?v=2", {200, PictureBytes(folder_.Path(), false)});
  std::vector<AvatarCache::Image> received;
  AvatarCache::GetAvatar(server_.Url("/files/a/b.png?v=2"),
                         [&received](const AvatarCache::Image& image) { received.push_back(image); });
  // The first delivery comes from a download, so it has to be waited for.
  ASSERT_TRUE(DrainUntil([&] { return received.size() == 1; }));
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "jqwAvatars/files/a/b.png?v=2"));
  EXPECT_EQ(received[0]->width, 3);

  AvatarCache::GetAvatar(server_.Url("/files/a/b.png?v=2"),
                         [&received](const AvatarCache::Image& image) { received.push_back(image); });
  // Nothing is drained between the call and this check: the callback must have run inside
  // GetAvatar(). It is an ASSERT because received[1] is read next.
  ASSERT_EQ(received.size(), 2u) << "a cached file is delivered at once";
  EXPECT_EQ(received[0], received[1]);
  EXPECT_EQ(server_.Requests(), 1);

  // A new run keeps the file but not the decoded images.
  AvatarCache::Clear();
  AvatarCache::GetAvatar(server_.Url("/files/a/b.png?v=2"),
                         [&received](const AvatarCache::Image& image) { received.push_back(image); });
  // The image is decoded again from the saved file, still within the call, and the request count
  // stays at 1.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(server_.Requests(), 1);
}

TEST_F(DownloadTest, FailedOrUndecodableDownloadDeliversNothingAndLeavesNoFile) {
  // The status is 200, so it takes the decoder to find out that this is no picture.
  server_.Route("/files/a/text.png", {200, "<html>not a picture</html>"});
  LogCapture log;
  int calls = 0;
  auto count = [&calls](const AvatarCache::Image&) { ++calls; };
  const std::string missing = server_.Url("/files/a/missing.png");
  AvatarCache::GetAvatar(missing, count);
  AvatarCache::GetAvatar(server_.Url("/files/a/text.png"), count);
  // The callback does not run on failure, so the two log entries are the sign that both downloads
  // have ended.
  ASSERT_TRUE(DrainUntil([&] {
    return log.Contains(LogType::Error, "HTTP 404 :: " + missing) &&
           log.Contains(LogType::Error, "cannot be decoded");
  }));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "jqwAvatars/files/a/missing.png"));
  // A file left here would be taken for a cached avatar by the next call.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "jqwAvatars/files/a/text.png"));

  // None of these three addresses has a local path, so no request is made and the count stays at
  // the 2 from above.
  AvatarCache::GetAvatar(server_.Url("/files/all/"), count);
  AvatarCache::GetAvatar("", count);
  AvatarCache::GetAvatar(server_.Url("/files/../../escape.png"), count);
  // Runs whatever the calls may have queued, so that a late callback would show in the counter.
  MainThreadQueue::Drain();
  EXPECT_EQ(server_.Requests(), 2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
