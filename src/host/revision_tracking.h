// The track-changes switch of the in-memory document, which never records a revision by itself.
#pragma once

#include "hostapi/revision_tracking.h"

namespace wordml::host {

class RevisionTracking final : public IRRevisionTracking {
public:
    bool IsTrackRevisions() const override { return on_; }
    void ToggleTrackRevisions() override { on_ = !on_; }
    void Suspend() override {}
    void Resume() override {}

private:
    bool on_ = false;
};

}  // namespace wordml::host
