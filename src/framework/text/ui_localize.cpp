/*
 * Writes the words of a key into the label on the same node, at build and again at start,
 * remembering the first words to notice a change.
 */
#include "framework/text/ui_localize.hpp"

#include "engine/ui/text.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {

void UILocalize::build() {
    auto* label = node().get<Text>();
    if (!label || LanguageKey.empty()) return;
    first_ = LocalizationManager::Instance()->GetString(LanguageKey);
    label->setText(first_);
}

void UILocalize::start() {
    auto* label = node().get<Text>();
    // Words that differ from the remembered ones came from elsewhere and are kept. With none
    // remembered, the label is filled regardless.
    if (!label || (!first_.empty() && label->text() != first_)) return;
    label->setText(LocalizationManager::Instance()->GetString(LanguageKey));
}

}  // namespace orb
