#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/Graphic.h"
#include "platform/rtl/Component.h"

namespace kv {

/// Small pictures of one size, which a list shows by their index.
class TImageList : public TComponent {
public:
    explicit TImageList(int width = 16, int height = 16) : size_{width, height} {}

    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    int Count() const { return static_cast<int>(images_.size()); }

    /// Keeps a copy and answers its index.
    int Add(const TGraphic& image);
    /// Draws nothing for an index outside the list.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

private:
    TSize size_;
    std::vector<std::unique_ptr<TGraphic>> images_;
};

}  // namespace kv
