/*
 * Plays tournaments against the service as a client would, by requests to the hub and by the
 * messages that come back. `pushed` holds messages by address, and the helpers read the player's
 * room and bracket from it or erase an entry to wait for the next one. Time passes only when a
 * helper polls the hub, so long waits cost little. A match is settled by a test command once the
 * player has answered the call to it.
 */
#include "devserver/lobby/lobby_fixture.hpp"
#include "devserver/tour/tour_service.hpp"
#include "online/requests/tour_records.hpp"

namespace orb::dev {
namespace {

// Types as the match request carries them. They count from 1, while the list of offers counts from
// 0, so the offer for type 2 is at index 1.
constexpr int ofFour = 1, ofEight = 2, ofRareCards = 3;

class Tours : public LobbyFixture {
protected:
    Tours() { addCups(hub, player, unlockDailyModeCup); }

    // Gives the reply's error code, which is 0 when the entry is accepted.
    int enter(Player& who, int type, int card = 4) {
        const MatchReq request{BattleType::Tour, card, 1001, 1002, type};
        const Response response = hub.request(who, TcpUrlConst::Match, writeRecord(request)).value();
        return readRecord<MatchResp>(response.msg).value().errorCode;
    }

    bool quit() { return ask<QuitMatchResp>(TcpUrlConst::QuitMatch, QuitMatchReq{BattleType::Tour}).success; }
    Shown prize() { return ask<TourBattleEndInfo>(TcpUrlConst::TourBattleEnd, TourBattleEndReq{}).rewards; }

    // The bracket's address ends in the room id that was pushed to the player. The lookup by []
    // adds an empty entry when nothing has been pushed, and the id is then that of a blank record.
    std::string channel() {
        const auto room = readRecord<TourPlayerRoom>(pushed[TcpUrlConst::TourPlayerRoom + player.id]);
        return TcpUrlConst::TourRoom + room.value_or(TourPlayerRoom{}).roomId;
    }
    // Gives a blank bracket until a readable one arrives, so it can be polled early. The lookup
    // leaves an entry at the channel, so use contains() to test whether anything was pushed.
    TourBattleInfo bracket() { return readRecord<TourBattleInfo>(pushed[channel()]).value_or(TourBattleInfo{}); }

    // Goes in whole steps of 250 ms, so a wait of 600 ends at 750.
    void wait(Millis span) {
        for (const Millis end = hub.now() + span; hub.now() < end;) hub.poll(hub.now() + 250);
    }

    template <class Done>
    void waitUntil(Done done) {
        // 4000 steps of 250 ms give up after 1000 s of the hub's time.
        for (int step = 0; !done(); ++step) {
            if (step == 4000) throw std::runtime_error("it never happened");
            wait(250);
        }
    }

    void waitForEnd() {
        waitUntil([&] { return bracket().status == TourBattleStatus::End; });
    }

    // Answers the call and ends the match by a test command.
    void play(const char* command) {
        // Erasing takes the call away as well as noticing it. Otherwise the next play() would take
        // this old call for its own and answer too early.
        waitUntil([&] { return pushed.erase(TcpUrlConst::PublishReady + player.id); });
        hub.request(player, TcpUrlConst::TcpReady, "");
        waitUntil([&] { return pushed.erase(TcpUrlConst::PublishMatch + player.id); });
        wait(500);
        hub.request(player, command, "");
        wait(250);
    }

    // The order matters: `tours` keeps to `matches`, which must be built before it and outlive it.
    MatchService matches{hub, {}};
    TourService tours{hub, matches};
};

TEST_F(Tours, TheChampionOfEightWinsThreeMatchesPaysOneCardAndIsPaidOnce) {
    const TourItem offer = ask<TourResp>(TcpUrlConst::InitTour, TourReq{}).tourItems.at(1);
    EXPECT_GT(offer.endTime, hub.now());
    ASSERT_EQ(enter(player, ofEight), 0);
    play(GMUrlConst::WinBattle);
    // After a won match the seat can no longer be given up.
    EXPECT_FALSE(quit());
    play(GMUrlConst::WinBattle);
    play(GMUrlConst::WinBattle);

    const auto rooms = bracket().tourBattleRooms;
    EXPECT_EQ(bracket().status, TourBattleStatus::End);
    // Eight players need 4 + 2 + 1 matches.
    ASSERT_EQ(rooms.size(), 7u);
    // Rooms 0 to 3 are the first round, 4 and 5 the second and 6 the final. The winner of match 3
    // goes to room 4 + 3 / 2 = 5, as player2 because 3 is odd.
    for (std::size_t match = 0; match < 6; ++match) {
        const auto& winner = rooms[match].player1->isWin ? rooms[match].player1 : rooms[match].player2;
        const auto& next = rooms[4 + match / 2];
        EXPECT_EQ((match % 2 == 0 ? next.player1 : next.player2)->playerId, winner->playerId) << match;
    }
    EXPECT_EQ(countOf(player, "card_sun"), 1);
    EXPECT_EQ(player.career.toursWon, 1);

    // The end is announced until the champion has heard of it.
    pushed.erase(channel());
    waitForEnd();
    EXPECT_EQ(prize().at(0).rewardItems.at(0), offer.rewardItems[0]);
    EXPECT_TRUE(prize().empty());
    pushed.erase(channel());
    // Once the prize has been fetched, nothing more may come on the channel, even after ten
    // seconds.
    wait(10'000);
    EXPECT_FALSE(pushed.contains(channel()));
}

TEST_F(Tours, ALoserIsShownBehindAndTheRestPlayOn) {
    ASSERT_EQ(enter(player, ofFour), 0);
    play(GMUrlConst::LoseBattle);
    const TourBattleRoomSimple lost = bracket().tourBattleRooms.at(0);
    EXPECT_LT(lost.player1->score, lost.player2->score);
    waitForEnd();
    EXPECT_EQ(bracket().tourBattleRooms.size(), 3u);
    EXPECT_TRUE(prize().empty());

    ASSERT_EQ(enter(player, ofFour), 0);
    play(GMUrlConst::WinBattle);
    // This loss is in the final, and the runner-up has a prize, unlike the loser of the first
    // round above.
    play(GMUrlConst::LoseBattle);
    EXPECT_EQ(prize().size(), 1u);
}

TEST_F(Tours, QuittingWhileItWaitsFreesTheSeatAndCostsNothing) {
    Player& other = newPlayer(hub);
    addCups(hub, other, unlockDailyModeCup);
    ASSERT_EQ(enter(player, ofFour), 0);
    ASSERT_EQ(enter(other, ofFour), 0);
    wait(250);
    EXPECT_EQ(bracket().tourBattleRooms.at(0).player2.value().playerId, other.id);
    EXPECT_TRUE(quit());
    waitUntil([&] { return bracket().status == TourBattleStatus::Started; });
    // The raw text is searched, so the id may not turn up anywhere in the bracket. The player can
    // still follow it by the room pushed to him before he quit.
    EXPECT_THAT(pushed[channel()], testing::Not(testing::HasSubstr(player.id)));
    EXPECT_EQ(countOf(player, "card_sun"), 2);
    // The other never answers the call, and the tournament ends all the same.
    waitForEnd();
}

TEST_F(Tours, APlayerWhoHasGoneOnToAnotherMatchForfeitsHisNext) {
    ASSERT_EQ(enter(player, ofEight), 0);
    play(GMUrlConst::WinBattle);
    ask<MatchResp>(TcpUrlConst::Match, MatchReq{BattleType::Normal, 1, 1001, 1002});
    // Until the new match begins, roomOf() may still give the finished tournament match, so wait
    // for a room that is not over.
    waitUntil([&] { return !matches.roomOf(player)->isOver(); });
    const Room* ordinary = matches.roomOf(player);
    waitUntil([&] { return bracket().tourBattleRooms.at(4).status == BattleStatus::End; });
    EXPECT_FALSE(bracket().tourBattleRooms.at(4).player1->isWin);
    // The forfeit must not pull him out of the match he is playing, so his room is still the same
    // object.
    EXPECT_EQ(matches.roomOf(player), ordinary);
}

TEST_F(Tours, EntryFollowsTheOffer) {
    grantTexts(hub, player, {"2,card_world,1"});
    EXPECT_EQ(enter(player, ofRareCards, 4), MatchError::CardNotAllowed);
    EXPECT_EQ(enter(player, ofRareCards, 28), MatchError::CardNotAllowed);
    EXPECT_EQ(enter(player, 9), MatchError::NoSuchMode);
    // The refusals above leave no entry behind that would block this one.
    EXPECT_EQ(enter(player, ofRareCards, 7), 0);
}

}  // namespace
}  // namespace orb::dev
