#include "platform/png/PngDecoder.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

namespace kv {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n"};
constexpr BYTE kOpaque = 255;
constexpr std::size_t kMaxPaletteSize = 256;
/// No zlib stream grows by more than this factor.
constexpr std::size_t kMaxExpansion = 1032;

enum Filter { None, Sub, Up, Average, Paeth };

/// The pixels of one pass: where they start and how far apart they are.
struct Pass {
    int Left, Top, StepX, StepY;
};

constexpr Pass kWholeImage[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

struct Layout {
    TPNGColorType ColorType;
    int Channels, MinDepth, MaxDepth;
};

constexpr Layout kLayouts[] = {{COLOR_GRAYSCALE, 1, 1, 16},
                               {COLOR_RGB, 3, 8, 16},
                               {COLOR_PALETTE, 1, 1, 8},
                               {COLOR_GRAYSCALEALPHA, 2, 8, 16},
                               {COLOR_RGBALPHA, 4, 8, 16}};

void Require(bool condition, const char* complaint) {
    if (!condition) throw EPNGError{String{"The PNG image cannot be read: "} + complaint};
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    Require(count <= bytes.size(), "it is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint32_t TakeNumber(std::string_view& bytes, std::size_t size) {
    std::uint32_t number = 0;
    for (const char byte : Take(bytes, size)) number = number << 8 | static_cast<BYTE>(byte);
    return number;
}

struct Chunk {
    std::string_view Type, Data;

    bool IsCritical() const { return Type[0] == UpCase(Type[0]); }
};

Chunk TakeChunk(std::string_view& bytes) {
    const std::uint32_t length = TakeNumber(bytes, 4);
    const std::string_view type = Take(bytes, 4);
    const std::string_view data = Take(bytes, length);
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4 + length);
    Require(sum == TakeNumber(bytes, 4), "a checksum is wrong");
    return {type, data};
}

int Predict(int filter, int left, int above, int aboveLeft) {
    switch (filter) {
        case Sub: return left;
        case Up: return above;
        case Average: return (left + above) / 2;
        case Paeth: {
            const int toLeft = std::abs(above - aboveLeft);
            const int toAbove = std::abs(left - aboveLeft);
            const int toCorner = std::abs(left + above - 2 * aboveLeft);
            if (toLeft <= toAbove && toLeft <= toCorner) return left;
            return toAbove <= toCorner ? above : aboveLeft;
        }
        default: return 0;
    }
}

/// `above` is null for the first row of a pass.
void Unfilter(int filter, std::span<BYTE> row, const BYTE* above, std::size_t pixelSize) {
    Require(filter <= Paeth, "a row has an unknown filter");
    if (filter == None) return;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool first = i < pixelSize;
        row[i] += Predict(filter, first ? 0 : row[i - pixelSize], above ? above[i] : 0,
                          above && !first ? above[i - pixelSize] : 0);
    }
}

class Decoder {
public:
    TPNGImage Decode(std::string_view bytes) {
        Require(bytes.starts_with(kSignature), "its signature is missing");
        bytes.remove_prefix(kSignature.size());
        ReadHeader(TakeChunk(bytes));
        for (Chunk chunk = TakeChunk(bytes); chunk.Type != "IEND"; chunk = TakeChunk(bytes)) Read(chunk);

        std::vector<BYTE> rows = Inflate();
        image_.Pixels.resize(static_cast<std::size_t>(image_.Width) * image_.Height);
        BYTE* next = rows.data();
        for (const Pass& pass : passes_) next = ReadPass(pass, next);
        return std::move(image_);
    }

private:
    using Samples = std::array<unsigned, 4>;

    void ReadHeader(Chunk chunk) {
        Require(chunk.Type == "IHDR", "its header is missing");
        const std::uint64_t width = TakeNumber(chunk.Data, 4);
        const std::uint64_t height = TakeNumber(chunk.Data, 4);
        Require(width > 0 && height > 0, "it has no pixels");
        Require(width * height <= kMaxPngPixels, "it is too large");
        image_.Width = static_cast<int>(width);
        image_.Height = static_cast<int>(height);

        depth_ = TakeNumber(chunk.Data, 1);
        const int colorType = TakeNumber(chunk.Data, 1);
        for (const Layout& layout : kLayouts) {
            if (layout.ColorType != colorType || depth_ < layout.MinDepth || depth_ > layout.MaxDepth)
                continue;
            image_.ColorType = layout.ColorType;
            channels_ = layout.Channels;
        }
        Require(channels_ > 0 && (depth_ & (depth_ - 1)) == 0, "its colour type or bit depth is unknown");
        image_.HasTransparency = colorType == COLOR_GRAYSCALEALPHA || colorType == COLOR_RGBALPHA;

        const std::uint32_t compressionAndFilter = TakeNumber(chunk.Data, 2);
        const std::uint32_t interlace = TakeNumber(chunk.Data, 1);
        Require(compressionAndFilter == 0 && interlace <= 1, "it uses an unknown method");
        if (interlace) passes_ = kAdam7;
    }

    void Read(const Chunk& chunk) {
        if (chunk.Type == "IDAT")
            compressed_ += chunk.Data;
        else if (chunk.Type == "PLTE")
            ReadPalette(chunk.Data);
        else if (chunk.Type == "tRNS")
            ReadTransparency(chunk.Data);
        else
            Require(!chunk.IsCritical(), "it has an unknown chunk");
    }

    void ReadPalette(std::string_view data) {
        Require(palette_.empty() && data.size() <= 3 * kMaxPaletteSize, "its palette is too long");
        while (!data.empty()) {
            const std::string_view rgb = Take(data, 3);
            palette_.push_back({BYTE(rgb[2]), BYTE(rgb[1]), BYTE(rgb[0]), kOpaque});
        }
    }

    void ReadTransparency(std::string_view data) {
        if (std::exchange(image_.HasTransparency, true)) return;
        if (image_.ColorType == COLOR_PALETTE) {
            Require(data.size() <= palette_.size(), "its transparency table is too long");
            for (std::size_t i = 0; i < data.size(); ++i) palette_[i].Alpha = data[i];
        } else {
            transparentColor_.emplace();
            for (int i = 0; i < channels_; ++i) (*transparentColor_)[i] = TakeNumber(data, 2);
        }
    }

    int Columns(const Pass& pass) const { return (image_.Width - pass.Left + pass.StepX - 1) / pass.StepX; }
    int Rows(const Pass& pass) const {
        return Columns(pass) == 0 ? 0 : (image_.Height - pass.Top + pass.StepY - 1) / pass.StepY;
    }
    std::size_t BytesOf(int pixels) const {
        return (static_cast<std::size_t>(pixels) * channels_ * depth_ + 7) / 8;
    }

    std::vector<BYTE> Inflate() const {
        std::size_t expected = 0;
        for (const Pass& pass : passes_) expected += Rows(pass) * (1 + BytesOf(Columns(pass)));
        Require(expected / kMaxExpansion < compressed_.size(), "pixels are missing");

        std::vector<BYTE> rows(expected);
        auto size = static_cast<uLongf>(expected);
        const int result = uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(compressed_.data()),
                                      static_cast<uLong>(compressed_.size()));
        Require(result == Z_OK && size == expected, "its pixels are damaged");
        return rows;
    }

    /// Answers where the next pass starts.
    BYTE* ReadPass(const Pass& pass, BYTE* next) {
        const int columns = Columns(pass);
        const BYTE* above = nullptr;
        for (int y = 0; y < Rows(pass); ++y) {
            const std::span row{next + 1, BytesOf(columns)};
            Unfilter(*next, row, above, BytesOf(1));
            TPNGPixel* target = &image_.Pixels[(pass.Top + y * pass.StepY) * image_.Width + pass.Left];
            for (int x = 0; x < columns; ++x) target[x * pass.StepX] = ToPixel(SamplesAt(row.data(), x));
            above = row.data();
            next += 1 + row.size();
        }
        return next;
    }

    unsigned MaxSample() const { return (1u << depth_) - 1; }

    Samples SamplesAt(const BYTE* row, int x) const {
        Samples samples{};
        for (int i = 0; i < channels_; ++i) {
            const std::size_t bit = (static_cast<std::size_t>(x) * channels_ + i) * depth_;
            const BYTE* at = row + bit / 8;
            samples[i] = depth_ == 16 ? at[0] << 8 | at[1] : at[0] >> (8 - depth_ - bit % 8) & MaxSample();
        }
        return samples;
    }

    TPNGPixel ToPixel(const Samples& samples) const {
        if (image_.ColorType == COLOR_PALETTE) {
            Require(samples[0] < palette_.size(), "a pixel is not in its palette");
            return palette_[samples[0]];
        }
        const auto byte = [&](int i) {
            return static_cast<BYTE>((samples[i] * 255 + MaxSample() / 2) / MaxSample());
        };
        const bool hasAlpha = channels_ % 2 == 0;
        const BYTE alpha = hasAlpha ? byte(channels_ - 1) : samples == transparentColor_ ? 0 : kOpaque;
        if (channels_ < 3) return {byte(0), byte(0), byte(0), alpha};
        return {byte(2), byte(1), byte(0), alpha};
    }

    TPNGImage image_;
    int depth_ = 0;
    int channels_ = 0;
    std::span<const Pass> passes_ = kWholeImage;
    std::vector<TPNGPixel> palette_;
    std::optional<Samples> transparentColor_;
    std::string compressed_;
};

}  // namespace

TPNGImage DecodePng(std::string_view bytes) {
    return Decoder{}.Decode(bytes);
}

}  // namespace kv
