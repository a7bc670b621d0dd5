// The application behind the in-memory document. It speaks English, and keeps its messages for whoever asks.
#pragma once

#include <vector>

#include "host/style_sheet.h"
#include "hostapi/application.h"

namespace wordml::host {

class Application final : public IRApplication {
public:
    int32_t GetVersion() const override { return 11; }
    WStr Translate(std::string_view, std::string_view, std::string_view source) const override {
        return FromUtf8(source);
    }
    void ShowInformation(WStrView text) override { messages_.emplace_back(text); }

    const std::vector<WStr>& GetMessages() const { return messages_; }
    const IRAppStyleDefaults* GetStyleDefaults() const override { return &style_defaults_; }

private:
    AppStyleDefaults style_defaults_;
    std::vector<WStr> messages_;
};

}  // namespace wordml::host
