// The view of the in-memory document. Nothing is laid out or shown: it only holds settings.
#pragma once

#include "host/settings.h"
#include "hostapi/doc_view.h"
#include "model/view_settings.h"

namespace wordml::host {

class View final : public IRDocView {
public:
    explicit View(IRDocument& document) : document_(document) {}

    IRDocument& GetDocument() override { return document_; }
    IRSettings& GetSettings() override { return settings_; }

    Zoom GetZoom() const override {
        const auto& saved = Require<IRSettings>(document_);
        return {saved.Get(DocSetting_ZoomKind), saved.Get(DocSetting_ZoomPercent)};
    }

private:
    IRDocument& document_;
    Settings settings_{GetViewSettingsSchema()};
};

}  // namespace wordml::host
