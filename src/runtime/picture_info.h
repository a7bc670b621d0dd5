// What kind of picture some bytes are, and how large, from their header alone.
#pragma once

#include "runtime/bytes.h"

namespace wordml {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Bmp, Wmf, Emf };

// The size is 0 when it cannot be told. A picture that states no resolution has 96 dots to the inch.
struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    double width_points = 0;
    double height_points = 0;
};

PictureInfo ReadPictureInfo(ByteView picture);

}  // namespace wordml
