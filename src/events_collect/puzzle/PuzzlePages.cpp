// Registers the puzzle pages that hold no code of their own.
#include "events_collect/puzzle/UIPuzzleSturyPage.h"

REGISTER_COMPONENT(UIPuzzleSturyPage);
