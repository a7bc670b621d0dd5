// Settings that a file switches on by naming them, and off by leaving them out.
#pragma once

#include <span>
#include <vector>

#include "common/settings_words.h"
#include "hostapi/filter_host.h"
#include "hostapi/settings.h"
#include "model/doc_settings.h"
#include "xmlfx/attr_set.h"
#include "xmlfx/tokens.h"

namespace wordml {

class PresenceSwitches {
public:
    explicit PresenceSwitches(std::span<const SwitchRule> rules) : rules_(rules), on_(rules.size()) {}

    // An element that says "off" counts as absent.
    void Read(Token token, const XmlRoAttr& element) {
        if (NamespaceOf(token) != tok::w::kNamespace) return;
        for (size_t i = 0; i < rules_.size(); ++i) {
            if (Equals(element.GetValue(), rules_[i].LocalName())) on_[i] = element.IsOn();
        }
    }

    // Sets every one of them, and starts afresh.
    void Flush(IRSettings& settings, ImportMode mode) {
        for (size_t i = 0; i < rules_.size(); ++i) {
            const SwitchRule& rule = rules_[i];
            if (rule.is_pasted || mode != ImportMode::Paste) settings.Set(rule.setting, rule.setting.Translate(on_[i]));
            on_[i] = false;
        }
    }

private:
    std::span<const SwitchRule> rules_;
    std::vector<bool> on_;
};

}  // namespace wordml
