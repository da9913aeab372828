#include "engine/ui/picture_decoder.hpp"

// Decoding is left to libpng and libjpeg-turbo, which are built to read hostile files (a header-only
// decoder tried before wrote past its tables and made room for declared lengths the data did not
// have).
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace engine {
namespace {

// A progressive JPEG may have any number of scans; more than any encoder writes only costs time.
constexpr int kMaxJpegScans = 100;

Expected<Picture, std::string> refused(const std::string& reason) {
    return unexpected("picture: not a readable PNG or JPEG (" + reason + ")");
}

bool isPng(std::string_view bytes) {
    return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

bool isJpeg(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

bool withinSides(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= static_cast<unsigned>(kMaxPictureSide) &&
           height <= static_cast<unsigned>(kMaxPictureSide);
}

Expected<Picture, std::string> decodePng(std::string_view bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return refused(png.message);
    if (!withinSides(png.width, png.height)) {
        png_image_free(&png);
        return refused("larger than " + std::to_string(kMaxPictureSide) + " pixels a side");
    }
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.bytes().data(), 0, nullptr))
        return refused(png.message);
    return makePicture(std::move(image));
}

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back to the
// decoding function. The functions that set the jump hold only plain C values, so nothing is
// left half-destroyed by the jump.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

// Warnings (level -1) mark damaged data that libjpeg would patch over, a file cut short among them:
// such a picture is refused like a damaged PNG. Trace messages (0 and up) are ignored.
void refuseWarnings(j_common_ptr info, int level) {
    if (level < 0)
        jumpBack(info);
}

void limitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(errors->back, 1);
    }
}

// Reads the JPEG's size (out = nullptr) or decodes it into out, RGBA rows of width * 4 bytes.
// False with the fault in errors.message.
bool runJpeg(std::string_view bytes, JpegErrors& errors, unsigned& width, unsigned& height,
             unsigned char* out) {
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = refuseWarnings;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = limitScans;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    if (out != nullptr) {
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        if (info.output_width != width || info.output_height != height) {
            std::snprintf(errors.message, sizeof errors.message, "its size changed while decoding");
            jpeg_destroy_decompress(&info);
            return false;
        }
        while (info.output_scanline < info.output_height) {
            unsigned char* row = out + static_cast<std::size_t>(info.output_scanline) * width * 4u;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

Expected<Picture, std::string> decodeJpeg(std::string_view bytes) {
    JpegErrors errors;
    std::memset(&errors, 0, sizeof errors);
    unsigned width = 0;
    unsigned height = 0;
    if (!runJpeg(bytes, errors, width, height, nullptr))
        return refused(errors.message);
    if (!withinSides(width, height))
        return refused("larger than " + std::to_string(kMaxPictureSide) + " pixels a side");
    RgbaImage image(static_cast<int>(width), static_cast<int>(height));
    if (!runJpeg(bytes, errors, width, height, image.bytes().data()))
        return refused(errors.message);
    return makePicture(std::move(image));
}

}  // namespace

Expected<Picture, std::string> decodePicture(std::string_view bytes) {
    if (bytes.empty())
        return unexpected(std::string("picture: no data"));
    if (isPng(bytes))
        return decodePng(bytes);
    if (isJpeg(bytes))
        return decodeJpeg(bytes);
    return refused("neither signature");
}

}  // namespace engine
