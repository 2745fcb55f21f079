#pragma once

#include "platform/rtl/Handle.h"

namespace kv {

KV_CLOSER(CloseGdiObject, HGDIOBJ, DeleteObject)
KV_CLOSER(CloseMemoryDC, HDC, DeleteDC)

using FontHandle = UniqueHandle<HFONT, CloseGdiObject>;
using PenHandle = UniqueHandle<HPEN, CloseGdiObject>;
using BrushHandle = UniqueHandle<HBRUSH, CloseGdiObject>;
using BitmapHandle = UniqueHandle<HBITMAP, CloseGdiObject>;
using RegionHandle = UniqueHandle<HRGN, CloseGdiObject>;
using MemoryDC = UniqueHandle<HDC, CloseMemoryDC>;

/// A device context borrowed from a window, or from the screen when there is none.
class WindowDC {
public:
    enum Area { Client, WholeWindow };

    explicit WindowDC(HWND window = nullptr, Area area = Client)
        : window_{window}, dc_{area == Client ? GetDC(window) : GetWindowDC(window)} {
        CountHandles(+1);
    }
    WindowDC(const WindowDC&) = delete;
    ~WindowDC() {
        ReleaseDC(window_, dc_);
        CountHandles(-1);
    }

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

/// Puts back the clipping, origin and selections of a device context at the end of the scope.
class [[nodiscard]] SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_{dc}, level_{SaveDC(dc)} {}
    SavedDC(const SavedDC&) = delete;
    ~SavedDC() { RestoreDC(dc_, level_); }

private:
    HDC dc_;
    int level_;
};

/// Keeps a font, pen, brush or bitmap selected until the end of the scope.
class [[nodiscard]] SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_{dc}, previous_{SelectObject(dc, object)} {}
    SelectedObject(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace kv
