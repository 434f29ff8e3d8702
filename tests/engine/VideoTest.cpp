/*
 * Checks the decoder on a real trailer, comparing playing through with seeking, then expects its
 * constructor to throw on content that is no MP4.
 */
#include <algorithm>

#include "engine/video/VideoDecoder.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

std::filesystem::path Trailer() { return SourceFolder() / "assets/promotions/kite_trailer.mp4"; }

// Returns an owned copy, so that a picture taken earlier can be compared after the decoder has
// advanced.
std::vector<std::uint8_t> PictureOf(const VideoDecoder& video) {
  return {video.Picture().begin(), video.Picture().end()};
}

TEST(VideoDecoderTest, DecodesMovingPicturesAndSoundAndSeeksToTheEnd) {
  VideoDecoder video(Trailer());
  EXPECT_EQ(video.Width(), 432);
  EXPECT_EQ(video.Height(), 768);
  EXPECT_NEAR(video.LengthSeconds(), 8, 0.05);

  const auto first = PictureOf(video);
  EXPECT_GT(first[2], first[0] + 100) << "the sky is blue";
  // A hundredth of a second on, no new picture is due yet.
  EXPECT_FALSE(video.AdvancePicture(0.01));
  EXPECT_TRUE(video.AdvancePicture(1));
  EXPECT_NE(PictureOf(video), first);

  const auto second = video.ReadSound(1);
  EXPECT_NEAR(static_cast<double>(second.size()), 2 * 44100, 4096);
  EXPECT_GT(std::ranges::max(second), 1000);

  // One decoder jumps to the end and the other plays on from second 1; both must show the same
  // picture.
  VideoDecoder skipped(Trailer());
  skipped.Seek(8);
  skipped.AdvancePicture(8);
  video.AdvancePicture(8);
  EXPECT_EQ(PictureOf(skipped), PictureOf(video));
  EXPECT_TRUE(skipped.ReadSound(9).empty());
}

TEST(VideoDecoderTest, RefusesWhatIsNoMp4AndFollowsNoPlaylist) {
  const TempFolder folder;
  // The playlist below names this playable file, so a missing target cannot be what makes it
  // throw.
  std::filesystem::copy(Trailer(), folder.Path() / "other.mp4");
  const std::string contents[] = {"", "<html>Not found</html>", Files::Read(Trailer())->substr(0, 600),
                                  "ffconcat version 1.0\nfile other.mp4\n"};
  for (const std::string& content : contents) {
    Files::Write(folder.Path() / "ad.mp4", content);
    EXPECT_THROW(VideoDecoder(folder.Path() / "ad.mp4"), std::runtime_error) << content.substr(0, 20);
  }
}

}  // namespace
}  // namespace Fizzgrove
