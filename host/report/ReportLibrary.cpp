#include "host/report/ReportPreview.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "views/business/U_FastReportIntf.h"

namespace kv {
namespace {

/// Each instance has its own preview, which goes with it.
class TReportLibrary : public Implements<TInterfacedObject, IFastReportLib> {
public:
    /// A faulty template or packet throws, and leaves the last preview as it is.
    void ShowReport(const char* templatePath, HWND parent, const char* data) override {
        if (!FileExists(templatePath)) throw EReportError{Format("报表模板不存在：%s", templatePath)};
        if (!IsWindow(parent)) throw EOSError{ERROR_INVALID_WINDOW_HANDLE};
        preview_ =
            Make<TReportPreview>(TReportPage{ReadFileBytes(templatePath), TClientDataSet::FromXMLData(data)});
        preview_->SetParentWindow(parent);
    }

private:
    Owned<TReportPreview> preview_;
};

}  // namespace

extern "C" __declspec(dllexport) void WINAPI CreateFastReportLib(IFastReportLib** result) {
    *result = MakeRef<TReportLibrary>().Detach();
}

}  // namespace kv
