// One head picture that the player can choose. Whoever makes it gives `SureBtn` its action.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Button;
class Image;

class HeadItem : public Component {
public:
    static constexpr float diameter = 112;

    // The pictures are numbered from 1.
    static std::string spriteName(int index) { return _icon + std::to_string(index); }
    void BindHead(int index);

    Image* Icon = nullptr;
    Button* SureBtn = nullptr;

protected:
    void build() override;

private:
    static constexpr const char* _icon = "ui_tx_";
};

}  // namespace orb
