#pragma once

#include "platform/forms/Bitmap.h"

namespace kv {

/// The four bytes of `value`, most significant first, as a PNG file writes every number.
std::string BigEndian(unsigned long value);
/// A chunk of the given type: its length, type, data and checksum.
std::string Chunk(const std::string& type, const std::string& data);
/// `bytes` as one zlib stream.
std::string Deflated(const std::string& bytes);
/// The signature, then `chunks`, then the closing chunk.
std::string PngFile(const std::string& chunks);

void SavePng(const TBitmap& image, const String& path);

}  // namespace kv
