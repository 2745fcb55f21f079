/*
 * Loads the report library from the installation folder, asks its export for one report object and
 * passes the drawing on to that. `Load` has to come before `Show`, which does nothing without the
 * object.
 */
#include "views/settings/SalesListPreview.h"

#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/rtl/Files.h"

namespace kv {
namespace {

String InstalledFile(StringView relative) {
    return JoinPath(GetQNContext()->GetAppRootPath(), relative);
}

}  // namespace

void TSalesListPreview::Load() {
    FReportLibHandle =
        LibraryHandle{LoadLibraryW(ToWide(InstalledFile(R"(Bin\View\DUDoziZeruda.dll)")).c_str())};
    if (!FReportLibHandle) throw Exception{"Unable to Load DLL"};
    const auto create =
        std::bit_cast<TCreateFastReportLib>(GetProcAddress(FReportLibHandle.Get(), kCreateFastReportLibName));
    if (create) create(FReportLib.Out());
}

void TSalesListPreview::Unload() {
    // Releasing the object runs code of the library, so it must happen while the library is still
    // loaded.
    FReportLib = nullptr;
    FReportLibHandle.Reset();
}

void TSalesListPreview::Show(TWinControl& parent, const String& templatePath, const String& data) const {
    if (FReportLib) FReportLib->ShowReport(templatePath.c_str(), parent.Handle(), data.c_str());
}

String TSalesListPreview::TemplatePath() {
    return InstalledFile("Res\\Report\\销货清单模板.fr3");
}

}  // namespace kv
