/*
 * Builds a list of font pointers whose first two places belong to fixed seed fonts from
 * construction on. Fill walks the document's font table in order, and AddFont either puts a font
 * into the place of the seed with the same face name or appends it. The pointers lead to static
 * seeds, to the document's own records or to merged copies held here, so the document has to
 * outlive their use.
 */
#include "export/core/fonts/font_list.h"

#include <array>

#include "hostapi/font_table.h"

namespace wordml {
namespace {

// A seed's index in GetSeeds is also its place in records_, so the constructor must add the seeds
// first and in this order.
constexpr size_t kSeedCount = 2;
constexpr uint8_t kGb2312Charset = 0x86;

const std::array<FontRecord, kSeedCount>& GetSeeds() {
    static const std::array<FontRecord, kSeedCount> seeds{{
        {
            .face_name = u"Times New Roman",
            .pitch = FontPitch::Variable,
            .family = FontFamily::Roman,
            .panose = std::array<uint8_t, 10>{2, 2, 6, 3, 5, 4, 5, 2, 3, 4},
            .signature = std::array<uint32_t, 6>{0x20007A87, 0x80000000, 0x00000008, 0, 0x000001FF, 0},
        },
        {
            .face_name = u"宋体",
            .alt_name = u"SimSun",
            .pitch = FontPitch::Variable,
            .charset = kGb2312Charset,
            .panose = std::array<uint8_t, 10>{2, 1, 6, 0, 3, 1, 1, 1, 1, 1},
            .signature = std::array<uint32_t, 6>{0x00000003, 0x080E0000, 0x00000010, 0, 0x00040001, 0},
        },
    }};
    return seeds;
}

// As a font that the document names and does not declare.
bool SaysOnlyItsName(const FontRecord& font) {
    return font.alt_name.empty() && font.pitch == FontPitch::Default && font.family == FontFamily::Auto &&
           font.true_type && font.charset == 0 && !font.panose && !font.signature;
}

}  // namespace

RXmlFontList::RXmlFontList() {
    for (const FontRecord& seed : GetSeeds()) records_.push_back(&seed);
}

void RXmlFontList::Fill(IRDocument& document) {
    const auto* table = Query<IRFontTable>(document);
    for (FontIndex index = 0; table && index < table->GetCount(); ++index) {
        const FontRecord* font = table->GetFont(index);
        if (font && !font->face_name.empty()) AddFont(*font);
    }
}

void RXmlFontList::AddFont(const FontRecord& font) {
    for (size_t place = 0; place < kSeedCount; ++place) {
        const FontRecord& seed = GetSeeds()[place];
        if (seed.face_name != font.face_name) continue;
        // Without this, a bare mention of 宋体 would replace the seed's charset 0x86 with 0 and drop
        // its alternative name.
        if (SaysOnlyItsName(font)) return;
        if (font.panose && font.signature) {
            records_[place] = &font;
        } else {
            // What the document leaves unsaid of a fixed font is known all the same.
            FontRecord& completed = completed_.emplace_back(font);
            // Only panose and signature come from the seed; the other fields stay as the document
            // gives them. A deque does not move its elements when it grows at the end, so pointers
            // taken earlier stay valid.
            if (!completed.panose) completed.panose = seed.panose;
            if (!completed.signature) completed.signature = seed.signature;
            records_[place] = &completed;
        }
        return;
    }
    records_.push_back(&font);
}

}  // namespace wordml
