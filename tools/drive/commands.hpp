// The driver's text commands: one line in, one line of JSON out.
#pragma once

#include <string>

namespace orb::drive {

class Session;

std::string execute(Session& session, const std::string& line);

}  // namespace orb::drive
