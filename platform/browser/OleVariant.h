#pragma once

#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/Windows.h"

#include <oleauto.h>

namespace kv {

/// An automation string that frees itself.
class OleString {
public:
    OleString() = default;
    explicit OleString(StringView text);
    OleString(const OleString&) = delete;
    OleString& operator=(const OleString&) = delete;
    ~OleString() { SysFreeString(text_); }

    BSTR Get() const { return text_; }
    /// For an out parameter; the old text is freed first.
    BSTR* Out();
    /// Hands the text to a caller that frees it.
    BSTR Detach() { return std::exchange(text_, nullptr); }
    String Text() const;

private:
    BSTR text_ = nullptr;
};

/// An automation variant that clears itself.
class OleVariant : public VARIANT {
public:
    OleVariant() { VariantInit(this); }
    OleVariant(const OleVariant&) = delete;
    OleVariant& operator=(const OleVariant&) = delete;
    ~OleVariant() { VariantClear(this); }
};

/// The text of an automation string, in the code page of the module.
String FromOleString(BSTR text);

}  // namespace kv
