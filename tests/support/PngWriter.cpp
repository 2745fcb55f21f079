#include "tests/support/PngWriter.h"

#include <zlib.h>

#include "platform/rtl/Files.h"

namespace kv {
namespace {

const Bytef* BytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

}  // namespace

std::string BigEndian(unsigned long value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(crc32(0, BytesOf(body), body.size()));
}

std::string Deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(bytes), bytes.size());
    packed.resize(size);
    return packed;
}

std::string PngFile(const std::string& chunks) {
    return "\x89PNG\r\n\x1A\n" + chunks + Chunk("IEND", {});
}

void SavePng(const TBitmap& image, const String& path) {
    std::string rows;
    for (int y = 0; y < image.Height(); ++y) {
        rows += '\0';  // no filter
        const auto* pixel = reinterpret_cast<const char*>(image.ScanLine(y));
        for (int x = 0; x < image.Width(); ++x, pixel += image.BytesPerPixel())
            rows += {pixel[2], pixel[1], pixel[0]};
    }
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    WriteFileBytes(path,
                   PngFile(Chunk("IHDR", BigEndian(image.Width()) + BigEndian(image.Height()) + eightBitRgb) +
                           Chunk("IDAT", Deflated(rows))));
}

}  // namespace kv
