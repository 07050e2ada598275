// The time left in the turn, as the bar shows it. It never ends a turn: when it runs out, the client waits for the
// server's next result.
#pragma once

namespace orb {

class TurnClock {
public:
    // For a new match whose turns last that many milliseconds. The bar stands full.
    void reset(int roundTime);
    void refill();

    // Runs down from where it stands, at the pace that empties it in that many milliseconds.
    void setRemainTime(int time);
    // Runs a full turn in real time.
    void setRemainTime();
    void stop() { isTime = false; }
    void resume() { isTime = true; }
    void advance(float seconds);

    bool running() const { return isTime; }
    float secondsLeft() const { return realTime; }
    float fullTurn() const { return roundMaxTime; }
    float fraction() const;

private:
    bool isTime = false;
    float roundMaxTime = 0;
    float realTime = 0;
    float timeScale = 1;
};

}  // namespace orb
