// The objects that a plain host passes to the import and export entries.
#pragma once

#include <string>

#include "hostapi/filter_host.h"

namespace wordml::host {

template <class Interface>
class FilterHost : public Interface {
public:
    explicit FilterHost(IRDocument& document) : document_(document) {}

    IRDocument* GetDocument() override { return &document_; }
    void ReportFailure(std::string_view reason) override { failure_ = reason; }

    // Empty when the filter has named none.
    const std::string& GetFailure() const { return failure_; }

private:
    IRDocument& document_;
    std::string failure_;
};

class ImportHost : public FilterHost<IRFilterImportHost> {
public:
    explicit ImportHost(IRDocument& document, ImportFlags flags = {}, Cp position = kEndOfStory)
        : FilterHost(document), flags_(flags), position_(position) {}

    ImportFlags GetImportFlags() const override { return flags_; }
    Cp GetTargetPosition() const override { return position_; }

private:
    ImportFlags flags_;
    Cp position_;
};

class ExportHost : public FilterHost<IRFilterExportHost> {
public:
    // With an equation, that alone is exported.
    explicit ExportHost(IRDocument& document, IRRangeObject* equation = nullptr)
        : FilterHost(document), equation_(equation) {}

    uint32_t GetOptions() const override { return equation_ ? kExportSingleObject : 0; }
    IRRangeObject* GetExportObject() override { return equation_; }

private:
    IRRangeObject* equation_;
};

}  // namespace wordml::host
