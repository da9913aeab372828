// Downloaded picture bytes: good PNGs decode to their pixels; anything else is refused with a reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/ui/picture_decoder.hpp"

namespace engine {
namespace {

// Each test process writes its own file: ctest runs these tests side by side.
std::string pngBytes(const RgbaImage& image) {
    const std::string name = "decoder_probe_" + std::to_string(getpid()) + ".png";
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    EXPECT_TRUE(writePng(path, image));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureDecoder, PngDecodesToItsPixels) {
    RgbaImage image(3, 2, {10, 20, 30, 255});
    image.set(2, 1, {200, 100, 50, 128});
    const auto decoded = decodePicture(pngBytes(image));
    ASSERT_TRUE(decoded) << decoded.error();
    const Picture& picture = *decoded;
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->at(0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(picture->at(2, 1), (Rgba{200, 100, 50, 128}));
}

TEST(PictureDecoder, BadBytesAreRefusedWithAReason) {
    const std::string good = pngBytes(RgbaImage(8, 8, {1, 2, 3, 255}));
    ASSERT_GT(good.size(), 20u);
    std::string huge = good;
    // IHDR width (bytes 16..19, big-endian) set to 100000: beyond the side limit.
    huge[16] = 0;
    huge[17] = 0x01;
    huge[18] = static_cast<char>(0x86);
    huge[19] = static_cast<char>(0xA0);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "<html>Not Found</html>"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 8)},
        {"oversized", huge},
    };
    for (const auto& c : cases) {
        const auto decoded = decodePicture(c.bytes);
        ASSERT_FALSE(decoded) << c.what;
        EXPECT_NE(decoded.error().find("picture:"), std::string::npos) << c.what;
    }
}

// Files a fuzzer made that once wrote past the decoder's tables, read undefined tables, or had it
// make room for a gigabyte, and a JPEG cut short: refused; a whole JPEG decodes.
TEST(PictureDecoder, HostileFilesFromFuzzingAreRefusedAndJpegsDecode) {
    const std::filesystem::path corpus = std::filesystem::path(PD_SOURCE_DIR) / "tests/fuzz/corpus/picture";
    auto read = [&](const char* name) {
        std::ifstream in(corpus / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const char* name :
         {"regression-huffman-table-over-256-codes.jpg", "regression-undefined-huffman-table.jpg",
          "regression-png-chunk-longer-than-data.png"}) {
        const std::string bytes = read(name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_FALSE(decodePicture(bytes)) << name;
    }
    const std::string jpegBytes = read("generated-16x12.jpg");
    EXPECT_FALSE(decodePicture(jpegBytes.substr(0, jpegBytes.size() - 40)));  // cut short
    const auto jpeg = decodePicture(jpegBytes);
    ASSERT_TRUE(jpeg) << jpeg.error();
    EXPECT_EQ((*jpeg)->width(), 16);
    EXPECT_EQ((*jpeg)->height(), 12);
}

}  // namespace
}  // namespace engine
