#pragma once
// Picture files by their format: the extension each format is written with, and the format a
// file name chosen by the user asks for.
#include "design/Design.h"

#include <string>
#include <string_view>

namespace tintlace {

// "png", "bmp" or "svg".
const char* pictureExtension(PictureFormat format);

// The format a file name's extension names (any letter case), or `otherwise` when it names
// none of them.
PictureFormat pictureFormatOfPath(std::string_view path, PictureFormat otherwise);

// The path as a file of `format`: unchanged when its extension already names that format, else
// with the format's extension added ("sign" -> "sign.png", "sign.bmp" stays under BMP,
// "sign.bmp" under PNG -> "sign.bmp.png").
std::string withPictureExtension(const std::string& path, PictureFormat format);

} // namespace tintlace
