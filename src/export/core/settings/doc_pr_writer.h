// Writes w:docPr: the settings of the document, of its view and of its protection, and those that the host keeps in the
// first section.
#pragma once

#include <span>

#include "common/section_words.h"
#include "export/core/xml_writer.h"
#include "hostapi/settings.h"
#include "model/sect_props.h"

namespace wordml {

class RXmlExportContext;
class RXmlStyleCache;

class RXmlDocPrWriter {
public:
    // A child of w:docPr, and what writes it when the document has something to say there.
    struct Child {
        RXmlWriter::Name element;
        void (RXmlDocPrWriter::*write)(RXmlWriter::Name element);
    };

    explicit RXmlDocPrWriter(RXmlExportContext& context);

    // The children that the writer knows, in the order of the format's schema, which readers hold to.
    static std::span<const Child> Children();

    // Nothing for a document without settings.
    void Write();

private:
    static const Child kChildren[];

    template <SwitchSetting kSetting>
    void WriteSwitch(RXmlWriter::Name element);
    template <StatedSwitchSetting kSetting>
    void WriteStatedSwitch(RXmlWriter::Name element);
    template <IntProp kSetting>
    void WriteUnsigned(RXmlWriter::Name element);
    template <IntProp kSetting>
    void WriteIfSet(RXmlWriter::Name element);
    template <IntProp kSetting>
    void WriteGridSpacing(RXmlWriter::Name element);
    template <IntProp kSetting, int32_t kUsual>
    void WriteGridOrigin(RXmlWriter::Name element);
    template <PageLayout kLayout>
    void WritePageLayout(RXmlWriter::Name element);
    template <TextSetting kSetting, IntProp kLanguage>
    void WriteLineBreakCharacters(RXmlWriter::Name element);
    template <TextSetting kSetting>
    void WriteText(RXmlWriter::Name element);
    template <ObjectProp<IRPropParent> kSetting>
    void WriteStyle(RXmlWriter::Name element);

    void WriteView(RXmlWriter::Name element);
    void WriteZoom(RXmlWriter::Name element);
    void WriteDocumentType(RXmlWriter::Name element);
    void WriteMailMerge(RXmlWriter::Name element);
    void WriteRevisionView(RXmlWriter::Name element);
    void WriteTrackRevisions(RXmlWriter::Name element);
    void WriteProtection(RXmlWriter::Name element);
    void WriteEvenAndOddHeaders(RXmlWriter::Name element);
    void WriteBookFoldSheets(RXmlWriter::Name element);
    void WriteCharacterSpacing(RXmlWriter::Name element);
    void WriteStrictLineBreaks(RXmlWriter::Name element);
    void WriteFootnotePr(RXmlWriter::Name element);
    void WriteEndnotePr(RXmlWriter::Name element);
    using SeparatorOfKind = NoteSeparatorProp NoteSeparatorRule::*;
    bool StatesSeparators(SeparatorOfKind kind) const;
    bool HasSeparators(SeparatorOfKind kind, SeparatorOfKind other) const;
    void WriteSeparatorNotes(RXmlWriter::Name element, SeparatorOfKind kind);
    void WriteCompat(RXmlWriter::Name element);
    void WriteDocVariables(RXmlWriter::Name element);
    void WriteWritingStyles(RXmlWriter::Name element);
    void WriteProofState(RXmlWriter::Name element);
    void WriteStyleFilter(RXmlWriter::Name element);
    void WriteTargetScreenSize(RXmlWriter::Name element);
    void WriteSaveThroughXslt(RXmlWriter::Name element);

    RXmlExportContext& context_;
    IRDocument& document_;
    RXmlWriter& writer_;
    const IRSettings* settings_;
    BagPtr first_section_;
    const RXmlStyleCache& style_cache_;
};

}  // namespace wordml
