/*
 * Checks the PNG reader and the image object built on it. Small files are put together from chunks
 * in memory to show what is refused, while a folder of prepared files is compared with raw pixels
 * stored beside them. The later tests fill a TPNGObject directly and look at how it is blended,
 * scaled and sliced. Most of them use images one row high, so that a list of red values or a few
 * pixels tells the whole result.
 */
#include <gtest/gtest.h>

#include "platform/png/PngObject.h"
#include "tests/support/Paths.h"
#include "tests/support/PngWriter.h"

namespace kv {
namespace {

using namespace std::string_literals;

// The defaults describe a plain 8-bit grey image, so a case needs to name just the field it
// spoils. The two zeros are the compression and filter methods, for which PNG defines no other
// value.
std::string Header(std::uint32_t width, std::uint32_t height, char depth = 8, char type = COLOR_GRAYSCALE,
                   char interlace = 0) {
    return Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string{depth, type, 0, 0, interlace});
}

// The caller supplies the filter byte that starts every row: "\0\1" is filter 0 followed by one
// grey pixel.
std::string Rows(const std::string& rows) {
    return Chunk("IDAT", Deflated(rows));
}

/// One opaque row whose red values count up from 0.
TPNGObject Ruler(int length) {
    TPNGObject image{length, 1};
    // Red is cast to a byte, so the values would start again at 0 after 255.
    for (int x = 0; x < length; ++x) image.Row(0)[x] = {.Red = BYTE(x), .Alpha = 255};
    return image;
}

std::vector<int> Reds(const TPNGObject& image) {
    std::vector<int> reds;
    for (const TPNGPixel pixel : image.Row(0)) reds.push_back(pixel.Red);
    return reds;
}

TEST(Png, ReadsEveryColourTypeDepthAndInterlacing) {
    // One for each colour type, depth, size, interlacing and transparency key that prepare.py combines.
    constexpr int kPreparedFiles = 156;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator{ScratchDir()}) {
        if (entry.path().extension() != ".png") continue;
        const String path = FromWide(entry.path().wstring());
        const TPNGImage image = DecodePng(ReadFileBytes(path));
        const std::string pixels(reinterpret_cast<const char*>(image.Pixels.data()),
                                 image.Width * image.Height * 4);
        // Compared inside EXPECT_TRUE, a mismatch prints the path instead of the raw pixel bytes.
        EXPECT_TRUE(pixels == ReadFileBytes(ChangeFileExt(path, ".bgra"))) << path;
        // The colour types above the palette type, 4 and 6, carry an alpha channel. The others are
        // transparent only through a key, which the file name tells.
        EXPECT_EQ(image.HasTransparency, path.ends_with("keyed1.png") || image.ColorType > COLOR_PALETTE)
            << path;
        ++files;
    }
    // Without this count an empty folder would pass, since the loop would then check nothing.
    EXPECT_EQ(files, kPreparedFiles);
}

TEST(Png, RefusesWhatIsMalformedOrTooLarge) {
    // The s suffix keeps the leading zero byte, where a plain literal would be taken to end.
    const std::string pixel = Rows("\0\1"s), indexed = Header(1, 1, 8, COLOR_PALETTE);
    // The unspoiled file must decode first, or the cases below could fail for a reason they all
    // share.
    ASSERT_NO_THROW(DecodePng(PngFile(Header(1, 1) + pixel)));
    // 0x10000 times 0x10000 is 2^32, which becomes 0 in 32 bits, so the size check must not
    // multiply in that width. A row two pixels wide needs three bytes with its filter and gets
    // two. Filter 5 is one past the last that PNG defines.
    const std::pair<const char*, std::string> cases[] = {
        {"no header", pixel},
        {"short header", Chunk("IHDR", BigEndian(1)) + pixel},
        {"no pixels", Header(1, 1)},
        {"no width", Header(0, 1) + pixel},
        {"a size that overflows", Header(0x10000, 0x10000) + pixel},
        {"the largest size", Header(0xFFFFFFFF, 0xFFFFFFFF) + pixel},
        {"far too little data", Header(4096, 4096) + pixel},
        {"too little data", Header(2, 1) + pixel},
        {"too much data", Header(1, 1) + Rows(std::string(1'000'000, 0))},
        {"no zlib stream", Header(1, 1) + Chunk("IDAT", "nonsense")},
        {"odd depth", Header(1, 1, 3) + pixel},
        {"depth of another type", Header(1, 1, 1, COLOR_RGB) + pixel},
        {"unknown type", Header(1, 1, 8, 5) + pixel},
        {"unknown interlacing", Header(1, 1, 8, COLOR_GRAYSCALE, 2) + pixel},
        {"unknown filter", Header(1, 1) + Rows("\5\1")},
        {"unknown critical chunk", Header(1, 1) + Chunk("ABCD", "") + pixel},
        {"a second header", Header(1, 1) + Header(1, 1) + pixel},
        {"no palette", indexed + pixel},
        {"index beyond the palette", indexed + Chunk("PLTE", "rgb") + pixel},
        {"alphas beyond the palette", indexed + Chunk("PLTE", "rgbrgb") + Chunk("tRNS", "aaa") + pixel},
    };
    for (const auto& [name, chunks] : cases) EXPECT_THROW(DecodePng(PngFile(chunks)), EPNGError) << name;
}

TEST(Png, DamageAnywhereIsAnErrorAndLeavesTheImageAsItWas) {
    const std::string file = PngFile(Header(2, 1) + Rows("\0\1\2"s));
    TPNGObject image;
    image.LoadFromBytes(file);
    // Every byte is damaged once, and the file is also cut off before every byte, starting with an
    // empty one. All these loads go into the same object, which must still show its first pixels
    // at the end.
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::string flipped = file;
        flipped[i] ^= 0x80;
        EXPECT_THROW(image.LoadFromBytes(flipped), EPNGError) << i;
        EXPECT_THROW(image.LoadFromBytes(file.substr(0, i)), EPNGError) << i;
    }
    EXPECT_THROW(image.LoadFromResourceName(ThisModule(), "MISSING"), EPNGError);
    EXPECT_EQ(Reds(image), (std::vector{1, 2}));
}

TEST(Png, IsDrawnWithItsAlphaAndKeepsNoHandle) {
    TBitmap target{6, 1};
    target.Canvas().FillRect(target.Rect(), clBlue);
    // Counted before the image exists, so a handle kept by the image, by drawing it or by the
    // temporary bitmap would show at the end.
    const int handles = LiveHandleCount();
    TPNGObject image{3, 1};
    // A pixel is written as blue, green, red, alpha. These are three reds: clear, one fifth opaque
    // and solid.
    std::ranges::copy(std::vector<TPNGPixel>{{0, 0, 255, 0}, {0, 0, 255, 51}, {0, 0, 255, 255}},
                      image.Row(0).begin());

    // Three pixels over six give two columns to each source pixel, so x = 1, 2 and 5 sample all
    // three.
    target.Canvas().StretchDraw(target.Rect(), image);
    EXPECT_EQ(target.Canvas().GetPixel(1, 0), clBlue);
    // Alpha 51 of 255 is 0.2: red is 255 * 0.2 = 51 and the blue behind it 255 * 0.8 = 204.
    EXPECT_EQ(target.Canvas().GetPixel(2, 0), Rgb(51, 0, 204));
    EXPECT_EQ(target.Canvas().GetPixel(5, 0), clRed);
    // The bitmap ignores alpha, so even the clear pixel comes out red.
    EXPECT_EQ(image.ToBitmap().Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(LiveHandleCount(), handles);
}

TEST(Png, ScaledCopyRoundsHalvesToEvenAndStaysInsideBothImages) {
    TPNGObject target{6, 1};
    // Three source pixels over six advance by 0.5. The offsets 0, 0.5, 1, 1.5, 2, 2.5 round to 0,
    // 0, 1, 2, 2, 2 and are added to the left edge 1.
    Ruler(9).CopyScaled({1, 0, 4, 1}, target, target.Rect());
    EXPECT_EQ(Reds(target), (std::vector{1, 1, 2, 3, 3, 3}));
    // Both rectangles are ten wide, so target x reads source x + 6. From x = 3 on that is 9 or
    // more, beyond the ruler, and the target keeps its earlier values.
    Ruler(9).CopyScaled({5, -1, 15, 2}, target, {-1, -1, 9, 2});
    EXPECT_EQ(Reds(target), (std::vector{6, 7, 8, 3, 3, 3}));
}

TEST(Png, ThreeSlicesStretchOnlyTheMiddle) {
    TBitmap target{9, 1};
    // Two ends of 2 use up the whole width of 4, so nothing is drawn and the bitmap stays white.
    Ruler(4).DrawThreeSliced(target.Canvas(), target.Rect(), saHorizontal, 2);
    EXPECT_EQ(target.Canvas().GetPixel(0, 0), clWhite) << "an image without a middle";

    // The ends 0, 1 and 3, 4 keep their size, and the single middle pixel fills the remaining 9 -
    // 4 = 5 columns.
    Ruler(5).DrawThreeSliced(target.Canvas(), target.Rect(), saHorizontal, 2);
    for (int x = 0; const int red : {0, 1, 2, 2, 2, 2, 2, 3, 4})
        EXPECT_EQ(target.Canvas().GetPixel(x++, 0), Rgb(red, 0, 0));
}

TEST(Png, APictureReadsItOnlyWhileTheFormatIsRegistered) {
    const String path = FromWide((ScratchDir() / "type2-depth8-width3-interlaced0-keyed0.png").wstring());
    TPicture picture;
    // Formats are registered for the class and not for one picture, so the picture that has just
    // read the file refuses it once the class is taken out.
    TPicture::RegisterFileFormat(TPNGObject::FileFormat());
    EXPECT_EQ(GraphicExtension(typeid(TPNGObject)), "PNG");
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.Width(), 3);

    TPicture::UnregisterGraphicClass(typeid(TPNGObject));
    EXPECT_EQ(GraphicExtension(typeid(TPNGObject)), "");
    EXPECT_THROW(picture.LoadFromFile(path), ENotSupported);
}

}  // namespace
}  // namespace kv
