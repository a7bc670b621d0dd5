// A document's fonts, and the default font of each script.
#pragma once

#include <optional>

#include "hostapi/document.h"
#include "model/font.h"

namespace wordml {

struct FontMetrics;
struct FontStyle;

class IRFontTable : public IRService<ServiceId::FontTable> {
public:
    // A font of that face name that is already there is found and stays as it is.
    virtual FontIndex AddFont(const FontRecord& font) = 0;

    virtual int32_t GetCount() const = 0;

    // Null when there is no such font. The record lives as long as the table.
    virtual const FontRecord* GetFont(FontIndex index) const = 0;

    // Those of the face that the host would show the font in. There are some for any index.
    virtual const FontMetrics& GetFontMetrics(FontIndex index, FontStyle style) const = 0;
};

class IRDefaultFonts : public IRService<ServiceId::DefaultFonts> {
public:
    virtual void SetDefaultFont(FontScript script, FontIndex index) = 0;
    virtual std::optional<FontIndex> GetDefaultFont(FontScript script) const = 0;

    // As IRFontTable::GetFont.
    virtual const FontRecord* GetFont(FontIndex index) const = 0;
};

}  // namespace wordml
