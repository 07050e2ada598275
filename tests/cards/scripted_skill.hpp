// A scripted match in which the test makes up skill results.
#pragma once

#include "battle/scripted_match.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace orb {

class ScriptedSkill : public ScriptedMatch {
protected:
    using Change = SourceCellAndChangeCellAfterUseProp;

    // Completes a result of the first mover's, who keeps the turn.
    UsePropResp complete(UsePropResp result) const {
        result.success = true;
        result.round = idleMove().round;
        result.battleBoard = found.board;
        return result;
    }
    void use(UsePropResp result) { send(complete(std::move(result))); }

    Change paint(int x, int y, BallColor color) { return {dealt(x, y), {x, y, color}}; }
    static CardEffView& effects() { return *CardEffView::Instance(); }

    // The nodes of that name that are on show.
    static std::vector<Node*> shown(std::string_view name, const Node& under = view().node()) {
        std::vector<Node*> nodes;
        for (const auto& child : under.children()) {
            if (!child->activeSelf()) continue;
            if (child->name() == name) nodes.push_back(child.get());
            std::ranges::copy(shown(name, *child), std::back_inserter(nodes));
        }
        return nodes;
    }
    Skeleton& skeleton(std::string_view name) { return *drive.get(name).get<Skeleton>(); }
};

}  // namespace orb
