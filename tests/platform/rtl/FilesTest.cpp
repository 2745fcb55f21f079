/*
 * Checks path handling and whole-file reading and writing. The path functions work on text alone,
 * while the file test builds a real folder with Chinese names under the scratch folder. Several
 * names contain a character whose second byte equals a backslash, so a search by single bytes
 * would split them in the wrong place.
 */
#include <gmock/gmock.h>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Files.h"
#include "tests/support/Paths.h"

namespace kv {
namespace {

// The trail byte of 錦 is a backslash.
static_assert("錦"[1] == '\\');

TEST(Paths, AreTakenApartByWholeCharacters) {
    // Path, folder, name and extension. Only a dot in the name counts, and of several the last
    // one, so "a.b/c" has no extension.
    const std::array<StringView, 4> cases[] = {
        {"C:\\a.b\\c.tar.gz", "C:\\a.b\\", "c.tar.gz", ".gz"},
        {"C:\\a.b/c", "C:\\a.b/", "c", ""},
        {"C:c.xls", "C:", "c.xls", ".xls"},
        {"D:\\錦\\錦江.xls", "D:\\錦\\", "錦江.xls", ".xls"},
        {"錦", "", "錦", ""},
    };
    for (const auto& [path, folder, name, extension] : cases) {
        EXPECT_EQ(ExtractFilePath(path), folder);
        EXPECT_EQ(ExtractFileName(path), name);
        EXPECT_EQ(ExtractFileExt(path), extension);
    }
    EXPECT_EQ(ChangeFileExt("a.b\\c", ".xls"), "a.b\\c.xls");
}

TEST(Paths, AreJoinedWithOneSeparator) {
    const std::array<StringView, 3> cases[] = {{"C:\\a\\", "\\b", "C:\\a\\b"},
                                               {"C:\\", "b", "C:\\b"},
                                               {"C:\\錦", "b", "C:\\錦\\b"},
                                               {"C:\\錦\\", "b", "C:\\錦\\b"},
                                               {"", "b", "b"}};
    for (const auto& [folder, relative, path] : cases) EXPECT_EQ(JoinPath(folder, relative), path);
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const String folder = JoinPath(FromWide(ScratchDir().native()), "錦\\商品\\");
    const String path = JoinPath(folder, "錦.bin");
    // The explicit length keeps the zero byte and what follows it.
    const std::string bytes{"a\0\r\n", 4};
    ForceDirectories(folder);
    WriteFileBytes(path, "a longer text");
    // The second text is shorter, so this also shows that nothing of the longer one remains.
    WriteFileBytes(path, bytes);

    // Stands for a writer that fails after part of the data is in the file it was given.
    const auto failHalfway = [](const String& temporary) {
        WriteFileBytes(temporary, "half");
        throw Exception{"disk full"};
    };
    EXPECT_THROW(ReplaceFileSafely(path, failHalfway), Exception);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    // One entry means that the half-written temporary file was removed as well.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator{ToWide(folder)}), 1);
    EXPECT_FALSE(FileExists(folder));
    EXPECT_THROW(ReadFileBytes(path + "x"), EOSError);
    // The path names an existing file, so no folder can be made below it.
    EXPECT_THROW(ForceDirectories(JoinPath(path, "below")), EOSError);
}

}  // namespace
}  // namespace kv
