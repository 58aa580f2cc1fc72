/*
 * Maps picture formats to their lower-case extensions and back, reading only the last path
 * component and ignoring letter case; withPictureExtension appends an extension only when the
 * existing one names a different format.
 */
#include "design/PictureFiles.h"

#include <algorithm>
#include <cctype>

namespace tintlace {

namespace {

// The extension of the path's last component, in lower case; empty when there is none.
std::string lowerExtension(std::string_view path) {
    // Only '/' separates components here.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot does not start an extension, so ".png" has none, and under PNG
    // withPictureExtension gives ".png.png".
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string extension(name.substr(dot + 1));
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

const char* pictureExtension(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Svg:
        return "svg";
    case PictureFormat::Png:
        // PNG falls through to the shared return below, so every enumerator yields an extension.
        break;
    }
    return "png";
}

PictureFormat pictureFormatOfPath(std::string_view path, PictureFormat otherwise) {
    const std::string extension = lowerExtension(path);
    // An unknown extension such as "jpg", or none at all, falls through to `otherwise`.
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Svg})
        if (extension == pictureExtension(format))
            return format;
    return otherwise;
}

std::string withPictureExtension(const std::string& path, PictureFormat format) {
    // Comparing the lowered extension keeps "Sign.PNG" unchanged under PNG.
    if (lowerExtension(path) == pictureExtension(format))
        return path;
    return path + "." + pictureExtension(format);
}

} // namespace tintlace
