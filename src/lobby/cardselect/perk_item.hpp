// One perk of the card screen's chooser.
#pragma once

#include "framework/look/widgets.hpp"
#include "framework/tables/rows.hpp"
#include "framework/tables/table_class.hpp"

namespace orb {

// The default perks are always at hand and never counted.
constexpr bool isDefaultPerk(int id) {
    return id < 1003;
}

class PerkItem : public Component {
public:
    static constexpr Vec2 size{308, 120};

    // The entry's node takes the name of the perk's item. A perk that the card table lacks is hidden.
    void setData(int perkId);
    // `selId` is in the slot that is being filled, `otherId` in the other one.
    void freshData(int selId, int otherId);

protected:
    void build() override;
    void awake() override;

private:
    void clickSel() const;

    Image* icon = nullptr;
    Button* btn = nullptr;
    Node* numBg = nullptr;
    Text* numTxt = nullptr;
    Text* perkName = nullptr;
    Text* description_ = nullptr;
    Node* equippedMark_ = nullptr;

    int id = 0;
    Row<CardConfig> cfg;
    bool isSel = false;
    bool isOther = false;
    bool canSel = false;
};

}  // namespace orb
