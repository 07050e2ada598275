// A row of a track of milestones, the activity ladder's or the season's, and the three looks that it takes.
#pragma once

#include <array>

#include "engine/scene/component.hpp"

namespace orb {

class MilestoneRow : public Component {
public:
    // What the player needs to reach it: activity points, cups.
    virtual int count() const = 0;
    virtual bool isClaimed() const = 0;
    // Reached with `held`, and not yet claimed.
    bool waits(int held) const { return held >= count() && !isClaimed(); }

    // A milestone that can be claimed keeps the look of one not reached until the bar halts at it.
    void SetNotGet() { show(Look::NotClaimed); }
    void SetCanGet() { show(Look::Claimable); }
    void SetGeted() { show(Look::Claimed); }

protected:
    enum class Look { NotClaimed, Claimable, Claimed };

    void show(Look look);
    void HideAllBgs();
    // Greys what else the row's look greys once it is claimed.
    virtual void showGrey(bool) {}

    Node*& background(Look look) { return Bgs[static_cast<std::size_t>(look)]; }

    // Set by the row's build.
    std::array<Node*, 3> Bgs{};  // by look
    Node* GetPoint = nullptr;    // the mark of a milestone reached
    Node* Eff = nullptr;         // the highlight of one not yet claimed
    Node* rewards_ = nullptr;    // grey once claimed
};

}  // namespace orb
