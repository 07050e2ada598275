// Gives the text on its node the words of a key.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class UILocalize : public Component {
public:
    explicit UILocalize(std::string key = {}) : LanguageKey(std::move(key)) {}

    std::string LanguageKey;

protected:
    // The words are set at once, and again at the start, by when store-review mode may have replaced the texts. Words
    // that a view has put there in between stay.
    void build() override;
    void start() override;

private:
    std::string first_;
};

}  // namespace orb
