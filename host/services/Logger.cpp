#include "host/services/Logger.h"

#include "platform/rtl/DateTime.h"

namespace kv::host {

void TLogger::Write(StringView level, const String& message, Cause error) {
    // Also for a caller that does not ask IsDebugEnabled first.
    if (level == "DEBUG" && !debug_) return;
    if (!file_.is_open()) file_.open(path_, std::ios::app);
    file_.clear();
    const String time = FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Now());
    const String cause = error ? Format(" (%s)", error->what()) : "";
    file_ << ToUtf8(Format("%s %-5s %s: %s%s", time, level, category_, message, cause)) << std::endl;
}

}  // namespace kv::host
