#pragma once

#include "controls/base/KvAnchors.h"
#include "controls/base/KvMargins.h"
#include "platform/forms/WinControl.h"
#include "platform/rtl/Routines.h"

namespace kv {

/// Through this a host gives controls another skin.
struct ISkinControl : IInterface {
    KV_INTERFACE(ISkinControl, IInterface, "{DBD0B6E7-70DE-4192-9E01-2167B2D7A9D5}");

    virtual void ChangeSkin(int skinIndex, const WideString& skinGroup) = 0;
};

/// The point is in client coordinates. With `done` set, the message keeps the handler's result.
using THitTestEvent = std::function<void(TMessage& message, bool& done)>;

/// What a container knows of a child from our family of controls, windowed or not.
class TKvLayoutItem {
public:
    TKvMargins& Margins() { return margins_; }
    const TKvMargins& Margins() const { return margins_; }
    virtual void SetMargins(const TKvMargins& value) { margins_.Assign(value); }

    const TAnchorRules& AnchorRules() const { return anchorRules_; }
    /// Notes the present place as the one that the anchors keep.
    virtual void UpdateAnchorRules();
    /// True when the anchors are no longer those that the rules were noted for.
    bool AnchorsChanged() const { return control_.GetAnchors() != anchorRules_.Anchors; }

protected:
    explicit TKvLayoutItem(TControl& control) : control_{control}, margins_{control} {}
    ~TKvLayoutItem() = default;

private:
    TControl& control_;
    TKvMargins margins_;
    TAnchorRules anchorRules_;
};

/// The bounds of any control, with its margins if it has them.
TRect OuterBounds(const TControl& control);
/// Fits any control, with its margins if it has them, into `bounds`.
void SetOuterBounds(TControl& control, const TRect& bounds, bool aligning = true);

/// What the windowed and the windowless controls of the family add to their platform `Base`.
template <class Base>
class TKvControl : public Implements<Base, ISkinControl>, public TKvLayoutItem {
public:
    TKvControl() : TKvLayoutItem{static_cast<TControl&>(*this)} {
        Margins().OnChange = [this] { DoMarginChange(); };
    }

    /// Until the matching `EndUpdateBounds`, the eight accessors below work on a copy of the bounds.
    virtual void BeginUpdateBounds() {
        if (boundsUpdates_++ == 0)
            buffer_ = {Base::GetLeft(), Base::GetTop(), Base::GetWidth(), Base::GetHeight()};
    }
    virtual void EndUpdateBounds() {
        if (Buffering() && --boundsUpdates_ == 0)
            SetBounds(buffer_.Left, buffer_.Top, buffer_.Width, buffer_.Height);
    }
    virtual void CancelUpdateBounds() {
        if (Buffering()) --boundsUpdates_;
    }

    int GetLeft() const override { return Buffering() ? buffer_.Left : Base::GetLeft(); }
    int GetTop() const override { return Buffering() ? buffer_.Top : Base::GetTop(); }
    int GetWidth() const override { return Buffering() ? buffer_.Width : Base::GetWidth(); }
    int GetHeight() const override { return Buffering() ? buffer_.Height : Base::GetHeight(); }
    void SetLeft(int value) override {
        if (!Buffers(buffer_.Left, value)) Base::SetLeft(value);
    }
    void SetTop(int value) override {
        if (!Buffers(buffer_.Top, value)) Base::SetTop(value);
    }
    void SetWidth(int value) override {
        if (!Buffers(buffer_.Width, value)) Base::SetWidth(value);
    }
    void SetHeight(int value) override {
        if (!Buffers(buffer_.Height, value)) Base::SetHeight(value);
    }

    void SetBounds(int left, int top, int width, int height) override {
        if (HasBounds(left, top, width, height)) return;
        Base::SetBounds(left, top, width, height);
        UpdateAnchorRules();
    }

    void DoDock(TWinControl* site, TRect& rect) override {
        Base::DoDock(site, rect);
        if (site != Base::GetParent()) UpdateAnchorRules();
    }

    const String& GetSkinGroup() const { return skinGroup_; }
    virtual void SetSkinGroup(const String& value) {
        if (Changes(skinGroup_, value)) Base::Changed();
    }
    /// Applies the skin if the control is of that group.
    void ChangeSkin(int skinIndex, const WideString& skinGroup) override {
        if (SameText(FromWide(skinGroup), skinGroup_)) ApplySkin(skinIndex);
    }

    THitTestEvent OnHitTest;

protected:
    void WndProc(TMessage& message) override {
        bool done = false;
        if (message.Msg == CM_HITTEST) Fire(OnHitTest, message, done);
        if (!done) Base::WndProc(message);
    }

    void Loaded() override {
        Base::Loaded();
        UpdateAnchorRules();
    }

    virtual void ApplySkin(int /*skinIndex*/) {}
    virtual void DoMarginChange() { Base::RequestAlign(); }

    bool HasBounds(int left, int top, int width, int height) const {
        return left == GetLeft() && top == GetTop() && width == GetWidth() && height == GetHeight();
    }

private:
    struct Buffer {
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };

    bool Buffering() const { return boundsUpdates_ > 0; }
    bool Buffers(int& field, int value) {
        if (Buffering()) field = value;
        return Buffering();
    }

    int boundsUpdates_ = 0;
    Buffer buffer_;
    String skinGroup_ = "DefSkinGroup";
};

}  // namespace kv
