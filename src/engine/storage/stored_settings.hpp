// The few named integers and texts that the game keeps between runs. A change is on disk when its setter returns; if
// the write fails, that is logged, the old file stays, and the value holds for this run.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/json/fields.hpp"

namespace orb {

class StoredSettings {
public:
    static constexpr const char* fileName = "stored_settings.json";

    // An unreadable file is set aside and the defaults apply. With an empty path nothing touches the disk.
    explicit StoredSettings(std::filesystem::path dataDir);

    bool has(const std::string& key) const;

    // A key holds one value: asked for as the other kind, it gives the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getText(const std::string& key, const std::string& fallback = {}) const;
    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);

private:
    struct Values {
        std::map<std::string, int> integers;
        std::map<std::string, std::string> texts;
        ORB_FIELDS(integers, texts)
    };

    void load();
    void save();

    std::filesystem::path file_;
    Values values_;
    bool unsaved_ = false;
};

}  // namespace orb
