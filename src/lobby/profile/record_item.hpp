// One of the player's records in the profile: a number and what it counts.
#pragma once

#include "framework/views/ui_base.hpp"

namespace orb {

class Text;

class RecordItem : public UIItemBase {
public:
    static constexpr Vec2 size{332, 236};

    // Records are numbered from 1.
    RecordItem(int number, std::string_view sprite) : number_(number), sprite_(sprite) {}

    void BindValue(int count);

protected:
    void build() override;

private:
    int number_;
    std::string sprite_;
    Text* txtScore = nullptr;
    Text* txtDesc = nullptr;
};

}  // namespace orb
