/*
 * Converts colours between RGB and hue, lightness and saturation, blends them, and asks about the
 * screen, the theme and the enabled state. AdjustColor picks DarkerColor or LighterColor by the
 * step's sign, and both go through ShiftLightness, which converts, changes the lightness and
 * converts back. Nothing here keeps state between calls.
 */
#include "controls/painting/XPTillerCommon.h"

#include "platform/forms/WinControl.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr double kFullChannel = 255;
constexpr double kFullScale = 240;
/// The way back divides the hue by one less. The controls' shades have been chosen with that.
constexpr double kLastHue = 239;

TColor FromFractions(double red, double green, double blue) {
    const auto channel = [](double fraction) { return Round(std::min(fraction, 1.0) * kFullChannel); };
    return Rgb(channel(red), channel(green), channel(blue));
}

TColor ShiftLightness(TColor color, int change) {
    THLSColor hls = ColorToHLS(color);
    // The sum is an int and is clamped before the cast, so 30 - 50 ends at 0 and does not wrap
    // round. Values above 240 can result, and FromFractions caps the channels that they push past
    // 1.
    hls.Lightness = static_cast<BYTE>(std::clamp(hls.Lightness + change, 0, 255));
    return HLSToColor(hls);
}

}  // namespace

THLSColor ColorToHLS(TColor color) {
    const TColor rgb = ColorToRGB(color);
    const double red = RedOf(rgb) / kFullChannel;
    const double green = GreenOf(rgb) / kFullChannel;
    const double blue = BlueOf(rgb) / kFullChannel;
    const auto [low, high] = std::minmax({red, green, blue});
    const auto scaled = [](double fraction) { return static_cast<BYTE>(Round(fraction * kFullScale)); };

    const double lightness = (high + low) / 2;
    // A grey has no hue, and its range of 0 must not reach the divisions below.
    if (high == low) return {0, 0, scaled(lightness)};
    const double range = high - low;
    const double saturation = range / (lightness < 0.5 ? high + low : 2 - high - low);
    const double sextant = red == high     ? (green - blue) / range
                           : green == high ? 2 + (blue - red) / range
                                           : 4 + (red - green) / range;
    // Pure blue has sextant 4 and is stored as hue 160. Red 1, green 0 and blue 0.5 give -0.5,
    // which wraps round to 11/12 and is stored as 220.
    const double hue = sextant / 6;
    return {scaled(hue < 0 ? hue + 1 : hue), scaled(saturation), scaled(lightness)};
}

TColor HLSToColor(THLSColor color) {
    const double saturation = color.Saturation / kFullScale;
    const double lightness = color.Lightness / kFullScale;
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    // Black leaves here, before the division by high.
    if (high <= 0) return clBlack;

    const double low = 2 * lightness - high;
    // Hue 160 gives a position of about 4.017, so pure blue comes back with a red of 4. Hue 239
    // gives exactly 6, which the default case draws as red, like 0.
    const double position = color.Hue / kLastHue * 6;
    const int sextant = static_cast<int>(position);
    const double travelled = high * ((high - low) / high) * (position - sextant);
    const double rising = low + travelled;
    const double falling = high - travelled;
    switch (sextant) {
        case 1: return FromFractions(falling, high, low);
        case 2: return FromFractions(low, high, rising);
        case 3: return FromFractions(low, falling, high);
        case 4: return FromFractions(rising, low, high);
        case 5: return FromFractions(high, low, falling);
        default: return FromFractions(high, rising, low);
    }
}

TColor DarkerColor(TColor color, BYTE amount) {
    return ShiftLightness(color, -amount);
}

TColor LighterColor(TColor color, BYTE amount) {
    return ShiftLightness(color, amount);
}

TColor AdjustColor(TColor color, int step) {
    if (step == 0) return color;
    // The step's size must fit a byte. A step of -20 becomes 236 here, and negating that gives 20
    // again.
    const auto amount = static_cast<BYTE>(step);
    return step < 0 ? DarkerColor(color, static_cast<BYTE>(-amount)) : LighterColor(color, amount);
}

TColor BlendColors(TColor first, TColor second, BYTE weight) {
    const auto mix = [&](int (*channel)(TColor)) {
        // System colours are resolved before their channels are read. A weight of 64 on channels
        // 200 and 100 gives 125.
        return BlendBytes(channel(ColorToRGB(first)), channel(ColorToRGB(second)), weight);
    };
    return Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

bool IsFullColorSupported() {
    return GetDeviceCaps(WindowDC{}.Get(), NUMCOLORS) == -1;
}

int GetXPColorScheme() {
    wchar_t name[MAX_PATH]{};
    // The registry call counts in bytes, not characters. If it fails, the answer is 0, as for a
    // name that is not listed below.
    DWORD size = sizeof name;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager",
                     L"ColorName", RRF_RT_REG_SZ, nullptr, name, &size) != ERROR_SUCCESS)
        return 0;
    if (_wcsicmp(name, L"HOMESTEAD") == 0) return 1;
    return _wcsicmp(name, L"METALLIC") == 0 ? 2 : 0;
}

bool IsControlEnabled(const TControl& control) {
    // Climbs from parent to parent and stops at the first disabled one, or at the control without
    // a parent.
    return control.GetEnabled() && (!control.GetParent() || IsControlEnabled(*control.GetParent()));
}

}  // namespace kv
