// A document's authors. One table serves revisions, comments and editing permissions.
#pragma once

#include <optional>

#include "hostapi/document.h"
#include "model/author.h"

namespace wordml {

class IRAuthorTable : public IRService<ServiceId::AuthorTable> {
public:
    // Names are compared exactly.
    virtual std::optional<AuthorId> FindAuthor(WStrView name) const = 0;

    // An author of that name who is already there is found, and keeps their initials if they have any.
    virtual AuthorId AddAuthor(WStrView name, WStrView initials) = 0;

    // Empty strings for an id that is no author's. The record lives as long as the table.
    virtual const AuthorRecord& GetAuthor(AuthorId id) const = 0;
};

}  // namespace wordml
