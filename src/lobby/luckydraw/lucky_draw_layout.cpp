/*
 * Builds the wheel page and dresses its high face. Everything round sits under one axle node, but
 * only the turntable below it holds the discs and prizes, so the rim, the pointers and the buttons
 * stay still while it turns. Both faces are built at once, and the page shows one or the other.
 */
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "framework/text/localization_manager.hpp"
#include "lobby/luckydraw/draw_item.hpp"
#include "lobby/luckydraw/lucky_draw.hpp"
#include "lobby/luckydraw/wheel_parts.hpp"

namespace orb {
namespace {

using namespace look;

// What differs between the low and the high face, around the axle.
struct Face {
    Node* node;
    ClipPlayer* pointer;
    Text* name;
    Button* button;
    Image* ticket;
    Text* count;
};

// The prefix names the face's nodes: "Low" gives LowObj, LowAnima, LowBtn and LowLabel. The name
// and the ticket picture start empty and are filled later.
Face buildFace(Node& axle, const std::string& prefix, Tone tone) {
    Node& face = axle.addChild(prefix + "Obj");
    Node& ribbon = picture(face, "Ribbon", "ui/ribbon", {0, 440}, {440, 96}).node();
    Node& tickets = picture(face, "Tickets", "ui/pill", {10, -600}, {300, 52}).node();
    return {&face,
            &wheel::pointer(face, prefix + "Anima"),
            &label(ribbon, "Name", "", {0, 8}, title(36), {300, 56}),
            &button(face, prefix + "Btn", "luckyDraw_go", {0, -494}, {340, 112}, tone),
            &icon(tickets, "Ticket", "", {-134, 2}, 88),
            &label(tickets, prefix + "Label", "", {24, 0}, plain(28), {220, 44})};
}

}  // namespace

void LuckyDraw::build() {
    CloseBtn = page(node(), "luckyDraw_title").back;
    GoldLabel = &counter(node(), "GoldLabel", "ui/icon_gold", {244, titleLine});

    Node& axle = node().addChild("Wheel", {0, 30});
    wheel::stand(axle);
    TurnTable = &axle.addChild("TurnTable");
    LowBg = &wheel::disc(*TurnTable, "LowBg", sectors, wheel::blue);
    HighBg = &wheel::disc(*TurnTable, "HighBg", sectors, wheel::purple);
    // One set of prizes serves both discs. They are added after the discs so as to lie over them;
    // prize 3 hangs on a spoke turned by -90 degrees.
    for (int i = 0; i < sectors; ++i) {
        DrawItems.push_back(&wheel::spoke(*TurnTable, "DrawItem" + std::to_string(i), i, sectors).add<DrawItem>());
    }
    lamps_ = &wheel::frame(axle);

    const Face low = buildFace(axle, "Low", Tone::Green);
    LowObj = low.node;
    LowAnima = low.pointer;
    LowBtn = low.button;
    LowLabel = low.count;
    low.name->setText(localized("luckyDraw_low"));
    low.ticket->setSprite("ui/ui_icon_lowlottery");

    const Face high = buildFace(axle, "High", Tone::Amber);
    HighObj = high.node;
    HighAnima = high.pointer;
    HighBtn = high.button;
    HighLabel = high.count;
    // Kept as members because the high face's name and ticket change with the wheel, while the low
    // ones are set once above.
    highName_ = high.name;
    highTicket_ = high.ticket;

    // Too faint to see, but a picture has to show something to take the pointer.
    Image& blocker = picture(node(), "BigMask", "ui/white", {}, screenSize);
    blocker.color = night.withAlpha(0.01f);
    BigMask = &blocker.node();
}

// Runs on each change of wheel, so going from Gold back to High restores the purple.
void LuckyDraw::dressHighFace() {
    const bool golden = type == Gold;
    wheel::repaint(*HighBg, golden ? wheel::golden : wheel::purple);
    highName_->setText(localized(golden ? "luckyDraw_gold" : "luckyDraw_high"));
    highTicket_->setSprite(golden ? "ui/ui_icon_goldlottery" : "ui/ui_icon_highlottery");
}

}  // namespace orb
