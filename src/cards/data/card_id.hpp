// The ids of the rows of the card table.
#pragma once

namespace orb::CardId {

enum : int {
    Star = 1,
    Themperance,
    Lovers,
    Sun,
    Hermit,
    Devil,
    Justice,
    Magicine,
    Hangedman,
    Moon,
    Emperor,
    Judgement,
    Tower,
    Hierophant,
    Death,
    Fool,
    Priestress,
    Chariot,
    Wheel,
    Art,
    Mepress,
    Chalice,
    Leangle,
    Strength,
    Garren,
    Blade,
    Aeon,
    World,

    Shuffle = 1001,
    Hummer,
    Bomb,
    ChangeRocket,
    Arrow,
    MagicWand,
    Owl,
    Exchange,
    EnergyCell,
    Trigger,
};

}  // namespace orb::CardId
