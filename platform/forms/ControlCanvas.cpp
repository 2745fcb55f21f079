/*
 * Gives a control's canvas a device context on demand and takes it back. `CreateHandle` borrows
 * one from the control's own window or its parent's and enters the canvas in `borrowers`, which
 * `ReleaseBorrowed` searches by message depth; `ReleaseHandle` undoes both. `Attach` sets a
 * context supplied by the caller instead.
 */
#include "platform/forms/Control.h"
#include "platform/forms/Windowing.h"

namespace kv {
namespace {

std::vector<TControlCanvas*> borrowers;

}  // namespace

TControlCanvas::~TControlCanvas() {
    SetHandle(nullptr);
}

void TControlCanvas::GiveBack() {
    if (borrowed_) SetHandle(nullptr);
}

void TControlCanvas::ReleaseBorrowed(int depth) {
    if (borrowers.empty()) return;
    // A copy, because giving back erases the canvas from `borrowers`.
    for (TControlCanvas* canvas : std::vector{borrowers})
        if (canvas->borrowedAt_ >= depth) canvas->GiveBack();
}

HDC TControlCanvas::CreateHandle() {
    auto* windowed = dynamic_cast<TWinControl*>(&control_);
    TWinControl* lender = windowed ? windowed : control_.GetParent();
    // A control that is nowhere yet can still measure text, but must not draw on the screen.
    const bool placed = lender && (lender->HandleAllocated() || lender->ParentForm());
    const HDC dc = borrowed_.emplace(placed ? lender->Handle() : nullptr).Get();
    if (!placed) {
        IntersectClipRect(dc, 0, 0, 0, 0);
    } else if (!windowed) {
        const TRect& bounds = control_.BoundsRect();
        // Makes 0, 0 the control's own corner on the parent's window; the clipping keeps it off
        // its neighbours.
        SetViewportOrgEx(dc, bounds.Left, bounds.Top, nullptr);
        IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
    }
    borrowedAt_ = MessageScope::Depth();
    borrowers.push_back(this);
    return dc;
}

void TControlCanvas::ReleaseHandle() {
    std::erase(borrowers, this);
    borrowed_.reset();
}

HDC TControlCanvas::Attach(HDC dc) {
    SetHandle(dc);
    // `DrawOn` needs the previous context to restore it, which lets scopes nest.
    return std::exchange(attached_, dc);
}

}  // namespace kv
