// Picture files made in memory for tests and fuzzing seeds: a good PNG, and the damaged files that once hung or
// exhausted the game (a chunk length past the end, a header claiming a huge picture, another format under a PNG name).
#pragma once

#include "platform/hgeTypes.h"

#include <string>

namespace PictureFiles {

// An 8-bit RGBA PNG of one colour (0xAARRGGBB), with a background chunk as image tools write it.
std::string SolidPng(int width, int height, DWORD argb);
// That picture with one flipped bit: its bKGD chunk claims 32,774 bytes.
std::string PngWithLongBackgroundChunk();
// A small, otherwise whole PNG whose header claims 60000 x 60000 pixels.
std::string PngWithHugeHeader();
// A 23-byte picture of another format (a binary PPM claiming 40000 x 20000 pixels).
std::string OtherFormatPicture();

} // namespace PictureFiles
