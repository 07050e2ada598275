// The floating tip: a short message that stays a moment, then rises and fades. A new one replaces the one on screen.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "framework/text/text_format.hpp"

namespace orb {

class Image;
class Text;

class TipsView : public SingletonBehaviour<TipsView> {
public:
    static constexpr float holdTime = 0.5f;
    static constexpr float ShowTime = 1.6f;

    void ShowByKey(std::string_view key, const FormatArgs& pars = {});
    void Show(std::string_view tips);
    void Show(std::string_view tips, Vec2 localPosition, Color color = Color::rgb(0x000000));

    // The words on screen, or the empty text.
    std::string_view shown() const;

protected:
    void build() override;

private:
    Routine riseAndFade();
    void fitPlate();
    void pose(Vec2 position, float alpha);
    void setVisible(bool visible);

    static constexpr float _distance = 120;

    Text* TipsText = nullptr;
    Image* Bg = nullptr;
    Vec2 _localPosition{0};
    bool _showing = false;
};

}  // namespace orb
