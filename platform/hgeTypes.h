// The engine's plain types: packed colours and resource handles.
#pragma once

#include <cstdint>

using DWORD = std::uint32_t;     // a colour is 0xAARRGGBB
using HTEXTURE = std::uintptr_t; // 0 is no texture
using HTARGET = std::uintptr_t;  // 0 is the screen
using HSTREAM = std::uintptr_t;  // 0 is no stream
using HCHANNEL = std::uintptr_t; // 0 is no channel
