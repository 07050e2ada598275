/*
 * Shows a tip by restarting one routine that holds, lifts and fades the text together with its
 * plate. The Show calls store the words, color and position first, and the routine starts from
 * them.
 */
#include "framework/views/tips_view.hpp"

#include "engine/timing/time.hpp"
#include "framework/look/widgets.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {

void TipsView::ShowByKey(std::string_view key, const FormatArgs& pars) {
    Show(localized(key, pars));
}

void TipsView::Show(std::string_view tips) {
    // Takes over the color of the tip before it.
    Show(tips, Vec2(0), TipsText->color);
}

void TipsView::Show(std::string_view tips, Vec2 localPosition, Color color) {
    // The old routine would otherwise go on moving the new tip and hide it too early.
    stopRoutines();
    TipsText->setText(tips);
    // A tip replaced in mid-fade has a lowered alpha, which the short form of Show passes on, so
    // it is made opaque again.
    TipsText->color = _showing ? color.withAlpha(1) : color;
    _localPosition = localPosition;
    fitPlate();
    startRoutine(riseAndFade());
}

std::string_view TipsView::shown() const {
    return _showing ? std::string_view(TipsText->text()) : std::string_view();
}

Routine TipsView::riseAndFade() {
    setVisible(true);
    pose(_localPosition, TipsText->color.a);
    Bg->color = look::white;
    co_await seconds(holdTime);
    for (float elapsed = 0; elapsed < ShowTime; elapsed += Time::delta()) {
        // Runs from 0 towards 1: after 0.4 of the 1.6 seconds it is 0.25, so the tip has risen by
        // 30 and its alpha is 0.75.
        const float t = elapsed / ShowTime;
        pose(_localPosition + Vec2(0, t * _distance), 1 - t);
        co_await nextFrame();
    }
    // Restores the full alpha, since the next tip may take its color from this text.
    pose(Vec2(0), 1);
    setVisible(false);
}

void TipsView::pose(Vec2 position, float alpha) {
    TipsText->node().position = Bg->node().position = position;
    TipsText->color.a = Bg->color.a = alpha;
}

void TipsView::setVisible(bool visible) {
    _showing = visible;
    Bg->setActive(visible);
    TipsText->setActive(visible);
}

}  // namespace orb
