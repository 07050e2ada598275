/*
 * Fetches the text assets of one folder; an empty result is logged but still returned, so callers
 * simply loop over nothing.
 */
#include "framework/tables/res_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace orb {

std::vector<TextAsset> ResManager::loadFolder(const std::string& folder) const {
    auto assets = engine().assets().texts(folder);
    if (assets.empty()) Log::error("加载资源出错 请检查路径或者名字是否正确 :{}", node().name());
    return assets;
}

}  // namespace orb
