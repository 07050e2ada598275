// The application that the game runs inside: it supplies identity, the platform login, adverts and payment. It is
// called by method name, and answers later, between frames, by the name of a callback.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/callback.hpp"

namespace orb {

class Host {
public:
    using Value = std::variant<std::monostate, bool, int, std::string>;
    using Listener = Callback<std::string_view /*callback*/, const std::string& /*text*/>;

    virtual ~Host() = default;

    // A method without a result, like one that the host lacks, gives std::monostate.
    virtual Value call(std::string_view method, const std::vector<Value>& args) = 0;
    virtual std::string deviceIdentifier() = 0;

    // Who gets the answers from now on.
    Listener listener;
};

}  // namespace orb
