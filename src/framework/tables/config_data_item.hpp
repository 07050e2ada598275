// One configuration table as the server sends it.
#pragma once

#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

struct ConfigDataItem {
    std::string tblName;
    std::string sheetName;               // the row record's name, such as "CardConfig"
    std::vector<std::string> dataValue;  // one JSON object a row
    ORB_FIELDS(tblName, sheetName, dataValue)
};

}  // namespace orb
