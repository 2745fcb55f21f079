#pragma once

#include <map>

#include "host/services/FlatButton.h"
#include "platform/forms/Form.h"

namespace kv::host {

/// The host's window: a bar with a tab for each view and the company switch, above the view in use.
class TMainForm : public TForm {
public:
    /// The tab is named `tab` + the view's class name.
    TFlatButton& AddTab(const String& className, const String& caption);
    void SelectTab(const String& className);

    TFlatButton* btnCompany = nullptr;
    TWinControl* pnlViews = nullptr;

protected:
    void LoadLayout() override;

private:
    TWinControl* pnlBar_ = nullptr;
    std::map<String, TFlatButton*> tabs_;
};

}  // namespace kv::host
