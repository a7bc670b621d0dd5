// The in-memory document that stands in for a word processor's.
#pragma once

#include <memory>

#include "hostapi/document.h"

namespace wordml::host {

// It is used as any host's would be, through Query<Service>(document).
class Document : public IRDocument {
public:
    Document();
    ~Document() override;

    IRBorrowed* QueryService(ServiceId id) override;
    IRApplication& GetApplication() override;
    IRDocView* GetView() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace wordml::host
