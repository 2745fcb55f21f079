/*
 * Checks how a caption's tag markup is read and how the label that uses it paints. The first tests
 * call the parser directly: one turns text into colours, the other compares the list of
 * characters, each with its own font and line number. The rest put a label on a form, paint that
 * form into a bitmap and measure where pixels of a given colour landed, so position, size and
 * visibility are judged by colour. That is why captions are mostly solid squares and each part
 * under test gets a colour of its own.
 */
#include "controls/base/XPTillerLabel.h"

#include "controls/base/TagMarkup.h"
#include "tests/controls/Pixels.h"

namespace kv {
namespace {

TEST(TagMarkup, ReadsColours) {
    // A '#' value is read red first, while '$' and plain decimal values keep red in the low byte,
    // so $000000FF and 255 are both red. Malformed text falls back to black, but an unknown name
    // that starts with CL yields no colour at all, which lets a caller keep the colour it has.
    const std::pair<const char*, std::optional<TColor>> cases[] = {
        {"#FF0000", clRed},  {"$000000FF", clRed}, {"CLRED", clRed},   {"255", clRed},
        {"#0000ff", clBlue}, {"XYZ", clBlack},     {"#FF00", clBlack}, {"CLXYZ", std::nullopt}};
    for (const auto& [text, color] : cases) EXPECT_EQ(TagColor(text), color) << text;
}

TEST(TagMarkup, GivesEachCharacterItsFontAndLine) {
    const TFont plain;
    const auto chars = ReadTagMarkup(
        "<b><u>粗</B>a</u>\r\n<p>b<br><fs=14><ff=宋体><fc=clRed>c<fc=clXyz><fs=big></ff>d</fc></fs>e<i",
        plain);
    String shown;
    for (const TMarkedChar& marked : chars) shown += marked.Char + '|';
    ASSERT_EQ(shown, "粗|a|b|c|d|e|");
    EXPECT_EQ(chars[0].Font.GetStyle(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(chars[1].Font.GetStyle(), TFontStyles{fsUnderline});
    EXPECT_EQ(chars[2].Font, plain);
    EXPECT_EQ(chars[2].Line, 0);
    EXPECT_EQ(chars[3].Line, 1);
    EXPECT_EQ(chars[3].Font.GetName(), "宋体");
    EXPECT_EQ(chars[4].Font.GetName(), plain.GetName());
    // Values that make no sense change nothing, but they do take the one place in the memory.
    for (const int index : {3, 4, 5}) {
        // Each kind of tag remembers one earlier value. <fs=big> stores the current 14 over the
        // original size, so </fs> brings back 14 for e, and <fc=clXyz> does the same with red.
        EXPECT_EQ(chars[index].Font.GetSize(), 14);
        EXPECT_EQ(chars[index].Font.GetColor(), clRed);
    }
}

TPoint Middle(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

class XPLabel : public FormTest {
protected:
    XPLabel() {
        // Automatic sizing goes off first, or setting the caption would replace the 120 by 90
        // bounds that the tests calculate with.
        label.SetAutoSize(false);
        label.SetBoundsRect(Bounds(10, 10, 120, 90));
        // A negative height asks for characters 24 pixels high, without the leading a positive
        // height would include.
        label.Font().SetHeight(-24);
        label.Font().SetColor(clBlack);
        label.SetCaption("■");
    }

    /// The rectangle around the label's pixels of one colour.
    TRect Ink(TColor color) {
        // The whole form is painted, so a transparent label has its real background behind it.
        // Copying out the label's part makes the result relative to the label's top left corner.
        TBitmap picture{form->ClientWidth(), form->ClientHeight()}, area{label.GetWidth(), label.GetHeight()};
        form->PaintTo(picture.Canvas().Handle());
        CopyPixels(area.Canvas().Handle(), area.Rect(), picture.Canvas().Handle(), label.BoundsRect());
        // System colours such as clBtnShadow are resolved to RGB first, because the bitmap holds
        // only real pixel values.
        return BoundsWhere(area, [rgb = ColorToRGB(color)](TColor seen) { return seen == rgb; });
    }

    TXPTillerLabel& label = Add<TXPTillerLabel>({});
};

using NewLabel = FormTest;

TEST_F(NewLabel, IsTransparentAndCentredButOtherwisePlain) {
    const auto& plain = *form->Create<TKvLabel>();
    auto& label = *form->Create<TXPTillerLabel>();
    label.SetParent(form.get());
    for (const TKvLabel* each : {&plain, static_cast<const TKvLabel*>(&label)}) {
        EXPECT_EQ(each->BoundsRect().Size(), (TSize{65, 17}));
        EXPECT_TRUE(each->GetAutoSize());
        EXPECT_TRUE(each->GetShowAccelChar());
        EXPECT_FALSE(each->GetWordWrap());
        EXPECT_EQ(each->GetAlignment(), taLeftJustify);
    }
    EXPECT_FALSE(plain.GetTransparent());
    EXPECT_EQ(plain.GetLayout(), tlTop);
    EXPECT_TRUE(label.GetTransparent());
    EXPECT_EQ(label.GetLayout(), tlCenter);
    EXPECT_FALSE(label.GetIsHtml());
    EXPECT_FALSE(label.IsLink);
    EXPECT_EQ(label.LinkFont(), label.Font());
}

TEST_F(XPLabel, PlacesAPlainCaption) {
    const TRect centred = Ink(clBlack);
    EXPECT_LT(centred.Left, 6);
    // The caption is centred vertically from the start: half of 90 is 45. At the bottom its middle
    // moves to about 75, half a line above the edge.
    EXPECT_NEAR(Middle(centred).Y, 45, 6);
    label.SetLayout(tlBottom);
    label.SetAlignment(taRightJustify);
    EXPECT_GT(Ink(clBlack).Right, 114);
    EXPECT_NEAR(Middle(Ink(clBlack)).Y, 75, 6);

    label.SetColor(clYellow);
    // A transparent label ignores its own colour until transparency is turned off.
    EXPECT_TRUE(Ink(clYellow).IsEmpty());
    label.SetTransparent(false);
    EXPECT_EQ(Ink(clYellow), label.GetClientRect());

    const TRect enabled = Ink(clBlack);
    label.SetEnabled(false);
    EXPECT_EQ(Ink(clBtnShadow), enabled);
}

TEST_F(XPLabel, ShowsItsLinkFontUnderTheMouse) {
    String events;
    // The base class has an event of the same name that the label's own hides, so it takes a
    // qualified name to reach it. Both fire, the base one first.
    label.TKvGraphicControl::OnMouseEnter = [&](TObject*) { events += "base "; };
    label.OnMouseEnter = [&](TObject*) { events += "enter "; };
    label.OnMouseLeave = [&](TObject*) { events += "leave "; };
    // Copying the normal font first leaves colour as the one difference, so the glyph stays in
    // place and one pixel is enough to compare.
    label.SetLinkFont(label.Font());
    label.LinkFont().SetColor(clBlue);
    label.IsLink = true;
    // The mouse is parked outside the label, which begins at 10, 10, so that the next move counts
    // as entering. Events from before that are thrown away.
    MoveMouse(*form, TPoint{1, 1});
    events.clear();
    const TPoint inked = Middle(Ink(clBlack));

    MoveMouse(label);
    EXPECT_EQ(PixelAt(label, inked), clBlue);
    label.SetIsHtml(true);
    // Markup brings its own fonts, so the link font is not used even though the mouse is still
    // over the label.
    EXPECT_TRUE(Ink(clBlue).IsEmpty());
    label.SetIsHtml(false);
    MoveMouse(*form, TPoint{1, 1});
    EXPECT_EQ(PixelAt(label, inked), clBlack);
    EXPECT_EQ(events, "base enter leave ");
}

TEST_F(XPLabel, DrawsMarkupOnSharedLinesWithoutWrapping) {
    label.SetIsHtml(true);
    // The row of blue squares is wider than the 120 pixels of the label. The lime square after it
    // therefore lies beyond the right edge, and would turn up on a third line if the text wrapped.
    label.SetCaption("■<fs=9><fc=clRed>■</fs><br><fc=clBlue>■■■■■■■■■■■■■■■■<fc=clLime>■");
    const TRect large = Ink(clBlack), small = Ink(clRed), second = Ink(clBlue);
    EXPECT_GT(small.Left, large.Right);
    EXPECT_LT(small.Height(), large.Height());
    // Characters of different sizes on one line stand near a common lower edge rather than a
    // common top.
    EXPECT_NEAR(small.Bottom, large.Bottom, 5);
    EXPECT_GT(second.Top, large.Bottom);
    EXPECT_EQ(second.Left, large.Left);
    EXPECT_EQ(second.Height(), large.Height());
    EXPECT_TRUE(Ink(clLime).IsEmpty());
}

}  // namespace
}  // namespace kv
