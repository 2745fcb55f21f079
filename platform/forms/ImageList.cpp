#include "platform/forms/ImageList.h"

namespace kv {

int TImageList::Add(const TGraphic& image) {
    images_.push_back(image.Clone());
    return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index >= 0 && index < Count()) canvas.StretchDraw(Bounds(x, y, Width(), Height()), *images_[index]);
}

}  // namespace kv
