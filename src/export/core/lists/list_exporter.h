// Writes w:lists: the picture bullets, definitions and lists that the export has come upon.
#pragma once

#include <cstdint>
#include <vector>

namespace wordml {

class RXmlExportContext;
struct RXmlLevelOverride;
struct RXmlListDefRecord;
struct RXmlListLevelRecord;

class RXmlListExporter {
public:
    explicit RXmlListExporter(RXmlExportContext& context) : context_(context) {}

    // Writes nothing for a document that uses no list.
    void Write();

private:
    // The id of each definition that is used, by its place.
    using DefinitionIds = std::vector<int32_t>;

    DefinitionIds WriteDefinitions();
    void WriteDefinition(const RXmlListDefRecord& definition, int32_t id);
    void WriteInstances(const DefinitionIds& definition_ids);
    void WriteOverride(const RXmlLevelOverride& record);
    void WriteLevel(const RXmlListLevelRecord& record, int32_t level);

    RXmlExportContext& context_;
};

}  // namespace wordml
