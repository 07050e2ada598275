// The base of the pop-ups that sell one row of the activity table for money.
#pragma once

#include "framework/tables/table_manager.hpp"
#include "framework/views/ui_base.hpp"

namespace orb {

class Text;

class OfferView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    explicit OfferView(int offerId) : offerId_(offerId) {}

    // Builds the dialog with its words and buttons, and returns the stage between them for the goods.
    Node& buildDialog(std::string titleKey, float stageHeight);
    virtual void showRewards(const std::vector<RewardItem>& rewards) = 0;

    void awake() override;

private:
    void OnClickBuy();
    static void Close();

    Button* BuyBtn = nullptr;
    Button* CloseBtn = nullptr;
    Text* BuyLabel = nullptr;
    Text* TopDes = nullptr;
    Text* BottomDes = nullptr;

    int offerId_;
    Row<ActivityConfig> _cfg;
};

}  // namespace orb
