// JPEG-2000 files made into engine textures: shared by the texture cache and the splash logos.
#pragma once

#include "engine/pictures/CJpeg2000Image.h"
#include "platform/hgeTypes.h"

namespace KW::HGENS {

class CResourceFile;

// Decodes a file of the resource loader; false when it is not open or does not decode.
bool DecodeJpeg2000(const CResourceFile& file, CJpeg2000Image& image);
// A texture of the picture's size holding its pixels; 0 when the engine cannot make one.
HTEXTURE CreateTextureFromImage(CJpeg2000Image& image);

} // namespace KW::HGENS
