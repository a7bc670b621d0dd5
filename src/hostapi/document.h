// The host's document: a set of services that the filter finds by their types.
#pragma once

#include <stdexcept>

namespace wordml {

class IRApplication;
class IRDocView;

enum class ServiceId {
    // Text
    Text,
    TextStructure,
    RangeObjectTables,
    DataNotifyRegistry,
    RevisionTracking,
    TextUpdateSwitch,
    GridMetrics,

    // Formatting
    FontTable,
    DefaultFonts,
    FontLink,
    StyleSheet,
    ListTable,

    // Annotations
    AuthorTable,
    FieldTable,
    DocProtection,

    // Drawings
    Drawing,
    Layout,
    Theme,

    // Equations
    Math,

    // The document as a whole
    Settings,
    PropertyStore,
};

// The base of the interfaces whose objects the host owns: the filter only ever borrows them.
class IRBorrowed {
public:
    IRBorrowed(const IRBorrowed&) = delete;
    IRBorrowed& operator=(const IRBorrowed&) = delete;
    virtual ~IRBorrowed() = default;

protected:
    IRBorrowed() = default;
};

template <ServiceId Id>
class IRService : public IRBorrowed {
public:
    static constexpr ServiceId kId = Id;
};

class IRDocument : public IRBorrowed {
public:
    // The IRService of that id, which lives as long as the document, or null when the host has none.
    virtual IRBorrowed* QueryService(ServiceId id) = 0;

    virtual IRApplication& GetApplication() = 0;

    // Null for a document that is not shown.
    virtual IRDocView* GetView() = 0;
};

template <class Service>
Service* Query(IRDocument& document) {
    return static_cast<Service*>(static_cast<IRService<Service::kId>*>(document.QueryService(Service::kId)));
}

// For the services without which there is no document to speak of.
template <class Service>
Service& Require(IRDocument& document) {
    Service* service = Query<Service>(document);
    if (!service) throw std::runtime_error("the host's document lacks a service that the filter needs");
    return *service;
}

}  // namespace wordml
