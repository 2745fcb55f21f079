#pragma once

#include "platform/forms/WinControl.h"
#include "views/business/U_FastReportIntf.h"

namespace kv {

/// One instance of the host's report library, which draws the sales-list template.
class TSalesListPreview {
public:
    /// Throws when the library cannot be loaded. One that lacks the export draws nothing.
    void Load();
    /// Takes the preview away too.
    void Unload();
    /// Draws the XML data packet `data` inside `parent` by the template, if there is a library.
    void Show(TWinControl& parent, const String& templatePath, const String& data) const;

    /// Where the host keeps the sales-list template.
    static String TemplatePath();

private:
    // In this order, the interface goes before the code behind it.
    LibraryHandle FReportLibHandle;
    Ref<IFastReportLib> FReportLib;
};

}  // namespace kv
