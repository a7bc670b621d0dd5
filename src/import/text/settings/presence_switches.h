// Settings that a file switches on by naming them, and off by leaving them out.
#pragma once

#include <span>
#include <vector>

#include "hostapi/filter_host.h"
#include "hostapi/settings.h"
#include "model/doc_settings.h"
#include "xmlfx/attr_set.h"

namespace wordml {

struct PresenceRule {
    Token element;
    SwitchSetting setting;
    bool is_pasted = true;  // false for one that a paste must leave as the target has it
};

class PresenceSwitches {
public:
    explicit PresenceSwitches(std::span<const PresenceRule> rules) : rules_(rules), on_(rules.size()) {}

    // An element that says "off" counts as absent.
    void Read(Token token, const XmlRoAttr& element) {
        for (size_t i = 0; i < rules_.size(); ++i) {
            if (rules_[i].element == token) on_[i] = element.IsOn();
        }
    }

    // Sets every one of them, and starts afresh.
    void Flush(IRSettings& settings, ImportMode mode) {
        for (size_t i = 0; i < rules_.size(); ++i) {
            const PresenceRule& rule = rules_[i];
            if (rule.is_pasted || mode != ImportMode::Paste) settings.Set(rule.setting, rule.setting.Translate(on_[i]));
            on_[i] = false;
        }
    }

private:
    std::span<const PresenceRule> rules_;
    std::vector<bool> on_;
};

}  // namespace wordml
