#pragma once

namespace kv {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

}  // namespace kv
