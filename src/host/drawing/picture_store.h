// The pictures of the in-memory document.
#pragma once

#include <map>

#include "hostapi/pictures.h"

namespace wordml::host {

class PictureStore final : public IRPictureStore {
public:
    RefPtr<IRPictureObject> CreatePicture(WStrView source_name) override;
    RefPtr<IRPictureObject> FindPicture(WStrView path) override;

private:
    std::map<WStr, RefPtr<IRPictureObject>, std::less<>> patterns_;
};

}  // namespace wordml::host
