#pragma once

// The one way into the Windows API. Its A/W alias macros would rename our own methods, so they are
// removed and the W functions are always called by their full names.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#undef CopyFile
#undef CreateWindow
#undef DeleteFile
#undef DrawText
#undef GetClassInfo
#undef GetClassName
#undef GetMessage
#undef GetObject
#undef GetUserName
#undef LoadImage
#undef RegisterClass
#undef TextOut
