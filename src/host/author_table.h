// The authors of the in-memory document.
#pragma once

#include <deque>
#include <unordered_map>

#include "hostapi/author_table.h"

namespace wordml::host {

class AuthorTable final : public IRAuthorTable {
public:
    std::optional<AuthorId> FindAuthor(WStrView name) const override;
    AuthorId AddAuthor(WStrView name, WStrView initials) override;
    const AuthorRecord& GetAuthor(AuthorId id) const override;

private:
    std::deque<AuthorRecord> authors_;
    std::unordered_map<WStrView, AuthorId> id_by_name_;  // the names are those of the records
    AuthorRecord nobody_;
};

}  // namespace wordml::host
