// The driver's life, its banner and its sounds.
#include "cards/effects/card_eff_view.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "cards/data/card_id.hpp"
#include "cards/data/card_util.hpp"
#include "cards/effects/card_effect_stock.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

constexpr std::string_view stopAniCall = "stopAni", hideAniCall = "hideAni";

// Shows a layer of the banner, loading its skeleton only when the card has changed.
void open(SkeletonPlay& layer, std::string& loadedUrl, std::string url) {
    layer.setActive(true);
    if (url == loadedUrl) return;
    loadedUrl = std::move(url);
    layer.Skeleton().load(loadedUrl);
}

}  // namespace

CardEffView::CardEffView(Node& bottomContent) : bottomContent_(bottomContent) {}

CardEffView::~CardEffView() = default;

void CardEffView::build() {
    node().ignoresInput = true;
    stock_ = std::make_unique<CardEffectStock>(node(), bottomContent_);
}

void CardEffView::putAway() {
    cancelCalls();
    hideAni();
    stock_->recoverAll();
}

bool CardEffView::idle() const {
    return stock_->allRecovered();
}

void CardEffView::showEff(int id) {
    forgetEarlierBanner();
    stock_->bgObj.setActive(true);
    // The Hanged Man has a backdrop but no banner, not even one that an earlier card left up.
    if (id != CardId::Hangedman) {
        setAniUrl(id);
    } else {
        stock_->upAni.setActive(false);
    }
    setAniBgUrl(id);
}

void CardEffView::setAniUrl(int id) {
    open(stock_->upAni, upUrl, CardUtil::GetCardUpEffectUrl(id));
    stock_->upAni.PlayOriginal();
}

// A card without a background layer shows none, not the one that an earlier card left up.
void CardEffView::setAniBgUrl(int id) {
    if (std::ranges::count(CardEffectStock::bgAniIDs, id) == 0) {
        stock_->upBgAni.setActive(false);
        return;
    }
    open(stock_->upBgAni, upBgUrl, CardUtil::GetCardUpEffectBgUrl(id));
    stock_->upBgAni.PlayOriginal();
}

// The World has a banner alone: no backdrop and no background layer, not even those that an earlier card left up.
void CardEffView::showWorldUp(int count) {
    forgetEarlierBanner();
    stock_->bgObj.setActive(false);
    stock_->upBgAni.setActive(false);
    open(stock_->upAni, upUrl, CardUtil::GetCardUpEffectUrl(CardId::World));
    stock_->upAni.Play(fmt::format("born_{}", count), false);
}

void CardEffView::stopAni() {
    stock_->upAni.Stop();
}

// A player who aims quickly gets here before the banner has been held, and the hold must not catch it afterwards.
void CardEffView::resumeAni() {
    cancelCalls(stopAniCall);
    stock_->upAni.Replay();
}

void CardEffView::hideAni() {
    stock_->upAni.Replay();
    stock_->upAni.setActive(false);
    stock_->upBgAni.setActive(false);
    stock_->bgObj.setActive(false);
}

void CardEffView::preShowJudge() {
    showEff(CardId::Judgement);
    stopAniAfter(JudgementEffect::stopTime);
}

void CardEffView::hideShowJudge() {
    cancelCalls(stopAniCall);
    hideAni();
}

void CardEffView::announce(int id) {
    showEff(id);
    playSound(fmt::format("card-{:02}", id));
}

void CardEffView::playSound(std::string_view name) {
    AudioManager::Instance()->PlayEffectAudio(name, 1, false);
}

void CardEffView::after(float seconds, void (CardEffView::*step)()) {
    callAfter(seconds, [this, step] { (this->*step)(); });
}

void CardEffView::stopAniAfter(float seconds) {
    callAfter(
        seconds, [this] { stopAni(); }, stopAniCall);
}

void CardEffView::hideAniAfter(float seconds) {
    callAfter(
        seconds, [this] { hideAni(); }, hideAniCall);
}

// The banner on show is the new card's now: an earlier card's hiding or freezing, still to come, would cut it short.
void CardEffView::forgetEarlierBanner() {
    cancelCalls(hideAniCall);
    cancelCalls(stopAniCall);
}

}  // namespace orb
