#pragma once

#include "platform/forms/Bitmap.h"

namespace kv {

void SavePng(const TBitmap& image, const String& path);

}  // namespace kv
