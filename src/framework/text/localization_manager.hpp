// The texts that the player reads, by key. A missing key is logged and stands in for its text.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "framework/text/byte_reader.hpp"
#include "framework/text/text_format.hpp"

namespace orb {

class LocalizationManager : public SingletonBehaviour<LocalizationManager> {
public:
    // The names of the two text assets, which lie among the packaged tables.
    static constexpr const char* Text = "zhhans";
    static constexpr const char* Text_Audit = "zhhans_audit";

    std::string GetString(std::string_view key) const;
    std::string GetStringFormat(std::string_view key, const FormatArgs& pars = {}) const;

    // Reloads the normal text.
    void Init();
    void SwitchAudit();
    void RefreshDic(std::string val);

protected:
    void build() override;

private:
    TextMap _dic;
};

// Short for the manager's `GetStringFormat`: localized("shop_buyCount", {left, limit}).
std::string localized(std::string_view key, const FormatArgs& pars = {});

}  // namespace orb
