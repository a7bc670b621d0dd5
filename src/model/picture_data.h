// The bytes of a picture, as a list level holds them for its bullet.
#pragma once

#include "model/prop_value.h"
#include "runtime/bytes.h"

namespace wordml {

// What the name of a binary part says of its picture. The bytes may well be of another kind.
enum class PictureType { Unknown = 0, Emf = 2, Wmf = 3, Pict = 4, Jpeg = 5, Png = 6, Bitmap = 7, Tiff = 8, Gif = 9 };

class IRPictureData : public IRPropObject {
public:
    virtual ByteView GetBytes() const = 0;
};

class RPictureBytes final : public IRPictureData {
public:
    explicit RPictureBytes(SharedBytes bytes) : bytes_(std::move(bytes)) {}

    ByteView GetBytes() const override { return bytes_ ? ByteView(*bytes_) : ByteView(); }

private:
    SharedBytes bytes_;
};

struct BulletPicture {
    PictureType type = PictureType::Unknown;
    RefPtr<IRPictureData> data;  // null for a level without a picture
};

}  // namespace wordml
