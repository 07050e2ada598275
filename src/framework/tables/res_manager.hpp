// Lists the packaged tables.
#pragma once

#include "engine/assets.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

// The two lists differ only in their folder. TableManager::Init reads the audit one while the host
// reports an audit, and the other one otherwise.
class ResManager : public SingletonBehaviour<ResManager> {
public:
    std::string jsonPath = "Config";
    std::string jsonPath_Audit = "Config_Audit";

    std::vector<TextAsset> LoadAllJson() const { return loadFolder(jsonPath); }
    std::vector<TextAsset> LoadAllJson_Audit() const { return loadFolder(jsonPath_Audit); }

private:
    std::vector<TextAsset> loadFolder(const std::string& folder) const;
};

}  // namespace orb
