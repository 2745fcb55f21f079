#pragma once

#include "platform/rtl/Interface.h"

namespace kv {

/// The report library, which is a DLL of its own. Release this before freeing that.
struct IFastReportLib : IInterface {
    KV_INTERFACE(IFastReportLib, IInterface, "{45D16A65-38C9-4850-AE40-53938AED024B}");

    /// Previews the template, filled from the XML data packet `data`, inside the window `parent`.
    virtual void ShowReport(const char* templatePath, HWND parent, const char* data) = 0;
    KV_RESERVED(4, 5);
};

/// The library's one export. It fills `result` with a counted reference.
using TCreateFastReportLib = void(WINAPI*)(IFastReportLib** result);
inline constexpr char kCreateFastReportLibName[] = "CreateFastReportLib";

}  // namespace kv
