#pragma once

#include "tests/support/Desktop.h"

namespace kv {

/// The ground of the pages whose controls show what lies under them, and of disabled fields.
inline constexpr TColor kPaleGrey = Rgb(240, 240, 240);

/// A page of the gallery is a `TEST_F(Gallery, Name)` that puts a family of controls on the form, in each of
/// their states, and calls `Save`.
class Gallery : public FormTest {
public:
    /// Where the pictures go.
    static inline String Folder;

protected:
    /// Writes a grey caption on the form.
    void Caption(TPoint at, const String& text);
    /// Saves the form as `gallery-NAME.png`.
    void Save(const String& name);

private:
    std::vector<std::pair<TPoint, String>> captions_;
};

}  // namespace kv
