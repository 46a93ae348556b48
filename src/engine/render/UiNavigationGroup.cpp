/*
 * Keeps the starting button through a weak reference, so the group doesn't own it.
 */
#include "engine/render/UiNavigationGroup.h"

#include "engine/render/Button.h"

namespace engine {

void UiNavigationGroup::setFirst(Button& button) { first_ = button.weakRef(&button); }

}  // namespace engine
