#include "framework/link/Kelvora_FastCode_ModuleInitializer.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/Routines.h"

namespace kv {

/// Calls the shared routines in the order of their table. True when each gave the right answer.
extern "C" __declspec(dllexport) bool CallEveryRoutine() {
    InstallFastCodeRoutines();
    UnmapFastCode();

    char text[] = "---";
    Move("ab", text, 2);
    bool right = StringReplace(text, "b", "c", {}) == "ac-" && CompareMem(text, "ab", 2) &&
                 CompareStr("a", "A") > 0 && CompareText("a", "A") == 0;
    FillChar(text, 3, 'x');
    right = right && LowerCase("A") == "a" && UpperCase("a") == "A" && Pos("b", "ab") == 2 &&
            PosEx("a", "aa", 2) == 2 && StrComp(text, "xxx") == 0;
    return right && StrCopy(text, "12") == text && StrIComp("a", "A") == 0 && StrLen(text) == 2 &&
           StrToInt(text) == 12;
}

extern "C" __declspec(dllexport) bool CatchesMsgException(void (*callHost)()) {
    try {
        callHost();
    } catch (const KVMsgException& error) {
        return error.Message() == "未知错误。";
    } catch (const KVException&) {
    }
    return false;
}

}  // namespace kv
