// The track-changes switch of a document.
#pragma once

#include "hostapi/document.h"

namespace wordml {

class IRRevisionTracking : public IRService<ServiceId::RevisionTracking> {
public:
    virtual bool IsTrackRevisions() const = 0;
    virtual void ToggleTrackRevisions() = 0;

    // Between the two, nothing is recorded as a revision, though the switch stays as it is.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

}  // namespace wordml
