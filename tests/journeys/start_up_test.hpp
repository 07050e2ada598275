// What the journeys through the start page share.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/input_field.hpp"
#include "framework/text/localization_manager.hpp"
#include "support/game_test.hpp"

namespace orb {

class StartUpTest : public GameTest {
protected:
    // Waits for the node to stop springing up, as a player does.
    void press(std::string_view name) {
        drive.until(name);
        drive.wait(0.4);
        drive.tap(name);
    }

    // Empties the field directly, as typing would add to what is left there, then taps it so that
    // the typed text goes to this field.
    void fill(std::string_view field, std::string_view text) {
        drive.get(field).get<InputField>()->setText("");
        drive.tap(field);
        drive.type(text);
    }

    void openAccountPanel() {
        drive.until("GuestBtn");
        drive.tap("RegisterOpen");
        drive.wait(0.5);
    }

    // Needs the account panel to be open. The first tap turns to the registration side, so this
    // can follow a login attempt or another registration.
    void submitRegistration(std::string_view account, std::string_view password, std::string_view repeat) {
        drive.tap("RegisterTo");
        fill("RegisterAccField", account);
        fill("RegisterPwdField", password);
        fill("RegisterPwdField2", repeat);
        drive.tap("RegisterBtn");
    }

    void submitLogin(std::string_view account, std::string_view password) {
        drive.tap("LoginTo");
        fill("AccountField", account);
        fill("PwdField", password);
        drive.tap("LoginBtn");
    }

    // Waits for the panel itself, so it can be called again right after a tip is confirmed.
    void submitIdentity(std::string_view name, std::string_view number) {
        drive.until("idPanel");
        drive.wait(0.5);
        fill("txtName", name);
        fill("txtId", number);
        drive.tap("btnSure");
    }

    // Compares the whole text of the tip now showing. A tip left from before with the same words
    // ends the wait at once, so callers let it go first.
    void untilMessage(const std::string& text) {
        drive.untilTrue(text, [&] { return drive.visible("ShowTips") && drive.text("ShowTipsLabel") == text; });
    }

    // Counts over the whole log, relaunches included, so tests compare running totals. The search
    // resumes one character after each hit.
    int timesLogged(std::string_view words) const {
        const std::string text = log.text();
        int count = 0;
        for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
        return count;
    }

    static constexpr const char* adultNumber = "110101199003071234";
};

}  // namespace orb
