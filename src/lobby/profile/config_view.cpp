/*
 * Opening the view asks the server for the records and meanwhile fills the top card and the star
 * levels from the player data already held. The reply is kept in `achieves` and written to the
 * record cards, whichever tab is on show. Choosing another tab swaps the visible parts and refills
 * the one that appears. Name and head changes share sendRename, but a head is shown at once and a
 * name only when it is granted.
 */
#include "lobby/profile/config_view.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/layout.hpp"
#include "engine/utf8.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/utils/utils.hpp"
#include "framework/views/tips_view.hpp"
#include "lobby/frame/main_page_view.hpp"
#include "lobby/granted_request.hpp"
#include "lobby/profile/record_item.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

// Sent first in the rename request, to tell a name change from a head change.
constexpr int nameUpdate = 1, headUpdate = 2;
constexpr std::size_t longestName = 16;  // in UTF-16 code units
constexpr float roomAboveLevel = 145;

// Counts one unit for each character and one more for each above U+FFFF, which UTF-16 writes as a
// pair. A letter and an emoji such as U+1F600 make 2 characters but 3 units.
std::size_t utf16Length(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    return characters.size() + std::ranges::count_if(characters, [](char32_t code) { return code > 0xffff; });
}

}  // namespace

void ConfigView::awake() {
    UIBase::awake();
    btnClose->clicked.add(*this, [this] { UIManager::Instance()->CloseUI(name()); });
    StarsBtn->clicked.add(*this, [this] { ChangeTab(Tab::StarLevels); });
    StarLVBtn->clicked.add(*this, [this] { ChangeTab(Tab::Records); });
    HeadBtn->clicked.add(*this, [this] { openHeadChooser(); });
    HeadObj->onDismiss(*this, [this] { HeadObj->setActive(false); });
    NameOpenBtn->clicked.add(*this, [this] { openRename(); });
    NameObj->onDismiss(*this, [this] { NameObj->setActive(false); });
    NameSureBtn->clicked.add(*this, [this] { confirmName(); });
    NameField->submitted.add(*this, [this] { confirmName(); });
}

void ConfigView::OnEnter(const Args&) {
    // Until the reply comes the cards keep what they last showed, which is a dash at first.
    askForRecords();
    // Selected afresh, so that stars won since the last visit show.
    type = Tab::None;
    ChangeTab(Tab::StarLevels);
    fillTop();
}

void ConfigView::fillTop() {
    const DetailInfo& deInfo = playerData().detalInfo;
    NameLabel->setText(deInfo.nickName);
    ScoreLabel->setNumber(deInfo.seasonCupCount);
    HeadIcon->sprite = ownHeadSprite();
    RankIcon->sprite = AtlasManager::Instance()->GetSprite(Utils::GetRankIcon(deInfo.seasonInfo.currentCupCount));
    // Comes after the sprite is set, since the size is taken from the picture and the layout gives
    // none.
    RankIcon->setNativeSize();
}

void ConfigView::ChangeTab(Tab tab) {
    // Stores the new tab and compares the old one, so a tap on the tab already open does nothing.
    if (std::exchange(type, tab) == tab) return;
    const bool levels = tab == Tab::StarLevels;
    // Entries 0 and 3 are the first tab lit and the second unlit, so they go together with the
    // star levels; 1 and 2 are the reverse.
    for (Node* part : {TabObj[0], TabObj[3], &AchieveRoot->node()}) part->setActive(levels);
    for (Node* part : {TabObj[1], TabObj[2], StarLvRoot}) part->setActive(!levels);
    levels ? FillStarsLVInfo() : fillRecords();
}

void ConfigView::FillStarsLVInfo() {
    const auto table = TableManager::GetTable<AchievementTbl>();
    starLvItems.resize(table->list.size());
    // Stays 0 if no level covers the player's stars, and the list then opens at its first row.
    std::size_t current = 0;
    for (std::size_t i = 0; i < starLvItems.size(); ++i) {
        starLvItems[i].BindValue(i);
        if (coversStars(*table->list[i], playerData().detalInfo.starCount)) current = i;
    }
    StarLvTrans->get<Layout>()->arrange();
    // Leaves 145 units above the current level, so that the end of the row before it still shows:
    // row 3 gives 3 * 500 - 145 = 1355.
    AchieveRoot->setOffset(static_cast<float>(current) * StarLevelItem::pitch - roomAboveLevel);
}

void ConfigView::askForRecords() {
    TcpManager::Instance()->Send<AchievementReq, AchievementResp>(
        *this, TcpUrlConst::GetDetailAchieve, {},
        [this](AchievementResp reply) {
            // Replaces the whole list, so nothing of an earlier reply remains.
            achieves = std::move(reply.achievementItems);
            fillRecords();
        },
        logFailure);
}

void ConfigView::fillRecords() {
    // Cards and items are matched by position, up to the shorter list. With 6 cards and 4 items
    // the last two cards keep their text, and before the first reply nothing is written.
    for (std::size_t i = 0; i < std::min(Records.size(), achieves.size()); ++i)
        Records[i]->BindValue(achieves[i].count);
}

void ConfigView::openHeadChooser() {
    // Built on the first opening only; connecting the buttons again would make one tap choose the
    // head twice.
    if (HeadItems.empty()) {
        HeadItems.resize(HeadCount);
        int index = 0;
        for (HeadItem* item : HeadItems.rows()) {
            // Raised before use, so heads are numbered from 1 to 12. The handler copies the
            // number, as `index` goes on changing.
            item->BindHead(++index);
            item->SureBtn->clicked.add(*this, [this, index] { chooseHead(index); });
        }
    }
    HeadObj->open();
}

// The picture changes at once, whatever the server will say.
void ConfigView::chooseHead(int index) {
    const std::string sprite = HeadItem::spriteName(index);
    HeadObj->setActive(false);
    HeadIcon->sprite = AtlasManager::Instance()->GetSprite(sprite);
    EventDispatcher::instance().DispatchEvent(EventDef::Event_ChangeHame, {sprite});
    // The picture is already shown, so a grant leaves nothing to do.
    sendRename({headUpdate, sprite}, [] {});
}

void ConfigView::openRename() {
    const bool isFree = playerData().detalInfo.isFreeReNickName;
    NameObj->open();
    NameField->setText("");
    engine().input().focus(NameField);
    // Entry 0 is the free caption and entry 1 the price; exactly one of them shows.
    NameFreeOrCost[0]->setActive(isFree);
    NameFreeOrCost[1]->setActive(!isFree);
}

void ConfigView::confirmName() {
    const std::string tempName = NameField->text();
    // An unchanged name closes the dialog without a request. The other checks leave it open for
    // another try: 8 emoji of two units each make 16 and pass, 9 make 18 and do not.
    if (tempName == playerData().detalInfo.nickName) return NameObj->setActive(false);
    if (utf16Length(tempName) > longestName) return TipsView::Instance()->ShowByKey("detail_nameLength");
    if (tempName.empty()) return TipsView::Instance()->ShowByKey("detail_nameNull");
    // Keeps its own copy of the name, because the field can be edited before the answer arrives.
    sendRename({nameUpdate, tempName}, [this, tempName] {
        NameLabel->setText(tempName);
        NameObj->setActive(false);
    });
}

void ConfigView::sendRename(const RenameReq& request, std::function<void()> granted) {
    sendOrTip<RenameResp>(*this, TcpUrlConst::ReName, request, "detail_reName_",
                          [granted = std::move(granted)](const RenameResp&) { granted(); });
}

}  // namespace orb
