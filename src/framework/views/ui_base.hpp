// The bases of the views that the view manager shows, and of list rows. Clicks on the buttons that a view or a row has
// built are reported to the host's analytics, so an override of `awake` runs the base's first.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/core/args.hpp"

namespace orb {

class Button;

class UIBase : public Component {
public:
    // Once, when the manager registers the view.
    virtual void Init() {}
    // Each time the view is shown, also when the one above it has closed.
    virtual void OnEnter(const Args& /*obj*/) {}
    virtual void OnAfterShow() {}
    virtual void OnClose() {}
    virtual void OnShowCloseBtn() {}

    const std::string& name() const { return node().name(); }

protected:
    void awake() override;
};

class UIItemBase : public Component {
protected:
    void awake() override;
};

}  // namespace orb
