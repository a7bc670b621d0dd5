// The element names of document properties, built-in and custom.
#pragma once

#include <string>

#include "model/doc_properties.h"

namespace wordml {

enum class DocPropForm { Text, Integer, Date, Minutes };

struct DocPropElement {
    std::string_view local_name;
    DocPropId id;
    DocPropForm form;
    bool is_written = true;
};

// In the order of the format's schema, which is the order of output. o:Version, written last, is the document's, or
// else the host's.
inline constexpr DocPropElement kDocPropElements[] = {
    {"Title", DocProp_Title, DocPropForm::Text},
    {"Subject", DocProp_Subject, DocPropForm::Text},
    {"Author", DocProp_Author, DocPropForm::Text},
    {"Keywords", DocProp_Keywords, DocPropForm::Text},
    {"Description", DocProp_Description, DocPropForm::Text},
    {"LastAuthor", DocProp_LastAuthor, DocPropForm::Text},
    {"Revision", DocProp_Revision, DocPropForm::Text},
    {"AppName", DocProp_AppName, DocPropForm::Text},
    {"TotalTime", DocProp_TotalTime, DocPropForm::Minutes},
    {"LastPrinted", DocProp_LastPrinted, DocPropForm::Date},
    {"Created", DocProp_Created, DocPropForm::Date},
    {"LastSaved", DocProp_LastSaved, DocPropForm::Date},
    {"Pages", DocProp_Pages, DocPropForm::Integer},
    {"Words", DocProp_Words, DocPropForm::Integer},
    {"Characters", DocProp_Characters, DocPropForm::Integer},
    {"Category", DocProp_Category, DocPropForm::Text},
    {"PresentationFormat", DocProp_PresentationFormat, DocPropForm::Text},
    {"Manager", DocProp_Manager, DocPropForm::Text},
    {"Company", DocProp_Company, DocPropForm::Text},
    {"Guid", DocProp_Guid, DocPropForm::Text},
    {"HyperlinkBase", DocProp_HyperlinkBase, DocPropForm::Text},
    {"Bytes", DocProp_Bytes, DocPropForm::Integer},
    {"Lines", DocProp_Lines, DocPropForm::Integer},
    {"Paragraphs", DocProp_Paragraphs, DocPropForm::Integer},
    {"CharactersWithSpaces", DocProp_CharactersWithSpaces, DocPropForm::Integer},
    {"Version", DocProp_Version, DocPropForm::Text, false},
};

// A custom property's name is its element's. What no XML name may hold is written as _xHHHH_.
std::string EscapePropertyName(WStrView name);
WStr UnescapePropertyName(WStrView local_name);

}  // namespace wordml
