// The player's profile: his name and head picture, which he may change here, his career levels and his records.
#pragma once

#include <array>

#include "framework/look/row_list.hpp"
#include "lobby/frame/head_item.hpp"
#include "lobby/profile/star_level_item.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class InputField;
class RecordItem;
class ScrollView;

namespace look {
class Dialog;
}

class ConfigView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;

private:
    enum class Tab { None, StarLevels, Records };

    void buildTop();
    void buildTabs();
    void buildLists();
    void buildHeadChooser();
    void buildRename();

    void fillTop();
    void ChangeTab(Tab tab);
    void FillStarsLVInfo();
    void askForRecords();
    void fillRecords();

    void openHeadChooser();
    void chooseHead(int index);
    void openRename();
    void confirmName();
    void sendRename(const RenameReq& request, std::function<void()> granted);

    static constexpr int HeadCount = 12;

    Button* StarsBtn = nullptr;
    Button* StarLVBtn = nullptr;  // the records' tab
    Button* HeadBtn = nullptr;
    Button* btnClose = nullptr;
    Image* HeadIcon = nullptr;
    Text* NameLabel = nullptr;
    Image* RankIcon = nullptr;
    Text* ScoreLabel = nullptr;
    std::array<Node*, 4> TabObj{};  // the first tab lit and unlit, then the second
    std::vector<RecordItem*> Records;
    ScrollView* AchieveRoot = nullptr;  // the star levels
    Node* StarLvRoot = nullptr;         // the records
    Node* StarLvTrans = nullptr;
    look::Dialog* HeadObj = nullptr;
    Node* HeadContent = nullptr;
    look::Dialog* NameObj = nullptr;
    Button* NameOpenBtn = nullptr;
    InputField* NameField = nullptr;
    std::array<Node*, 2> NameFreeOrCost{};
    Button* NameSureBtn = nullptr;

    RowList<StarLevelItem> starLvItems;
    RowList<HeadItem> HeadItems;
    Tab type = Tab::None;
    std::vector<AchievementItem> achieves;
};

}  // namespace orb
