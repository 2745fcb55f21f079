/*
 * Paints the captions of a page from the form's paint event and saves the finished form as a
 * picture in Folder.
 */
#include "tests/gallery/Gallery.h"

#include "platform/rtl/Files.h"

namespace kv {

void Gallery::Caption(TPoint at, const String& text) {
    captions_.emplace_back(at, text);
    // Each call installs a new handler with its own copy of the list so far, so earlier captions
    // stay.
    form->OnPaint = [&canvas = form->Canvas(), captions = captions_](TObject*) {
        canvas.Font().SetColor(clGray);
        canvas.Brush().SetStyle(bsClear);
        for (const auto& [place, caption] : captions) canvas.TextOut(place.X, place.Y, caption);
    };
    form->Invalidate();
}

void Gallery::Save(const String& name) {
    SaveScreenshot(*form, JoinPath(Folder, "gallery-" + name + ".png"));
}

}  // namespace kv
