// One tournament on offer: its size, prizes, allowed cards, rules and time left, and the button that enters it.
#pragma once

#include "framework/look/row_list.hpp"
#include "online/requests/tour_records.hpp"

namespace orb {

class Button;
class Image;
class RewardStrip;
class RulePanel;
class Text;

class CupMainItem : public Component {
public:
    void BindValue(const TourItem& offer);
    // Hides an offer that has no end time.
    void FillCountdown();

protected:
    void build() override;
    void awake() override;

private:
    void showEmblem();
    void play();

    Text* PlayerCount = nullptr;
    Text* EndTime = nullptr;
    Button* RulerBtn = nullptr;
    Button* PlayBtn = nullptr;
    RulePanel* RuleObj = nullptr;
    Node* CardOnlyObj = nullptr;
    RowList<Image> OnlyCards;
    RewardStrip* Awards = nullptr;
    Image* pennant_ = nullptr;
    Image* trophy_ = nullptr;
    Node* anyCard_ = nullptr;

    TourItem tourInfo;
};

}  // namespace orb
