#include "host/author_table.h"

namespace wordml::host {

std::optional<AuthorId> AuthorTable::FindAuthor(WStrView name) const {
    const auto entry = id_by_name_.find(name);
    return entry == id_by_name_.end() ? std::nullopt : std::optional(entry->second);
}

AuthorId AuthorTable::AddAuthor(WStrView name, WStrView initials) {
    if (const auto known = FindAuthor(name)) {
        // A tracked change brings no initials, so a later comment of the same author may be the first to.
        if (WStr& kept = authors_[*known].initials; kept.empty()) kept = initials;
        return *known;
    }
    const auto id = static_cast<AuthorId>(authors_.size());
    authors_.push_back({WStr(name), WStr(initials)});
    id_by_name_.emplace(authors_.back().name, id);
    return id;
}

const AuthorRecord& AuthorTable::GetAuthor(AuthorId id) const {
    return id >= 0 && id < std::ssize(authors_) ? authors_[id] : nobody_;
}

}  // namespace wordml::host
